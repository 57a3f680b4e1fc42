#include "test_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "bgi/font8x8.h"
#include "bgi/line_raster.h"

// Bresenham's line with both ends included; dy is negative, so one error term serves both axes.
// From (0, 0) to (2, 1) it sets (0, 0), (1, 1) and (2, 1), each touching the next at a side or
// corner.
void DrawLine(TFrameBuffer& frame, int x0, int y0, int x1, int y1, uint8_t colour) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  for (int error = dx + dy;;) {
    frame.Set(x0, y0, colour);
    if (x0 == x1 && y0 == y1) return;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x0 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

void DrawText(TFrameBuffer& frame, int x, int y, const std::string& text, uint8_t colour,
              TTextAnchor anchorX) {
  for (size_t i = 0; i < text.size(); ++i) {
    const TFontGlyph& glyph = Font8x8[static_cast<uint8_t>(text[i])];
    for (int row = 0; row < GlyphHeight; ++row)
      for (int column = 0; column < GlyphWidth; ++column)
        if (glyph[static_cast<size_t>(row)] & (0x80 >> column))
          frame.Set(x + static_cast<int>(i) * GlyphWidth + column, y + row, colour);
  }
  frame.AddText({{x, y}, text, colour, anchorX});
}

void DrawArrowhead(TFrameBuffer& frame, int x, int y, double direction, uint8_t colour) {
  const auto wing = [&](double angle) {
    return TPixelPoint{x + static_cast<int>(std::lround(10 * std::cos(angle))),
                       y + static_cast<int>(std::lround(10 * std::sin(angle)))};
  };
  const TArrowMark mark{{x, y}, {wing(direction - 0.8 * M_PI), wing(direction + 0.8 * M_PI)}, direction, colour,
                        {std::min({x, wing(direction - 0.8 * M_PI).X, wing(direction + 0.8 * M_PI).X}),
                         std::min({y, wing(direction - 0.8 * M_PI).Y, wing(direction + 0.8 * M_PI).Y}),
                         std::max({x, wing(direction - 0.8 * M_PI).X, wing(direction + 0.8 * M_PI).X}),
                         std::max({y, wing(direction - 0.8 * M_PI).Y, wing(direction + 0.8 * M_PI).Y})}};
  const TPixelRect screen{0, 0, ScreenWidth - 1, ScreenHeight - 1};
  for (const TPixelPoint& end : mark.Wings)
    line_raster::Raster(end.X, end.Y, x, y, screen, [&](int px, int py) { frame.Set(px, py, colour); });
  frame.AddArrow(mark);
}

void DrawGraphPicture(TFrameBuffer& frame) {
  constexpr int Nodes = 12;
  constexpr int Left = 175, Top = 4;
  int xs[Nodes], ys[Nodes];
  for (int i = 0; i < Nodes; ++i) {
    const double angle = 2.0 * (i + 1) * M_PI / Nodes;
    xs[i] = Left + static_cast<int>(std::lround(210.5 * std::cos(angle))) + 230;
    ys[i] = Top + static_cast<int>(std::lround(210.5 * std::sin(angle))) + 235;
  }
  for (int i = 0; i < Nodes; ++i)
    for (int j = i + 1; j < Nodes; j += 3) {
      DrawLine(frame, xs[i], ys[i], xs[j], ys[j], 3);
      DrawText(frame, (xs[i] + xs[j]) / 2 - 8, (ys[i] + ys[j]) / 2 + 4, std::to_string(i + j), 3);
    }
  // Drawn after the edges, so the squares cover the line ends.
  for (int i = 0; i < Nodes; ++i) {
    const uint8_t colour = i == 0 ? 4 : 7;
    frame.Fill({xs[i] - 2, ys[i] - 2, xs[i] + 2, ys[i] + 2}, colour);
    DrawText(frame, xs[i] - 12, ys[i] - 12, std::string(1, static_cast<char>('A' + i)), colour);
    DrawText(frame, xs[i] + 4, ys[i] + 4, std::to_string(10 * i + 5), colour);
  }
}

void DrawCursor(TFrameBuffer& frame, int x, int y) {
  for (int d = -5; d <= 5; ++d) {
    frame.Set(x + d, y + d, frame.At(x + d, y + d) ^ 15);
    // The diagonals share their centre, and flipping it twice would undo it.
    if (d != 0) frame.Set(x + d, y - d, frame.At(x + d, y - d) ^ 15);
  }
}

TRgb ScreenRgb(const TFrameBuffer& frame, int x, int y) { return StandardPalette()[frame.At(x, y)]; }
