/*
 * Builds one row of character cells before it is written to the screen. Positions outside the row
 * are skipped, so callers may pass text that sticks out at either end.
 */
#include "tv/draw_buffer.h"

#include <cctype>

void TDrawBuffer::MoveChar(int indent, uint8_t c, uint8_t attr, int count) {
  for (int i = indent; i < indent + count; ++i) {
    if (!Valid(i)) continue;
    // A zero character or attribute leaves that half of the cell as it was, so one call can
    // recolour without changing text.
    if (c != 0) Cells[static_cast<size_t>(i)].Char = c;
    if (attr != 0) Cells[static_cast<size_t>(i)].Attr = attr;
  }
}

int TDrawBuffer::MoveStr(int indent, std::string_view text, uint8_t attr) {
  int i = indent;
  for (char ch : text) {
    if (Valid(i)) {
      Cells[static_cast<size_t>(i)].Char = static_cast<uint8_t>(ch);
      if (attr != 0) Cells[static_cast<size_t>(i)].Attr = attr;
    }
    ++i;
  }
  // Cells cut off at the edge count too.
  return i - indent;
}

int TDrawBuffer::MoveCStr(int indent, std::string_view text, uint16_t attrs) {
  int i = indent;
  bool high = false;
  for (char ch : text) {
    if (ch == '~') {
      high = !high;
      continue;
    }
    if (Valid(i)) {
      Cells[static_cast<size_t>(i)].Char = static_cast<uint8_t>(ch);
      // Text between tildes takes the high byte: "~F~iles" with 0x1E07 draws F in 0x1E, the rest
      // in 0x07, and returns 5.
      uint8_t attr = static_cast<uint8_t>(high ? attrs >> 8 : attrs & 0xFF);
      if (attr != 0) Cells[static_cast<size_t>(i)].Attr = attr;
    }
    ++i;
  }
  return i - indent;
}

void TDrawBuffer::PutAttribute(int indent, uint8_t attr) {
  if (Valid(indent)) Cells[static_cast<size_t>(indent)].Attr = attr;
}

void TDrawBuffer::PutChar(int indent, uint8_t c) {
  if (Valid(indent)) Cells[static_cast<size_t>(indent)].Char = c;
}

int CStrLen(std::string_view text) {
  int n = 0;
  for (char ch : text)
    if (ch != '~') ++n;
  return n;
}

char HotKey(std::string_view text) {
  // "E~x~it" gives 'X'.
  size_t p = text.find('~');
  if (p == std::string_view::npos || p + 1 >= text.size()) return 0;
  return static_cast<char>(std::toupper(static_cast<unsigned char>(text[p + 1])));
}
