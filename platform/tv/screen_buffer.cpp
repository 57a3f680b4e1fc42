/*
 * Keeps the grid of character cells that views draw into, and turns its rows into UTF-8 text
 * through code page 437.
 */
#include "tv/screen_buffer.h"

#include "codepage/cp437.h"

void TScreenBuffer::Resize(int width, int height) {
  W = std::max(0, width);
  H = std::max(0, height);
  Cells.assign(static_cast<size_t>(W) * H, TCell{' ', 0x07});
  Dirty = true;
}

void TScreenBuffer::Clear(TCell fill) {
  std::fill(Cells.begin(), Cells.end(), fill);
}

std::string TScreenBuffer::RowText(int y) const {
  std::string out;
  // A row outside the buffer gives an empty string.
  if (y < 0 || y >= H) return out;
  for (int x = 0; x < W; ++x) AppendUtf8(out, Cp437ToUnicode(At(x, y).Char));
  return out;
}

std::string TScreenBuffer::Text() const {
  std::string out;
  for (int y = 0; y < H; ++y) {
    out += RowText(y);
    out += '\n';
  }
  return out;
}
