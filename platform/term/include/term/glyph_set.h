// How a terminal shows the code page 437 glyphs of the screen's cells: as
// UTF-8, or, where the locale's character set is not UTF-8, as that set's
// own characters, with frames, shades and blocks drawn from the terminal's
// line-drawing set and the rest as readable ASCII stand-ins.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The character set the terminal's G0 must hold for a glyph's bytes to show
// that glyph.
enum class TG0 : uint8_t {
  Either,       // the same in both: space, digits, capitals, most punctuation
  Ascii,        // the locale's characters
  LineDrawing,  // DEC special graphics
};

struct TGlyph {
  std::string Bytes;
  TG0 Set = TG0::Ascii;
  bool operator==(const TGlyph&) const = default;
};

class TGlyphSet {
 public:
  static TGlyphSet Utf8();
  // For a character set as nl_langinfo(CODESET) names it ("UTF-8",
  // "ISO-8859-1", "ANSI_X3.4-1968", ...); one it does not know counts as ASCII.
  static TGlyphSet ForCharset(std::string_view charset);

  bool IsUtf8() const { return Utf8Output; }
  const TGlyph& operator[](uint8_t byte) const { return Glyphs[byte]; }

 private:
  TGlyphSet() = default;

  std::array<TGlyph, 256> Glyphs;
  bool Utf8Output = false;
};

// The character set of the locale the environment asks for (LC_ALL,
// LC_CTYPE, LANG), as nl_langinfo(CODESET) names it. The program's own
// locale is left as it was: its text is code page 437 bytes, which the
// character classes of, say, Latin-1 would misread.
std::string LocaleCharset();
