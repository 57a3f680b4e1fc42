#include "cell_writer.h"

#include "codepage/cp437.h"
#include "screen_control.h"

namespace {

constexpr char32_t Blank = U' ';
// Designations of G0: the DEC line-drawing set, and ASCII back.
constexpr std::string_view LineDrawingSet = "\x1b(0";
constexpr std::string_view AsciiSet = "\x1b(B";
constexpr char32_t FullBlock = U'\u2588';

int ForeCode(uint8_t colour, TColourMode mode) {
  if (mode == TColourMode::Colour8Bold) return 30 + AnsiColourOf(colour & 7);
  return (colour < 8 ? 30 : 90) + AnsiColourOf(colour & 7);
}

int BackCode(uint8_t colour) { return (colour < 8 ? 40 : 100) + AnsiColourOf(colour & 7); }

}  // namespace

void TCellWriter::Write(int column, int row, const TBlockCell& cell, std::string& out) {
  MoveTo(column, row, out);
  // A blank shows only its background and a full block only its
  // foreground: the other colour may stay as it is.
  const uint8_t fore = cell.Glyph == Blank && PenKnown ? Fore : cell.Fore;
  const uint8_t back = cell.Glyph == FullBlock && PenKnown ? Back : cell.Back;
  SetPen(fore, back, out);
  AppendGlyph(cell.Glyph, out);
  // At the last column the cursor's place depends on the terminal's wrap handling.
  if (++CursorColumn >= Columns) CursorKnown = false;
}

void TCellWriter::AppendGlyph(char32_t glyph, std::string& out) {
  if (Glyphs.IsUtf8()) {
    AppendUtf8(out, glyph);
    return;
  }
  const TGlyph& shown = Glyphs[UnicodeToCp437(glyph).value_or('?')];
  if (shown.Set != TG0::Either && (shown.Set == TG0::LineDrawing) != LineDrawing) {
    LineDrawing = shown.Set == TG0::LineDrawing;
    out += LineDrawing ? LineDrawingSet : AsciiSet;
  }
  out += shown.Bytes;
}

void TCellWriter::Finish(std::string& out) {
  if (LineDrawing) out += AsciiSet;
  LineDrawing = false;
}

void TCellWriter::MoveTo(int column, int row, std::string& out) {
  if (CursorKnown && CursorRow == row && CursorColumn == column) return;
  if (CursorKnown && CursorRow == row && column > CursorColumn) {
    out += "\x1b[" + std::to_string(column - CursorColumn) + "C";
  } else {
    AppendCursorTo(out, column, row);
  }
  CursorKnown = true;
  CursorColumn = column;
  CursorRow = row;
}

void TCellWriter::SetPen(uint8_t fore, uint8_t back, std::string& out) {
  if (Mode == TColourMode::Monochrome) {
    if (!PenKnown) out += "\x1b[0m";
    PenKnown = true;
    return;
  }
  if (PenKnown && fore == Fore && back == Back) return;
  std::string codes;
  const bool boldOnly = Mode == TColourMode::Colour8Bold;
  // On the Linux console a bright foreground is bold, which only a reset ends.
  if (boldOnly && (!PenKnown || (fore >= 8) != (Fore >= 8)))
    codes = fore >= 8 ? "0;1;" : "0;";
  const bool reset = !codes.empty();
  if (reset || !PenKnown || fore != Fore) codes += std::to_string(ForeCode(fore, Mode)) + ";";
  if (reset || !PenKnown || back != Back) codes += std::to_string(BackCode(back)) + ";";
  codes.pop_back();
  out += "\x1b[" + codes + "m";
  PenKnown = true;
  Fore = fore;
  Back = back;
}
