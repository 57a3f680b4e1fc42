/*
 * Works out a terminal's size in cells and pixels from what it reports, and places and fits areas
 * within it. Sizes may be missing or absurd, so each source is checked before use.
 */
#include "present/geometry.h"

#include <algorithm>

namespace {

// Cells smaller or larger than any readable font are a terminal's mistake
// (tmux, for one, reports a made-up cell).
bool SensibleCell(int width, int height) {
  return width >= 2 && width <= 256 && height >= 4 && height <= 512;
}

std::optional<TPixelExtent> CellOf(std::optional<TPixelExtent> area, TTermSize cells) {
  if (!area || cells.Columns <= 0 || cells.Rows <= 0) return std::nullopt;
  return TPixelExtent{area->Width / cells.Columns, area->Height / cells.Rows};
}

}  // namespace

TTerminalGeometry GeometryOf(TTermSize size, const TTerminalReplies& replies,
                             std::optional<TPixelExtent> windowPixels) {
  TTerminalGeometry geometry;
  geometry.Columns = std::max(size.Columns, 1);
  geometry.Rows = std::max(size.Rows, 1);
  // In order of preference: the first sensible cell wins, and if none is, the geometry keeps its
  // default cell size.
  const std::optional<TPixelExtent> candidates[] = {
      replies.CellPixels,
      CellOf(replies.TextAreaPixels, replies.TextAreaCells.value_or(size)),
      CellOf(windowPixels, size),
  };
  for (const auto& cell : candidates) {
    if (!cell || !SensibleCell(cell->Width, cell->Height)) continue;
    geometry.CellWidth = cell->Width;
    geometry.CellHeight = cell->Height;
    break;
  }
  return geometry;
}

TTerminalGeometry GeometryOf(const TTerminal& terminal) {
  return GeometryOf(terminal.Size(), terminal.Replies(), terminal.WindowPixels());
}

// An odd remainder goes to the right or bottom: 20 rows in 25 start at row 2.
TCellRect CentredCells(int columns, int rows, const TTerminalGeometry& geometry, int areaRows) {
  columns = std::clamp(columns, 0, geometry.Columns);
  rows = std::clamp(rows, 0, areaRows);
  return {(geometry.Columns - columns) / 2, (areaRows - rows) / 2, columns, rows};
}

// The largest 4:3 area inside, rounded down: 1600 x 800 gives 1066 x 800, and 600 x 800 gives 600
// x 450.
TPixelExtent FitFourByThree(int width, int height) {
  if (width * 3 <= height * 4) return {width, width * 3 / 4};
  return {height * 4 / 3, height};
}
