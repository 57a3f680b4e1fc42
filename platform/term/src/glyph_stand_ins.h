// What a terminal without UTF-8 shows for the code page 437 glyphs its own
// character set lacks.
#pragma once

#include <optional>

// The nearest glyph of the DEC line-drawing set for a frame piece, a shade
// or a block: double lines are drawn as single ones, shades and the full
// block as the checkerboard. Nothing for other characters.
std::optional<char> LineDrawingFor(char32_t code);

// A readable ASCII character for any other glyph: arrows as <>^v, bullets
// as * and o, letters without their accents. Nothing when there is none.
std::optional<char> AsciiStandInFor(char32_t code);
