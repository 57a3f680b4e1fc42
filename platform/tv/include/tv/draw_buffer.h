// One line of cells that a view composes before writing it to the screen.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "term/terminal.h"

class TDrawBuffer {
public:
  TDrawBuffer() : Cells(MaxWidth) {}

  // Fills count cells from indent with a character (0 keeps the character)
  // and an attribute (0 keeps the attribute).
  void MoveChar(int indent, uint8_t c, uint8_t attr, int count);
  // Writes text; returns the number of cells written.
  int MoveStr(int indent, std::string_view text, uint8_t attr);
  // Writes text where a tilde pair switches between the low byte of attrs
  // (normal) and the high byte (highlighted hot letter).
  int MoveCStr(int indent, std::string_view text, uint16_t attrs);
  void PutAttribute(int indent, uint8_t attr);
  void PutChar(int indent, uint8_t c);

  const TCell* Data() const { return Cells.data(); }
  const TCell& operator[](int i) const { return Cells[static_cast<size_t>(i)]; }
  int Size() const { return static_cast<int>(Cells.size()); }

  static constexpr int MaxWidth = 1024;

private:
  bool Valid(int i) const { return i >= 0 && i < MaxWidth; }
  std::vector<TCell> Cells;
};

// The display width of a text with tilde pairs (the tildes take no room).
int CStrLen(std::string_view text);
// The hot letter of a tilde text, upper-cased, or 0.
char HotKey(std::string_view text);
