#include "term/screen_encoder.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

// Designations of the terminal's G0 character set, as curses programs send
// them: the DEC line-drawing set for frames and shades, and ASCII back.
constexpr std::string_view LineDrawingSet = "\x1b(0";
constexpr std::string_view AsciiSet = "\x1b(B";

constexpr uint8_t FullBlock = 0xDB;

// Light grey and cyan count as light backgrounds on a monochrome screen.
constexpr bool IsLightBackground(uint8_t back) { return back == 7 || back == 3; }

void AppendNumber(std::string& out, int value) { out += std::to_string(value); }

void AppendCsi(std::string& out, int value, char final) {
  out += "\x1b[";
  if (value != 1) AppendNumber(out, value);
  out.push_back(final);
}

std::string CursorPosition(int x, int y) {
  std::string s = "\x1b[";
  if (y > 0 || x > 0) AppendNumber(s, y + 1);
  if (x > 0) {
    s.push_back(';');
    AppendNumber(s, x + 1);
  }
  s.push_back('H');
  return s;
}

TCell CellAt(const std::vector<TCell>& cells, size_t index) {
  return index < cells.size() ? cells[index] : TCell{};
}

// Terminals that show no colour at all, by the names their entries carry:
// "dumb", the DEC VT family ("vt100", "vt220-8bit") and the monochrome
// variants of colour ones ("xterm-mono", "rxvt-m").
bool ShowsNoColour(std::string_view term) {
  if (term == "dumb" || term.ends_with("-mono") || term.ends_with("-m")) return true;
  const bool decVt = term.size() > 2 && term.starts_with("vt") &&
                     std::isdigit(static_cast<unsigned char>(term[2]));
  return decVt && term.find("color") == std::string_view::npos;
}

}  // namespace

TColourMode ColourModeFor(const char* noColor, const char* term) {
  if (noColor != nullptr) return TColourMode::Monochrome;
  if (term != nullptr && ShowsNoColour(term)) return TColourMode::Monochrome;
  if (term != nullptr && std::strcmp(term, "linux") == 0) return TColourMode::Colour8Bold;
  return TColourMode::Colour16;
}

TScreenEncoder::TScreenEncoder(TTermSize size, TColourMode mode, TGlyphSet glyphs)
    : ScreenSize(size), Mode(mode), GlyphSet(std::move(glyphs)) {
  Resize(size);
}

void TScreenEncoder::Resize(TTermSize size) {
  ScreenSize = {std::max(size.Columns, 0), std::max(size.Rows, 0)};
  Shown.assign(static_cast<size_t>(ScreenSize.Columns) * ScreenSize.Rows, TCell{});
  Invalidate();
}

void TScreenEncoder::Invalidate() {
  ShownValid = false;
  PenKnown = false;
  CursorKnown = false;
  CursorVisibility = -1;
}

void TScreenEncoder::SetColourMode(TColourMode mode) {
  Mode = mode;
  Invalidate();
}

TScreenEncoder::TPen TScreenEncoder::PenFor(uint8_t attr) const {
  const uint8_t fore = attr & 0x0F;
  const uint8_t back = (attr >> 4) & 0x07;
  TPen pen;
  switch (Mode) {
    case TColourMode::Colour16:
      pen.Fore = static_cast<uint8_t>((fore < 8 ? 30 : 90) + AnsiColourOf(fore & 7));
      pen.Back = static_cast<uint8_t>(40 + AnsiColourOf(back));
      break;
    case TColourMode::Colour8Bold:
      pen.Fore = static_cast<uint8_t>(30 + AnsiColourOf(fore & 7));
      pen.Back = static_cast<uint8_t>(40 + AnsiColourOf(back));
      pen.Bold = fore >= 8;
      break;
    case TColourMode::Monochrome:
      pen.Bold = fore > 8;
      pen.Faint = fore == 8;
      pen.Reverse = IsLightBackground(back);
      break;
  }
  return pen;
}

// Without UTF-8 the full block would come out as the line-drawing set's
// checkerboard; a blank on the block's colour shows it solid instead (a
// bright one as a bright background where the terminal has 16, darkened on
// the Linux console's 8, reverse video without colour).
TScreenEncoder::TLook TScreenEncoder::LookOf(const TCell& cell) const {
  TLook look{PenFor(cell.Attr), &GlyphSet[cell.Char]};
  if (cell.Char != FullBlock || GlyphSet.IsUtf8()) return look;
  static const TGlyph Blank{" ", TG0::Either};
  look.Glyph = &Blank;
  const uint8_t fore = cell.Attr & 0x0F;
  switch (Mode) {
    case TColourMode::Colour16:
      look.Pen.Back = static_cast<uint8_t>((fore < 8 ? 40 : 100) + AnsiColourOf(fore & 7));
      break;
    case TColourMode::Colour8Bold:
      look.Pen.Back = static_cast<uint8_t>(40 + AnsiColourOf(fore & 7));
      break;
    case TColourMode::Monochrome:
      look.Pen.Reverse = !look.Pen.Reverse;
      break;
  }
  return look;
}

// Sends the pen either as a change of the differing parts or as a reset
// followed by the whole pen, whichever is shorter.
void TScreenEncoder::SetPen(const TPen& pen, std::string& out) {
  if (PenKnown && pen == Pen) return;
  auto join = [](std::initializer_list<int> codes) {
    std::string s;
    for (int code : codes) {
      if (code < 0) continue;
      if (!s.empty()) s.push_back(';');
      s += std::to_string(code);
    }
    return s;
  };
  const std::string full = join({0, pen.Fore ? pen.Fore : -1, pen.Back ? pen.Back : -1,
                                 pen.Bold ? 1 : -1, pen.Faint ? 2 : -1, pen.Reverse ? 7 : -1});
  std::string params = full;
  if (PenKnown) {
    // 22 ends bold and faint alike, so a change of either starts from it.
    const bool intensity = pen.Bold != Pen.Bold || pen.Faint != Pen.Faint;
    const bool wasIntense = Pen.Bold || Pen.Faint;
    const std::string change =
        join({pen.Fore != Pen.Fore ? (pen.Fore ? pen.Fore : 39) : -1,
              pen.Back != Pen.Back ? (pen.Back ? pen.Back : 49) : -1,
              intensity && wasIntense ? 22 : -1, intensity && pen.Bold ? 1 : -1,
              intensity && pen.Faint ? 2 : -1,
              pen.Reverse != Pen.Reverse ? (pen.Reverse ? 7 : 27) : -1});
    if (change.size() < full.size()) params = change;
  }
  if (params == "0") params.clear();
  out += "\x1b[";
  out += params;
  out.push_back('m');
  Pen = pen;
  PenKnown = true;
}

// Moves the terminal's cursor by the shortest of: an absolute position, a
// carriage return (and line feed), a relative move, or rewriting the
// unchanged cells in between when they share the current pen.
void TScreenEncoder::MoveTo(int x, int y, const std::vector<TCell>& cells, std::string& out) {
  if (CursorKnown && CursorX == x && CursorY == y) return;
  std::string best = CursorPosition(x, y);
  auto consider = [&best](std::string candidate) {
    if (candidate.size() < best.size()) best = std::move(candidate);
  };
  if (CursorKnown && CursorY == y) {
    if (x == 0) consider("\r");
    std::string relative;
    AppendCsi(relative, std::abs(x - CursorX), x > CursorX ? 'C' : 'D');
    consider(relative);
    if (x > CursorX && PenKnown) {
      std::string rewrite;
      const size_t row = static_cast<size_t>(y) * ScreenSize.Columns;
      for (int i = CursorX; i < x && rewrite.size() < best.size(); ++i) {
        const TLook look = LookOf(CellAt(cells, row + i));
        if (!(look.Pen == Pen) || !Holds(look.Glyph->Set)) {
          rewrite = best;  // not usable
          break;
        }
        rewrite += look.Glyph->Bytes;
      }
      consider(rewrite);
    }
  } else if (CursorKnown && y == CursorY + 1 && x == 0) {
    consider("\r\n");
  }
  out += best;
  CursorX = x;
  CursorY = y;
  CursorKnown = true;
}

// Whether glyphs that need this set show right with G0 as it is now.
bool TScreenEncoder::Holds(TG0 set) const {
  return set == TG0::Either || (set == TG0::LineDrawing) == LineDrawing;
}

// Switches G0 only when a glyph needs the other set, so a run of frame
// pieces (or of text) costs one switch in and one out.
void TScreenEncoder::UseSet(TG0 set, std::string& out) {
  if (Holds(set)) return;
  LineDrawing = set == TG0::LineDrawing;
  out += LineDrawing ? LineDrawingSet : AsciiSet;
}

void TScreenEncoder::WriteCell(const TCell& cell, std::string& out) {
  const TLook look = LookOf(cell);
  SetPen(look.Pen, out);
  UseSet(look.Glyph->Set, out);
  out += look.Glyph->Bytes;
  // At the last column the cursor's place depends on the terminal's wrap handling.
  if (++CursorX >= ScreenSize.Columns) CursorKnown = false;
}

void TScreenEncoder::ShowCursor(int x, int y, bool visible, const std::vector<TCell>& cells,
                                std::string& out) {
  if (visible && ScreenSize.Columns > 0 && ScreenSize.Rows > 0) {
    MoveTo(std::clamp(x, 0, ScreenSize.Columns - 1), std::clamp(y, 0, ScreenSize.Rows - 1), cells, out);
  }
  const int wanted = visible ? 1 : 0;
  if (CursorVisibility != wanted) out += visible ? "\x1b[?25h" : "\x1b[?25l";
  CursorVisibility = wanted;
}

void TScreenEncoder::Encode(const std::vector<TCell>& cells, int cursorX, int cursorY,
                            bool cursorVisible, std::string& out) {
  const size_t start = out.size();
  bool changed = false;
  for (int y = 0; y < ScreenSize.Rows; ++y) {
    const size_t row = static_cast<size_t>(y) * ScreenSize.Columns;
    for (int x = 0; x < ScreenSize.Columns; ++x) {
      const TCell cell = CellAt(cells, row + x);
      if (ShownValid && Shown[row + x] == cell) continue;
      if (!changed) out += "\x1b[?2026h";
      changed = true;
      MoveTo(x, y, cells, out);
      WriteCell(cell, out);
      Shown[row + x] = cell;
    }
  }
  ShownValid = true;
  UseSet(TG0::Ascii, out);
  const size_t beforeCursor = out.size();
  ShowCursor(cursorX, cursorY, cursorVisible, cells, out);
  if (changed) {
    out += "\x1b[?2026l";
  } else if (out.size() == beforeCursor) {
    out.resize(start);
  }
}
