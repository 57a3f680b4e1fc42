// The glyph of each code page 437 byte, taken from a console font through
// its Unicode table (or by position in a font without one), with the glyphs
// drawn here (drawn_glyphs.h) where the font lacks one or shows another
// character.
#pragma once

#include <array>
#include <string>

#include "drawn_glyphs.h"
#include "psf_font.h"

using TFontTable = std::array<TGlyphRows, 256>;

// Fills `table` from an 8 x 8 font, or says in `error` which character has
// no glyph.
bool BuildTable(const TPsfFont& font, TFontTable& table, std::string& error);
