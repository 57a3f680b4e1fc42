#include "picture_checks.h"

#include <string>

testing::AssertionResult ImageShows(const std::optional<TRgbImage>& image, const TFrameBuffer& frame) {
  if (!image) return testing::AssertionFailure() << "no image";
  // Must come before the loops, as TRgbImage::At does not check its range.
  if (image->Width != ScreenWidth || image->Height != ScreenHeight)
    return testing::AssertionFailure() << "image of " << image->Width << " x " << image->Height;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x)
      if (!(image->At(x, y) == StandardPalette()[frame.At(x, y)]))
        return testing::AssertionFailure() << "pixel " << x << "," << y << " differs";
  return testing::AssertionSuccess();
}

testing::AssertionResult CanvasShows(const TGraphicsTerminal& terminal, int left, int top,
                                     const TFrameBuffer& frame) {
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x)
      if (terminal.PixelAt(left + x, top + y) != frame.At(x, y))
        return testing::AssertionFailure()
               << "pixel " << x << "," << y << " shows " << terminal.PixelAt(left + x, top + y)
               << ", the screen has " << int(frame.At(x, y));
  return testing::AssertionSuccess();
}

testing::AssertionResult SameCanvas(const TGraphicsTerminal& a, const TGraphicsTerminal& b,
                                    const TTerminalGeometry& geometry) {
  for (int y = 0; y < geometry.PixelHeight(); ++y)
    for (int x = 0; x < geometry.PixelWidth(); ++x)
      if (a.PixelAt(x, y) != b.PixelAt(x, y))
        return testing::AssertionFailure() << "pixel " << x << "," << y << ": " << a.PixelAt(x, y)
                                           << " against " << b.PixelAt(x, y);
  return testing::AssertionSuccess();
}

// Spreads from the first point to its neighbours and compares the count reached with the total: of
// (0,0), (1,1) and (3,1) it reaches two, so the answer is false. An empty set is false as well, so
// a line that vanished cannot pass.
bool EightConnected(const std::set<std::pair<int, int>>& points) {
  if (points.empty()) return false;
  std::set<std::pair<int, int>> seen{*points.begin()};
  std::vector<std::pair<int, int>> open{*points.begin()};
  while (!open.empty()) {
    // A copy, since pop_back destroys the element.
    const auto [x, y] = open.back();
    open.pop_back();
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (points.contains({x + dx, y + dy}) && seen.insert({x + dx, y + dy}).second)
          open.push_back({x + dx, y + dy});
  }
  return seen.size() == points.size();
}

std::vector<TPixelRect> Changes(TFrameBuffer& frame) { return frame.TakeChanges(); }

TGraphicsTerminal ShownByFresh(TFrameEncoder&& encoder, TFrameBuffer& frame,
                               const TTerminalGeometry& geometry) {
  TGraphicsTerminal terminal(geometry);
  std::string out;
  encoder.Encode(frame, frame.TakeChanges(), geometry, out);
  terminal.Feed(out);
  return terminal;
}
