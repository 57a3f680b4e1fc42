// Turns frames of code page 437 cells into terminal output: only the cells
// that differ from the last frame sent are written, with the shortest cursor
// moves and the fewest colour and character set changes. Pure: it never
// touches a terminal, so the real terminal and the in-memory one send
// exactly the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "term/glyph_set.h"
#include "term/terminal.h"

enum class TColourMode : uint8_t {
  Colour16,     // 16 foregrounds (30-37, 90-97), 8 backgrounds (40-47)
  Colour8Bold,  // bright foregrounds as bold 30-37 (the Linux console)
  Monochrome,   // no colour: reverse video for light backgrounds, bold for bright text
};

// The ANSI colour (0..7, as in SGR 30 + n) of a PC colour's low three bits:
// PC colours are ordered blue, green, red by bit; ANSI red, green, blue.
constexpr uint8_t AnsiColourOf(uint8_t pc) {
  return static_cast<uint8_t>((pc & 2) | (pc & 1) << 2 | (pc & 4) >> 2);
}

// The mode a terminal gets from its environment: NO_COLOR present at all or
// a TERM without colour (dumb, vt100, vt220, xterm-mono) give monochrome,
// TERM=linux bold brights, anything else colour.
// Null pointers stand for unset variables.
TColourMode ColourModeFor(const char* noColor, const char* term);

class TScreenEncoder {
 public:
  explicit TScreenEncoder(TTermSize size, TColourMode mode = TColourMode::Colour16,
                          TGlyphSet glyphs = TGlyphSet::Utf8());

  TTermSize Size() const { return ScreenSize; }
  TColourMode ColourMode() const { return Mode; }
  const TGlyphSet& Glyphs() const { return GlyphSet; }

  // A new size: the next frame is sent in full.
  void Resize(TTermSize size);
  // The terminal's screen is unknown (resumed, reset): the next frame is sent in full.
  void Invalidate();
  void SetColourMode(TColourMode mode);

  // Appends to out the bytes that turn the last frame into this one; nothing
  // when nothing changed. Missing cells count as blanks, extra ones are ignored.
  // The terminal's G0 is ASCII before and after every frame.
  void Encode(const std::vector<TCell>& cells, int cursorX, int cursorY, bool cursorVisible,
              std::string& out);

 private:
  struct TPen {
    uint8_t Fore = 0;  // SGR code, 0 for the terminal's default
    uint8_t Back = 0;
    bool Bold = false;
    bool Faint = false;  // dark grey on a monochrome screen
    bool Reverse = false;
    bool operator==(const TPen&) const = default;
  };

  // How a cell is sent: its pen and its glyph's bytes.
  struct TLook {
    TPen Pen;
    const TGlyph* Glyph = nullptr;
  };

  TPen PenFor(uint8_t attr) const;
  TLook LookOf(const TCell& cell) const;
  void SetPen(const TPen& pen, std::string& out);
  void MoveTo(int x, int y, const std::vector<TCell>& cells, std::string& out);
  bool Holds(TG0 set) const;
  void UseSet(TG0 set, std::string& out);
  void WriteCell(const TCell& cell, std::string& out);
  void ShowCursor(int x, int y, bool visible, const std::vector<TCell>& cells, std::string& out);

  TTermSize ScreenSize;
  TColourMode Mode;
  TGlyphSet GlyphSet;
  std::vector<TCell> Shown;  // what the terminal shows now
  bool ShownValid = false;
  bool PenKnown = false;
  TPen Pen;
  bool CursorKnown = false;  // position of the terminal's cursor
  int CursorX = 0;
  int CursorY = 0;
  int CursorVisibility = -1;  // -1 unknown, 0 hidden, 1 shown
  bool LineDrawing = false;   // G0 holds the line-drawing set, within a frame
};
