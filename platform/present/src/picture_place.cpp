#include "present/picture_place.h"

#include <algorithm>

namespace {

// The index among `count` equal parts of [0, span) that holds offset; none
// outside the span.
std::optional<int> PartAt(long offset, long span, int count) {
  if (span <= 0 || offset < 0 || offset >= span) return std::nullopt;
  return static_cast<int>(offset * count / span);
}

long CeilDiv(long a, long b) { return (a + b - 1) / b; }

// The offset of the middle of part i: of the offsets PartAt takes to it,
// or of its share of the span where it is too narrow to have one.
long Middle(int i, long span, int count) {
  const long first = CeilDiv(i * span, count), end = CeilDiv((i + 1L) * span, count);
  if (end > first) return (first + end - 1) / 2;
  return (2L * i + 1) * span / (2L * count);
}

}  // namespace

TPicturePlace PlaceOverCells(const TCellRect& cells, const TTerminalGeometry& geometry) {
  return {cells,
          {cells.Column * geometry.CellWidth, cells.Row * geometry.CellHeight},
          {cells.Columns * geometry.CellWidth, cells.Rows * geometry.CellHeight}};
}

std::optional<TPixelPoint> ScreenPixelAt(const TPicturePlace& place, TTermPixel pixel) {
  const auto x = PartAt(pixel.X - place.Origin.X, place.Pixels.Width, ScreenWidth);
  const auto y = PartAt(pixel.Y - place.Origin.Y, place.Pixels.Height, ScreenHeight);
  if (!x || !y) return std::nullopt;
  return TPixelPoint{*x, *y};
}

std::optional<TPixelPoint> ScreenPixelAt(const TPicturePlace& place, TCellPoint cell,
                                         const TTerminalGeometry& geometry) {
  const TTermPixel middle{cell.X * geometry.CellWidth + geometry.CellWidth / 2,
                          cell.Y * geometry.CellHeight + geometry.CellHeight / 2};
  return ScreenPixelAt(place, middle);
}

TTermPixel TermPixelOf(const TPicturePlace& place, TPixelPoint pixel) {
  const int x = std::clamp(pixel.X, 0, ScreenWidth - 1);
  const int y = std::clamp(pixel.Y, 0, ScreenHeight - 1);
  return {place.Origin.X + static_cast<int>(Middle(x, place.Pixels.Width, ScreenWidth)),
          place.Origin.Y + static_cast<int>(Middle(y, place.Pixels.Height, ScreenHeight))};
}

TCellPoint CellOf(const TPicturePlace& place, TPixelPoint pixel, const TTerminalGeometry& geometry) {
  const TTermPixel shown = TermPixelOf(place, pixel);
  return {shown.X / std::max(geometry.CellWidth, 1), shown.Y / std::max(geometry.CellHeight, 1)};
}
