// Writes block cells to a terminal: a cursor move only where the next
// changed cell is not where the cursor stands, and SGR colours only where
// they change, in the colour mode the text screen uses. Characters go out
// as the terminal's glyph set has them: UTF-8, or the locale's own and the
// line-drawing set's, with G0 switched only where a run of the other set
// starts.
#pragma once

#include <string>

#include "present/blocks_encoder.h"
#include "term/glyph_set.h"

class TCellWriter {
 public:
  TCellWriter(TColourMode mode, int columns, const TGlyphSet& glyphs)
      : Mode(mode), Columns(columns), Glyphs(glyphs) {}

  void Write(int column, int row, const TBlockCell& cell, std::string& out);
  // Leaves G0 at ASCII, as the terminal expects it between frames.
  void Finish(std::string& out);

 private:
  void MoveTo(int column, int row, std::string& out);
  void SetPen(uint8_t fore, uint8_t back, std::string& out);
  void AppendGlyph(char32_t glyph, std::string& out);

  TColourMode Mode;
  int Columns;
  const TGlyphSet& Glyphs;
  bool LineDrawing = false;  // G0 holds the line-drawing set
  bool CursorKnown = false;
  int CursorColumn = 0;
  int CursorRow = 0;
  bool PenKnown = false;
  uint8_t Fore = 0;
  uint8_t Back = 0;
};
