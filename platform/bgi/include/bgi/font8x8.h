// The built-in font: 8 x 8 glyphs of the 256 code page 437 characters,
// generated at build time from a console font (tools/fontgen says which).
// Row 0 is the top row; bit 7 of a row is its leftmost pixel.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int GlyphWidth = 8;
inline constexpr int GlyphHeight = 8;

using TFontGlyph = std::array<uint8_t, GlyphHeight>;

extern const std::array<TFontGlyph, 256> Font8x8;
