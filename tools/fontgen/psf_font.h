// A Linux console font in PSF form (version 1 or 2): its glyph bitmaps and
// the Unicode characters each glyph shows.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TPsfFont {
  int Width = 0;
  int Height = 0;
  int BytesPerRow = 0;
  std::vector<std::vector<uint8_t>> Glyphs;  // Height rows of BytesPerRow bytes each
  std::map<char32_t, int> GlyphOf;          // empty when the font has no Unicode table
};

// The font in `bytes`, or why they hold none.
std::optional<TPsfFont> ParsePsf(std::string_view bytes, std::string& error);
