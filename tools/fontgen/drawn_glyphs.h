// The glyphs drawn here by hand for the built-in font: those the console
// font lacks, and those whose glyph in it shows another character.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

inline constexpr int GlyphRows = 8;

// Row 0 is the top row; bit 7 of a row is its leftmost pixel.
using TGlyphRows = std::array<uint8_t, GlyphRows>;

enum class TDrawnUse {
  WhereFontLacks,  // a fill-in: the font's own glyph wins when it has one
  InsteadOfFont,   // the font's glyph is not taken even when it lists one
};

struct TDrawnGlyph {
  TGlyphRows Rows;
  TDrawnUse Use;
};

// The glyph drawn here for a character, if there is one.
std::optional<TDrawnGlyph> DrawnGlyph(char32_t code);
