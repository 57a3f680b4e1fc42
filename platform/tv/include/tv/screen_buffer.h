// The picture of the whole screen that the views draw into; the program
// presents it through the terminal. It never touches the terminal itself, so
// tests can render views into a buffer and read it back as text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "term/terminal.h"
#include "tv/geometry.h"

class TScreenBuffer {
public:
  TScreenBuffer(int width = 80, int height = 25) { Resize(width, height); }

  void Resize(int width, int height);
  void Clear(TCell fill = TCell{' ', 0x07});
  int Width() const { return W; }
  int Height() const { return H; }
  TRect Extent() const { return TRect(0, 0, W, H); }

  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < W && y < H; }
  TCell& At(int x, int y) { return Cells[static_cast<size_t>(y) * W + x]; }
  const TCell& At(int x, int y) const { return Cells[static_cast<size_t>(y) * W + x]; }
  const std::vector<TCell>& Data() const { return Cells; }

  // One row as UTF-8 text (code page 437 glyphs), trailing blanks kept.
  std::string RowText(int y) const;
  // All rows, each followed by a newline.
  std::string Text() const;

  // Set when something was drawn differently and the screen must be shown
  // again.
  bool Dirty = true;
  TPoint CursorPos;
  bool CursorVisible = false;

private:
  int W = 0;
  int H = 0;
  std::vector<TCell> Cells;
};
