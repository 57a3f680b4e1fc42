/*
 * Checks the conversion between code page 437 bytes and Unicode in both directions. A table of
 * known glyphs pins single values, and a loop over bytes 1 to 255 shows that the mapping is one to
 * one. The remaining tests cover characters without a byte and the conversion of whole text to
 * UTF-8.
 */
#include "codepage/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct TGlyph {
  uint8_t Byte;
  char32_t Unicode;
};

// One or more glyphs of every block of the code page, as the PC shows them.
constexpr TGlyph Glyphs[] = {
    {0x00, U'\u0000'}, {0x01, U'\u263A'}, {0x02, U'\u263B'}, {0x03, U'\u2665'},
    {0x0F, U'\u263C'}, {0x10, U'\u25BA'}, {0x11, U'\u25C4'}, {0x18, U'\u2191'},
    {0x19, U'\u2193'}, {0x1A, U'\u2192'}, {0x1B, U'\u2190'}, {0x1E, U'\u25B2'},
    {0x1F, U'\u25BC'}, {0x20, U' '},      {0x41, U'A'},      {0x7E, U'~'},
    {0x7F, U'\u2302'}, {0x80, U'\u00C7'}, {0x82, U'\u00E9'}, {0x8B, U'\u00EF'},
    {0x94, U'\u00F6'}, {0x99, U'\u00D6'}, {0x9B, U'\u00A2'}, {0x9F, U'\u0192'},
    {0xA0, U'\u00E1'}, {0xA2, U'\u00F3'}, {0xA4, U'\u00F1'}, {0xAE, U'\u00AB'},
    {0xB0, U'\u2591'}, {0xB1, U'\u2592'}, {0xB2, U'\u2593'}, {0xB3, U'\u2502'},
    {0xBA, U'\u2551'}, {0xBB, U'\u2557'}, {0xBF, U'\u2510'}, {0xC0, U'\u2514'},
    {0xC4, U'\u2500'}, {0xC5, U'\u253C'}, {0xC9, U'\u2554'}, {0xCD, U'\u2550'},
    {0xD9, U'\u2518'}, {0xDA, U'\u250C'}, {0xDB, U'\u2588'}, {0xDC, U'\u2584'},
    {0xDD, U'\u258C'}, {0xDE, U'\u2590'}, {0xDF, U'\u2580'}, {0xE0, U'\u03B1'},
    {0xE1, U'\u00DF'}, {0xE3, U'\u03C0'}, {0xE6, U'\u00B5'}, {0xF8, U'\u00B0'},
    {0xFA, U'\u00B7'}, {0xFB, U'\u221A'}, {0xFD, U'\u00B2'}, {0xFE, U'\u25A0'},
    {0xFF, U'\u00A0'},
};

TEST(Cp437, BytesShowTheirPcGlyphs) {
  for (const TGlyph& glyph : Glyphs) {
    EXPECT_EQ(Cp437ToUnicode(glyph.Byte), glyph.Unicode) << std::hex << int{glyph.Byte};
    // Byte 0 is checked in one direction only; what U+0000 converts back to is left open.
    if (glyph.Byte != 0) {
      EXPECT_EQ(UnicodeToCp437(glyph.Unicode), glyph.Byte) << std::hex << int{glyph.Byte};
    }
  }
}

TEST(Cp437, EveryByteHasItsOwnGlyphAndComesBack) {
  std::set<char32_t> seen;
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never end.
  for (int byte = 1; byte < 256; ++byte) {
    const char32_t code = Cp437ToUnicode(static_cast<uint8_t>(byte));
    EXPECT_TRUE(seen.insert(code).second) << "byte " << byte << " shares its glyph";
    EXPECT_EQ(UnicodeToCp437(code), byte) << byte;
  }
}

TEST(Cp437, CharactersOutsideThePageHaveNoByte) {
  // 0x110000 is one past the last Unicode code point, so it cannot be written as a character
  // literal.
  for (char32_t code : {U'\u20AC', U'\u00F8', U'\u0151', U'\U0001F600', char32_t{0x110000}})
    EXPECT_FALSE(UnicodeToCp437(code).has_value()) << static_cast<uint32_t>(code);
}

TEST(Cp437, TextKeepsLineEndsAndTabsAndEncodesGlyphsAsUtf8) {
  // Control bytes that lay out text pass through, while 0x01 becomes its glyph, U+263A.
  EXPECT_EQ(Cp437TextToUtf8("a\r\n\t\f\x82\xC4\x01"), "a\r\n\t\f\xC3\xA9\xE2\x94\x80\xE2\x98\xBA");
  std::string out;
  // These four characters take one, two, three and four bytes in UTF-8.
  for (char32_t code : {U'A', U'\u00E9', U'\u2500', U'\U0001F600'}) AppendUtf8(out, code);
  EXPECT_EQ(out, "A\xC3\xA9\xE2\x94\x80\xF0\x9F\x98\x80");
}

}  // namespace
