#include "font_table.h"

#include <cstdio>
#include <optional>

#include "codepage/cp437.h"

namespace {

// Characters a font may have only under another character of the same
// shape: the VGA8 fonts draw the PC's pointers as the geometric triangles.
struct TNearEquivalent {
  char32_t Code;
  char32_t Equivalent;
};

constexpr TNearEquivalent NearEquivalents[] = {
    {0x25BA, 0x25B6},  // black right-pointing pointer, from the triangle
    {0x25C4, 0x25C0},  // black left-pointing pointer, from the triangle
};

std::optional<int> ListedGlyph(const TPsfFont& font, char32_t code) {
  const auto found = font.GlyphOf.find(code);
  if (found == font.GlyphOf.end()) return std::nullopt;
  return found->second;
}

// The font's glyph for a byte's character, or for its near equivalent.
std::optional<int> FontGlyph(const TPsfFont& font, int byte, char32_t code) {
  if (font.GlyphOf.empty()) return byte;
  if (const std::optional<int> glyph = ListedGlyph(font, code)) return glyph;
  for (const TNearEquivalent& near : NearEquivalents) {
    if (near.Code == code) return ListedGlyph(font, near.Equivalent);
  }
  return std::nullopt;
}

TGlyphRows Rows(const std::vector<uint8_t>& glyph) {
  TGlyphRows rows{};
  for (int row = 0; row < GlyphRows; ++row) rows[static_cast<size_t>(row)] = glyph[static_cast<size_t>(row)];
  return rows;
}

// A drawing that replaces the font's comes first, then the font's glyph,
// then a fill-in; U+0000 (byte 0) may be missing and is blank.
std::optional<TGlyphRows> GlyphOfByte(const TPsfFont& font, int byte, std::string& error) {
  const char32_t code = Cp437ToUnicode(static_cast<uint8_t>(byte));
  const std::optional<TDrawnGlyph> drawn = DrawnGlyph(code);
  if (drawn && drawn->Use == TDrawnUse::InsteadOfFont) return drawn->Rows;
  if (const std::optional<int> glyph = FontGlyph(font, byte, code)) {
    return Rows(font.Glyphs[static_cast<size_t>(*glyph)]);
  }
  if (drawn) return drawn->Rows;
  if (code == 0) return TGlyphRows{};
  char what[96];
  std::snprintf(what, sizeof what, "the font has no glyph for U+%04X (byte %d) and fontgen draws none",
                static_cast<unsigned>(code), byte);
  error = what;
  return std::nullopt;
}

}  // namespace

bool BuildTable(const TPsfFont& font, TFontTable& table, std::string& error) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::optional<TGlyphRows> glyph = GlyphOfByte(font, byte, error);
    if (!glyph) return false;
    table[static_cast<size_t>(byte)] = *glyph;
  }
  return true;
}
