// The font table generator run for real on small console fonts made here.
#include <gtest/gtest.h>

#include <string>

#include "codepage/cp437.h"
#include "test_support/files.h"
#include "test_support/process.h"

namespace {

// A PSF version 1 font of 256 glyphs `height` (8 or more) rows high whose
// glyph g has g in its top row and 0x18 in its eighth and every row below;
// its Unicode table lists glyph g for the character of byte 255 - g, so the
// bytes' glyphs come in reverse. The character of byte `missing` is left out.
std::string ReversedFont(int height, int missing = -1) {
  std::string font = {'\x36', '\x04', '\x02', static_cast<char>(height)};
  for (int g = 0; g < 256; ++g) {
    std::string rows(static_cast<size_t>(height), '\x18');
    rows[0] = static_cast<char>(g);
    for (size_t row = 1; row < 7; ++row) rows[row] = '\0';
    font += rows;
  }
  for (int g = 0; g < 256; ++g) {
    const int byte = 255 - g;
    if (byte != missing) {
      const char32_t code = Cp437ToUnicode(static_cast<uint8_t>(byte));
      font += static_cast<char>(code & 0xFF);
      font += static_cast<char>(code >> 8);
    }
    font += "\xFF\xFF";
  }
  return font;
}

class FontGenerator : public testing::Test {
 protected:
  TProcessResult Run(const std::string& font) {
    WriteWholeFile(Dir.File("font.psf"), font);
    return RunProcess(VORNA_FONTGEN, {Dir.File("font.psf"), Dir.File("table.cpp")}, Dir.Path());
  }
  TTempDir Dir;
};

TEST_F(FontGenerator, GivesEachByteTheGlyphTheUnicodeTableListsForItsCharacter) {
  const TProcessResult result = Run(ReversedFont(8));
  ASSERT_EQ(result.ExitStatus, 0) << result.Err;
  const std::string table = ReadWholeFile(Dir.File("table.cpp"));
  EXPECT_NE(table.find("{{0xBE, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x18}},  // 65\n"),
            std::string::npos)
      << "byte 65 ('A') has glyph 190";
  EXPECT_NE(table.find("{{0x50, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x18}},  // 175\n"),
            std::string::npos)
      << "byte 175 ('>>') has glyph 80";
  EXPECT_NE(table.find("const std::array<TGlyph, 256> Font8x8 = {{\n"), std::string::npos);
}

TEST_F(FontGenerator, DropsRowsBelowTheEighthThatOnlyRepeatIt) {
  const TProcessResult result = Run(ReversedFont(10));
  ASSERT_EQ(result.ExitStatus, 0) << result.Err;
  EXPECT_NE(ReadWholeFile(Dir.File("table.cpp"))
                .find("{{0xBE, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x18}},  // 65\n"),
            std::string::npos);
}

TEST_F(FontGenerator, RefusesAFontLackingACharacter) {
  const TProcessResult result = Run(ReversedFont(8, 175));
  EXPECT_EQ(result.ExitStatus, 1);
  EXPECT_NE(result.Err.find("no glyph for U+00BB (byte 175)"), std::string::npos) << result.Err;
}

TEST_F(FontGenerator, RefusesAFontWhoseGlyphsWouldLoseRowsBelowTheEighth) {
  std::string font = ReversedFont(9);
  font[4 + 65 * 9 + 8] = '\x24';  // glyph 65, byte 190's: its ninth row is its own
  const TProcessResult result = Run(font);
  EXPECT_EQ(result.ExitStatus, 1);
  EXPECT_NE(result.Err.find("byte 190's glyph does not fit in 8 rows"), std::string::npos)
      << result.Err;
}

TEST_F(FontGenerator, RefusesAFileThatIsNoConsoleFont) {
  const TProcessResult result = Run("GIF89a");
  EXPECT_EQ(result.ExitStatus, 1);
  EXPECT_NE(result.Err.find("not a PSF console font"), std::string::npos) << result.Err;
}

}  // namespace
