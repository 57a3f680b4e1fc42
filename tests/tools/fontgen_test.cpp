// The font table generator run for real on small console fonts made here.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "codepage/cp437.h"
#include "test_support/files.h"
#include "test_support/test_names.h"
#include "test_support/process.h"

namespace {

// A byte whose character the made-up font lists differently: under another
// character, or (nullopt) not at all.
struct TListing {
  int Byte;
  std::optional<char32_t> ListedAs;
};

// A PSF version 1 font of 256 glyphs `height` rows high whose glyph g has g
// in its top row and 0x18 in its eighth and every row below; its Unicode
// table lists glyph g for the character of byte 255 - g, so the bytes'
// glyphs come in reverse, except as `changes` say.
std::string ReversedFont(std::vector<TListing> changes = {}, int height = 8) {
  std::string font = {'\x36', '\x04', '\x02', static_cast<char>(height)};
  for (int g = 0; g < 256; ++g) {
    std::string rows(static_cast<size_t>(height), '\x18');
    rows[0] = static_cast<char>(g);
    for (size_t row = 1; row < 7; ++row) rows[row] = '\0';
    font += rows;
  }
  for (int g = 0; g < 256; ++g) {
    const int byte = 255 - g;
    std::optional<char32_t> code = Cp437ToUnicode(static_cast<uint8_t>(byte));
    for (const TListing& change : changes) {
      if (change.Byte == byte) code = change.ListedAs;
    }
    if (code) {
      font += static_cast<char>(*code & 0xFF);
      font += static_cast<char>(*code >> 8);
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

TEST_F(FontGenerator, WritesTheTableOfAll256Bytes) {
  const TProcessResult result = Run(ReversedFont());
  ASSERT_EQ(result.ExitStatus, 0) << result.Err;
  const std::string table = ReadWholeFile(Dir.File("table.cpp"));
  EXPECT_NE(table.find("const std::array<TFontGlyph, 256> Font8x8 = {{\n"), std::string::npos);
  EXPECT_NE(table.find("{{0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x18}},  // 0\n"), std::string::npos);
  EXPECT_NE(table.find("{{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x18}},  // 255\n}};\n"),
            std::string::npos);
}

struct TGlyphCase {
  const char* Name;
  std::vector<TListing> Changes;
  const char* Line;  // the byte's line of the table
};

void PrintTo(const TGlyphCase& c, std::ostream* os) { *os << c.Name; }

class FontGeneratorGlyph : public FontGenerator, public testing::WithParamInterface<TGlyphCase> {};

TEST_P(FontGeneratorGlyph, GivesTheByteThisGlyph) {
  const TProcessResult result = Run(ReversedFont(GetParam().Changes));
  ASSERT_EQ(result.ExitStatus, 0) << result.Err;
  EXPECT_NE(ReadWholeFile(Dir.File("table.cpp")).find(GetParam().Line), std::string::npos);
}

// Glyph g of the made-up font is byte 255 - g's; the drawn rows are those of
// fontgen's infinity and alpha.
INSTANTIATE_TEST_SUITE_P(
    Choices, FontGeneratorGlyph,
    testing::Values(
        TGlyphCase{"TheGlyphTheUnicodeTableListsForTheCharacter", {},
                   "{{0xBE, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x18}},  // 65\n"},
        TGlyphCase{"TheGlyphOfTheNearEquivalentWhenOnlyItIsListed", {{16, 0x25B6}},
                   "{{0xEF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x18}},  // 16\n"},
        TGlyphCase{"TheDrawnFillInWhenTheCharacterIsNotListed", {{236, std::nullopt}},
                   "{{0x00, 0x00, 0x6C, 0x92, 0x92, 0x6C, 0x00, 0x00}},  // 236\n"},
        TGlyphCase{"TheFontsGlyphOverTheFillInWhenTheCharacterIsListed", {},
                   "{{0x13, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x18}},  // 236\n"},
        TGlyphCase{"TheDrawnGreekLetterEvenWhenTheCharacterIsListed", {},
                   "{{0x00, 0x00, 0x76, 0xDC, 0xCC, 0xDC, 0x76, 0x00}},  // 224\n"},
        TGlyphCase{"ABlankForNulWhenItIsNotListed", {{0, std::nullopt}},
                   "{{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},  // 0\n"}),
    TPrintedName());

struct TRefusalCase {
  const char* Name;
  std::string Font;
  const char* Message;
};

void PrintTo(const TRefusalCase& c, std::ostream* os) { *os << c.Name; }

class FontGeneratorRefusal : public FontGenerator, public testing::WithParamInterface<TRefusalCase> {};

TEST_P(FontGeneratorRefusal, FailsSayingWhy) {
  const TProcessResult result = Run(GetParam().Font);
  EXPECT_EQ(result.ExitStatus, 1);
  EXPECT_NE(result.Err.find(GetParam().Message), std::string::npos) << result.Err;
  EXPECT_FALSE(std::filesystem::exists(Dir.File("table.cpp"))) << "no table is written";
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, FontGeneratorRefusal,
    testing::Values(
        TRefusalCase{"ACharacterNeitherListedNorDrawn", ReversedFont({{175, std::nullopt}}),
                     "the font has no glyph for U+00BB (byte 175) and fontgen draws none"},
        TRefusalCase{"APointerWithoutItsNearEquivalent", ReversedFont({{16, std::nullopt}}),
                     "the font has no glyph for U+25BA (byte 16) and fontgen draws none"},
        TRefusalCase{"GlyphsNotEightRowsHigh", ReversedFont({}, 9),
                     "not a font of 256 glyphs of 8 x 8 pixels"},
        TRefusalCase{"AFileThatIsNoConsoleFont", "GIF89a", "not a PSF console font"}),
    TPrintedName());

}  // namespace
