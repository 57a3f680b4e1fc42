// Frames for the output tests: a blank screen and a desktop like the one
// the framework draws (menu bar, patterned background, a window, a status
// line).
#pragma once

#include <string_view>
#include <vector>

#include "term/terminal.h"

// A screen stored row by row: in 80 columns, cell (5, 3) is at index 3 * 80 + 5 = 245. Coordinates
// are not checked, so text that runs past the right edge continues on the next row, and past the
// last row it leaves the vector.
struct TFrame {
  int Columns;
  int Rows;
  std::vector<TCell> Cells;

  TFrame(int columns, int rows, TCell fill = {}) : Columns(columns), Rows(rows),
      Cells(static_cast<size_t>(columns) * rows, fill) {}

  TCell& At(int x, int y) { return Cells[static_cast<size_t>(y) * Columns + x]; }

  void Text(int x, int y, std::string_view text, uint8_t attr) {
    for (char c : text) At(x++, y) = TCell{static_cast<uint8_t>(c), attr};
  }
  void Fill(int x, int y, int width, int height, TCell cell) {
    for (int row = y; row < y + height; ++row)
      for (int column = x; column < x + width; ++column) At(column, row) = cell;
  }
};

inline TFrame DesktopFrame() {
  TFrame frame(80, 25);
  frame.Fill(0, 0, 80, 1, {' ', 0x70});
  frame.Text(1, 0, " File  Graph  Options  Window  Help", 0x70);
  // Recolours the first letter of each menu title; the characters stay.
  for (int x : {2, 8, 15, 24, 32}) frame.At(x, 0).Attr = 0x74;
  frame.Fill(0, 1, 80, 23, {0xB0, 0x71});  // the desktop pattern
  frame.Fill(5, 3, 56, 15, {' ', 0x1E});
  frame.Fill(5, 3, 56, 1, {0xCD, 0x1F});
  frame.Fill(5, 17, 56, 1, {0xCD, 0x1F});
  frame.Fill(5, 3, 1, 15, {0xBA, 0x1F});
  frame.Fill(60, 3, 1, 15, {0xBA, 0x1F});
  // The corners come after the edges, which have already written line characters into these four
  // cells.
  frame.At(5, 3).Char = 0xC9;
  frame.At(60, 3).Char = 0xBB;
  frame.At(5, 17).Char = 0xC8;
  frame.At(60, 17).Char = 0xBC;
  frame.Text(28, 3, " REPORT.TXT ", 0x1F);
  for (int y = 4; y < 17; ++y) frame.Text(7, y, "Number of nodes:  12   edges: 17", 0x1E);
  frame.Fill(0, 24, 80, 1, {' ', 0x70});
  frame.Text(1, 24, "F1 Help  F2 Save  F3 Open  F4 Edit  F7 View  F8 Show  F9 Report", 0x70);
  for (int x : {1, 10, 19, 28, 37, 46, 55}) frame.Fill(x, 24, 2, 1, {0, 0x74});
  for (int x : {1, 10, 19, 28, 37, 46, 55}) {
    frame.At(x, 24).Char = 'F';
    // The labels are 9 columns apart, so column 37 gives index 36 / 9 = 4, the digit '7'. The fill
    // above had blanked both characters.
    frame.At(x + 1, 24).Char = static_cast<uint8_t>("1234789"[(x - 1) / 9]);
  }
  return frame;
}
