// The text screen's units: a character cell, a cell's place, the screen's
// size in cells.
#pragma once

#include <cstdint>

// One character cell: a code page 437 byte and a PC text attribute
// (low nibble foreground 0..15, bits 4..6 background 0..7, bit 7 blink).
struct TCell {
  uint8_t Char = ' ';
  uint8_t Attr = 0x07;
  bool operator==(const TCell&) const = default;
};

// A cell's place: column and row, 0-based from the top-left corner. Never
// mixed with pixels, which have types of their own.
struct TCellPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TCellPoint&) const = default;
};

struct TTermSize {
  int Columns = 80;
  int Rows = 25;
  bool operator==(const TTermSize&) const = default;
};
