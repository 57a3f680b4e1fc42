#include "present/sixel_encoder.h"

#include <algorithm>
#include <vector>

#include "max_pool.h"
#include "pixel_rects.h"
#include "screen_control.h"
#include "sixel_image.h"

namespace {

// Patches larger than this share of the picture are sent as the whole
// picture, which is barely longer.
constexpr int WholePictureShare = 2;

struct TScaledPicture {
  const TFrameBuffer& Frame;
  TPoolAxis Across;
  TPoolAxis Down;

  TScaledPicture(const TFrameBuffer& frame, int width, int height)
      : Frame(frame), Across{ScreenWidth, width}, Down{ScreenHeight, height} {}

  bool Unscaled() const { return Across.Dest == ScreenWidth && Down.Dest == ScreenHeight; }

  // The picture's pixels in rect (picture coordinates).
  TColourImage Region(const TPixelRect& rect) const {
    TColourImage image{rect.Width(), rect.Height(), {}};
    image.Pixels.reserve(static_cast<size_t>(image.Width) * static_cast<size_t>(image.Height));
    for (int y = rect.Top; y <= rect.Bottom; ++y) {
      if (Unscaled()) {
        const uint8_t* row = Frame.Row(y);
        image.Pixels.insert(image.Pixels.end(), row + rect.Left, row + rect.Right + 1);
        continue;
      }
      for (int x = rect.Left; x <= rect.Right; ++x)
        image.Pixels.push_back(PooledPixel(Frame, Across, Down, x, y));
    }
    return image;
  }

  // The picture pixels a changed screen rectangle reaches.
  TPixelRect Reach(const TPixelRect& change) const {
    if (Unscaled()) return change;
    return {Across.Low(change.Left), Down.Low(change.Top), Across.High(change.Right),
            Down.High(change.Bottom)};
  }
};

// The rectangle grown to whole cells of the picture (which starts at a cell
// corner), cut at the picture's edge.
TPixelRect CellAligned(const TPixelRect& rect, const TTerminalGeometry& geometry, int width,
                       int height) {
  const int w = geometry.CellWidth, h = geometry.CellHeight;
  return {rect.Left / w * w, rect.Top / h * h, std::min((rect.Right / w + 1) * w, width) - 1,
          std::min((rect.Bottom / h + 1) * h, height) - 1};
}

void AppendImageAt(std::string& out, const TScaledPicture& picture, const TPixelRect& rect,
                   const TSixelEncoder::TLayout& layout, const TTerminalGeometry& geometry) {
  AppendCursorTo(out, layout.Cells.Column + rect.Left / geometry.CellWidth,
                 layout.Cells.Row + rect.Top / geometry.CellHeight);
  AppendSixel(picture.Region(rect), out);
}

}  // namespace

TSixelEncoder::TLayout TSixelEncoder::Layout(const TTerminalGeometry& geometry) {
  const int areaRows = std::max(geometry.Rows - 1, 1);
  const TPixelExtent picture =
      FitFourByThree(std::min(geometry.PixelWidth(), ScreenWidth),
                     std::min(areaRows * geometry.CellHeight, ScreenHeight));
  TLayout layout;
  layout.Width = std::max(picture.Width, 1);
  layout.Height = std::max(picture.Height, 1);
  const int columns = (layout.Width + geometry.CellWidth - 1) / geometry.CellWidth;
  const int rows = (layout.Height + geometry.CellHeight - 1) / geometry.CellHeight;
  layout.Cells = CentredCells(columns, rows, geometry, areaRows);
  return layout;
}

void TSixelEncoder::Encode(const TFrameBuffer& frame, std::span<const TPixelRect> changes,
                           const TTerminalGeometry& geometry, std::string& out) {
  const TLayout layout = Layout(geometry);
  const TScaledPicture picture(frame, layout.Width, layout.Height);
  const TPixelRect whole{0, 0, layout.Width - 1, layout.Height - 1};
  if (!Shown || geometry != Placed) {
    out += BlankScreen;
    AppendImageAt(out, picture, whole, layout, geometry);
    Shown = true;
    Placed = geometry;
    return;
  }
  std::vector<TPixelRect> patches;
  for (const TPixelRect& change : changes) {
    if (change.Empty()) continue;
    patches.push_back(CellAligned(picture.Reach(change), geometry, layout.Width, layout.Height));
  }
  // Patches that overlap are sent as one.
  patches = MergeRects(std::move(patches), Overlap);
  if (TotalArea(patches) * WholePictureShare > Area(whole)) {
    AppendImageAt(out, picture, whole, layout, geometry);
    return;
  }
  for (const TPixelRect& patch : patches) AppendImageAt(out, picture, patch, layout, geometry);
}

void TSixelEncoder::Leave(std::string& out) {
  out += BlankScreen;
  Shown = false;
}
