// Where a presenter's picture stands on the terminal, so that a mouse report
// (a cell, or a pixel of the terminal's window) maps to the framebuffer
// pixel under it, and a framebuffer pixel to the cell and terminal pixel
// showing it.
#pragma once

#include <optional>

#include "bgi/framebuffer.h"
#include "present/geometry.h"
#include "term/input_event.h"

// The cells the picture covers, and the terminal pixels the 640 x 480
// screen is shown over: its cells' pixels where the terminal scales the
// picture onto them (kitty) or the picture is drawn at the cell resolution
// (blocks); the picture's own size from its first cell's corner where the
// terminal draws pixels as they come (sixel), which may leave the last
// cells part empty.
struct TPicturePlace {
  TCellRect Cells;
  TTermPixel Origin;   // the terminal pixel of the screen's top-left pixel
  TPixelExtent Pixels;  // the terminal pixels the whole screen spans
  bool operator==(const TPicturePlace&) const = default;
};

// A picture stretched over whole cells (kitty, blocks).
TPicturePlace PlaceOverCells(const TCellRect& cells, const TTerminalGeometry& geometry);

// The framebuffer pixel under a terminal pixel; nothing off the picture.
std::optional<TPixelPoint> ScreenPixelAt(const TPicturePlace& place, TTermPixel pixel);
// The framebuffer pixel under the middle of a cell; nothing off the picture.
std::optional<TPixelPoint> ScreenPixelAt(const TPicturePlace& place, TCellPoint cell,
                                         const TTerminalGeometry& geometry);

// The framebuffer pixels a terminal pixel, or a cell, shows (part of), within
// the screen; empty where it lies off the picture.
TPixelRect ScreenPixelsOf(const TPicturePlace& place, TTermPixel pixel);
TPixelRect ScreenPixelsOf(const TPicturePlace& place, TCellPoint cell,
                          const TTerminalGeometry& geometry);

// The terminal pixel showing the middle of a framebuffer pixel, and the cell
// holding it.
TTermPixel TermPixelOf(const TPicturePlace& place, TPixelPoint pixel);
TCellPoint CellOf(const TPicturePlace& place, TPixelPoint pixel, const TTerminalGeometry& geometry);
