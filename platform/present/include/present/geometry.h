// The terminal as a presenter sees it: its size in cells and the size of one
// cell in pixels, which decides how large a picture comes out.
#pragma once

#include <optional>

#include "term/terminal.h"

struct TTerminalGeometry {
  int Columns = 80;
  int Rows = 25;
  int CellWidth = 8;  // pixels
  int CellHeight = 16;
  int PixelWidth() const { return Columns * CellWidth; }
  int PixelHeight() const { return Rows * CellHeight; }
  bool operator==(const TTerminalGeometry&) const = default;
};

// The cell size from the best source there is: the terminal's cell report
// (CSI 16 t), else its text area in pixels divided by its text area in
// cells (CSI 14 t, CSI 18 t), else the kernel's window size in pixels,
// else the usual 8 x 16 font. Reports that give no sensible cell are passed over.
TTerminalGeometry GeometryOf(TTermSize size, const TTerminalReplies& replies,
                             std::optional<TPixelExtent> windowPixels);
TTerminalGeometry GeometryOf(const TTerminal& terminal);

// A block of whole cells, Columns x Rows from (Column, Row).
struct TCellRect {
  int Column = 0;
  int Row = 0;
  int Columns = 0;
  int Rows = 0;
  bool operator==(const TCellRect&) const = default;
};

// The largest size of the screen's 4:3 shape inside width x height pixels.
TPixelExtent FitFourByThree(int width, int height);

// A block of columns x rows cells in the middle of an area of the terminal
// (its first areaRows rows).
TCellRect CentredCells(int columns, int rows, const TTerminalGeometry& geometry, int areaRows);
