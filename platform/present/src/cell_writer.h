// Writes block cells to a terminal: a cursor move only where the next
// changed cell is not where the cursor stands, and SGR colours only where
// they change, in the colour mode the text screen uses.
#pragma once

#include <string>

#include "present/blocks_encoder.h"

class TCellWriter {
 public:
  TCellWriter(TColourMode mode, int columns) : Mode(mode), Columns(columns) {}

  void Write(int column, int row, const TBlockCell& cell, std::string& out);

 private:
  void MoveTo(int column, int row, std::string& out);
  void SetPen(uint8_t fore, uint8_t back, std::string& out);

  TColourMode Mode;
  int Columns;
  bool CursorKnown = false;
  int CursorColumn = 0;
  int CursorRow = 0;
  bool PenKnown = false;
  uint8_t Fore = 0;
  uint8_t Back = 0;
};
