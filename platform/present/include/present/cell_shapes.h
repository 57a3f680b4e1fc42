// The character that shows a cell of the picture on a terminal without
// block characters (a locale that is not UTF-8): the cell's source pixels
// read as the shapes the graphics screen is drawn with. Lines become the
// characters that follow their direction in the character grid (a cell is
// taller than it is wide, so a line's look there is judged in cells, not
// pixels), box lines their corners, tees and crossings, a filled square a
// node's mark, two diagonals (the editor's cursor) an X, and a wholly
// filled cell a blank on its colour. Pure: the pixels alone decide.
#pragma once

#include <cstdint>
#include <vector>

#include "present/blocks_encoder.h"

// Straight runs of at least this many pixels along a row or a column are
// box lines; the pixels read around a cell reach this far beyond it, so a
// box line's short end in a cell is still seen as part of its run.
inline constexpr int CellShapeMargin = 8;

// The colour numbers of a cell's block of source pixels (0 black, the
// glyph pixels of texts and arrows counted as black), with a ring of
// CellShapeMargin pixels around it.
class TCellPixels {
 public:
  TCellPixels(int width, int height);

  int Width() const { return CellWidth; }
  int Height() const { return CellHeight; }
  // (x, y) relative to the cell's top-left pixel; 0 beyond the ring.
  uint8_t At(int x, int y) const;
  void Set(int x, int y, uint8_t colour);

 private:
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y + CellShapeMargin) * static_cast<size_t>(Stride) +
           static_cast<size_t>(x + CellShapeMargin);
  }
  bool Inside(int x, int y) const {
    return x >= -CellShapeMargin && y >= -CellShapeMargin && x < CellWidth + CellShapeMargin &&
           y < CellHeight + CellShapeMargin;
  }

  int CellWidth;
  int CellHeight;
  int Stride;
  std::vector<uint8_t> Colours;
};

// The cell's character, as a Unicode character of code page 437 (─ │ ┌ ┼
// ■ / \ X or blank), in the colours the mode can show.
TBlockCell ShapeCell(const TCellPixels& pixels, TColourMode mode);
