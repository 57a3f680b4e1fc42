#include "present/picture_place.h"

#include <algorithm>
#include <utility>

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

// The parts among `count` equal parts of [0, span) that offsets first..last
// of the span reach into, as first and last part; none where they miss it.
std::optional<std::pair<int, int>> PartsOver(long first, long last, long span, int count) {
  first = std::max(first, 0L);
  last = std::min(last, span - 1);
  if (span <= 0 || first > last) return std::nullopt;
  const long end = std::min(CeilDiv((last + 1) * count, span), static_cast<long>(count));
  return std::pair{static_cast<int>(first * count / span), static_cast<int>(end - 1)};
}

// The screen pixels that the terminal pixels from `first` to `last` show.
TPixelRect ScreenPixelsOver(const TPicturePlace& place, TTermPixel first, TTermPixel last) {
  const auto x = PartsOver(first.X - place.Origin.X, last.X - place.Origin.X, place.Pixels.Width,
                           ScreenWidth);
  const auto y = PartsOver(first.Y - place.Origin.Y, last.Y - place.Origin.Y, place.Pixels.Height,
                           ScreenHeight);
  if (!x || !y) return {};
  return {x->first, y->first, x->second, y->second};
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

TPixelRect ScreenPixelsOf(const TPicturePlace& place, TTermPixel pixel) {
  return ScreenPixelsOver(place, pixel, pixel);
}

TPixelRect ScreenPixelsOf(const TPicturePlace& place, TCellPoint cell,
                          const TTerminalGeometry& geometry) {
  const TTermPixel first{cell.X * geometry.CellWidth, cell.Y * geometry.CellHeight};
  return ScreenPixelsOver(place, first,
                          {first.X + geometry.CellWidth - 1, first.Y + geometry.CellHeight - 1});
}
