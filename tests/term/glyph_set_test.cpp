// Which bytes stand for each code page 437 glyph in each kind of locale.
#include "term/glyph_set.h"

#include <gtest/gtest.h>

#include <clocale>
#include <ostream>
#include <string>

#include "test_environment.h"

namespace {

constexpr const char* Ascii = "ANSI_X3.4-1968";  // the C locale's
constexpr const char* Latin1 = "ISO-8859-1";

// One code page 437 byte and what must be sent for it in a given charset. Set names the terminal
// character set in which those bytes show the right glyph, so the same byte can mean two things:
// "q" is a horizontal line in one set and a letter in the other.
struct TGlyphCase {
  const char* Name;
  const char* Charset;
  uint8_t Cp437;
  std::string Bytes;
  TG0 Set;
};

// gtest finds this by argument type, so it has to stay in the namespace of TGlyphCase. It makes
// messages show the case's name instead of raw bytes.
void PrintTo(const TGlyphCase& testCase, std::ostream* os) { *os << testCase.Name; }

class GlyphTable : public testing::TestWithParam<TGlyphCase> {};

TEST_P(GlyphTable, ShowsTheGlyphWithTheseBytes) {
  const TGlyphCase& c = GetParam();
  // Copies the glyph, since the set it is taken from is a temporary that is gone after this
  // statement.
  const TGlyph glyph = TGlyphSet::ForCharset(c.Charset)[c.Cp437];
  EXPECT_EQ(glyph.Bytes, c.Bytes);
  // Compared as integers so that a mismatch prints readable numbers.
  EXPECT_EQ(static_cast<int>(glyph.Set), static_cast<int>(c.Set));
}

// Either marks bytes that look the same in both sets and so need no switch between them. A byte
// that is a graphic in the line drawing set must be Text when the character itself is meant.
constexpr TG0 Dec = TG0::LineDrawing;
constexpr TG0 Text = TG0::Ascii;
constexpr TG0 Either = TG0::Either;

// The line drawing set has only single lines, so double and mixed frames fall back to the single
// shape: 0xCD and 0xC4 both give "q", 0xCE and 0xC5 both give "n". Latin-1 has no line characters
// either and takes the same way.
INSTANTIATE_TEST_SUITE_P(
    Lines, GlyphTable,
    testing::Values(TGlyphCase{"SingleHorizontal", Ascii, 0xC4, "q", Dec},
                    TGlyphCase{"SingleVertical", Ascii, 0xB3, "x", Dec},
                    TGlyphCase{"SingleTopLeft", Ascii, 0xDA, "l", Dec},
                    TGlyphCase{"SingleBottomRight", Ascii, 0xD9, "j", Dec},
                    TGlyphCase{"SingleLeftTee", Ascii, 0xC3, "t", Dec},
                    TGlyphCase{"SingleCross", Ascii, 0xC5, "n", Dec},
                    TGlyphCase{"DoubleHorizontal", Ascii, 0xCD, "q", Dec},
                    TGlyphCase{"DoubleVertical", Ascii, 0xBA, "x", Dec},
                    TGlyphCase{"DoubleTopLeft", Ascii, 0xC9, "l", Dec},
                    TGlyphCase{"DoubleTopRight", Ascii, 0xBB, "k", Dec},
                    TGlyphCase{"DoubleBottomLeft", Ascii, 0xC8, "m", Dec},
                    TGlyphCase{"DoubleRightTee", Ascii, 0xB9, "u", Dec},
                    TGlyphCase{"DoubleUpTee", Ascii, 0xCA, "v", Dec},
                    TGlyphCase{"DoubleCross", Ascii, 0xCE, "n", Dec},
                    TGlyphCase{"SingleDownDoubleSide", Ascii, 0xD1, "w", Dec},
                    TGlyphCase{"DoubleDownSingleSide", Ascii, 0xD6, "l", Dec},
                    TGlyphCase{"LinesInLatin1Too", Latin1, 0xBC, "j", Dec}));

INSTANTIATE_TEST_SUITE_P(
    ShadesAndBlocks, GlyphTable,
    testing::Values(TGlyphCase{"LightShade", Ascii, 0xB0, "a", Dec},
                    TGlyphCase{"MediumShade", Ascii, 0xB1, "a", Dec},
                    TGlyphCase{"DarkShade", Latin1, 0xB2, "a", Dec},
                    TGlyphCase{"FullBlock", Ascii, 0xDB, "a", Dec},
                    TGlyphCase{"LowerHalf", Ascii, 0xDC, "s", Dec},
                    TGlyphCase{"UpperHalf", Ascii, 0xDF, "o", Dec},
                    TGlyphCase{"LeftHalf", Ascii, 0xDD, "x", Dec},
                    TGlyphCase{"RightHalf", Latin1, 0xDE, "x", Dec},
                    TGlyphCase{"Square", Ascii, 0xFE, "`", Dec}));

INSTANTIATE_TEST_SUITE_P(
    Symbols, GlyphTable,
    testing::Values(TGlyphCase{"RightArrow", Ascii, 0x1A, ">", Either},
                    TGlyphCase{"LeftArrow", Ascii, 0x1B, "<", Either},
                    TGlyphCase{"UpArrow", Latin1, 0x18, "^", Either},
                    TGlyphCase{"DownArrow", Ascii, 0x19, "v", Text},
                    TGlyphCase{"UpDownArrow", Ascii, 0x12, "|", Text},
                    TGlyphCase{"RightTriangle", Ascii, 0x10, ">", Either},
                    TGlyphCase{"LeftTriangle", Latin1, 0x11, "<", Either},
                    TGlyphCase{"DownTriangle", Ascii, 0x1F, "v", Text},
                    TGlyphCase{"Bullet", Ascii, 0x07, "*", Either},
                    TGlyphCase{"Circle", Ascii, 0x09, "o", Text},
                    TGlyphCase{"Smiley", Ascii, 0x01, "o", Text},
                    TGlyphCase{"House", Ascii, 0x7F, "^", Either},
                    TGlyphCase{"Infinity", Latin1, 0xEC, "8", Either},
                    TGlyphCase{"LessOrEqual", Ascii, 0xF3, "<", Either},
                    TGlyphCase{"DegreeInAscii", Ascii, 0xF8, "o", Text},
                    TGlyphCase{"DegreeInLatin1", Latin1, 0xF8, "\xb0", Text},
                    TGlyphCase{"PoundInAscii", Ascii, 0x9C, "L", Either},
                    TGlyphCase{"PoundInLatin1", Latin1, 0x9C, "\xa3", Text},
                    TGlyphCase{"HalfInLatin1", Latin1, 0xAB, "\xbd", Text},
                    TGlyphCase{"HalfNotInLatin9", "ISO-8859-15", 0xAB, "%", Either},
                    TGlyphCase{"KoiByteInTheC1RangeIsNotSent", "KOI8-R", 0xF3, "<", Either},
                    TGlyphCase{"NoBreakSpaceInAscii", Ascii, 0xFF, " ", Either},
                    TGlyphCase{"NoBreakSpaceInLatin1", Latin1, 0xFF, "\xa0", Text}));

// A letter the charset lacks loses its accent: Latin-2 has e acute at 0xE9 but no a grave, so 0x85
// becomes "a". Base letters follow the rule for sets too, with capital "A" as Either and small "e"
// as Text. An unknown charset is treated as ASCII.
INSTANTIATE_TEST_SUITE_P(
    Letters, GlyphTable,
    testing::Values(TGlyphCase{"AccentedInAscii", Ascii, 0x82, "e", Text},
                    TGlyphCase{"CapitalUmlautInAscii", Ascii, 0x8E, "A", Either},
                    TGlyphCase{"SharpSInAscii", Ascii, 0xE1, "B", Either},
                    TGlyphCase{"AccentedInLatin1", Latin1, 0x82, "\xe9", Text},
                    TGlyphCase{"CapitalUmlautInLatin1", Latin1, 0x8E, "\xc4", Text},
                    TGlyphCase{"SharpSInLatin1", Latin1, 0xE1, "\xdf", Text},
                    TGlyphCase{"GreekInLatin1", Latin1, 0xE0, "a", Text},
                    TGlyphCase{"AccentedInLatin2", "ISO-8859-2", 0x82, "\xe9", Text},
                    TGlyphCase{"UmlautInLatin2", "ISO-8859-2", 0x94, "\xf6", Text},
                    TGlyphCase{"GraveNotInLatin2", "ISO-8859-2", 0x85, "a", Text},
                    TGlyphCase{"UnknownCharsetIsAscii", "NO-SUCH-SET", 0x82, "e", Text}));

// Even plain characters need the right set: "q", "_", "-" and "0" have other shapes in line
// drawing, while "A" and "7" do not. Byte 0 is sent as a space so that its cell is really
// overwritten. Both spellings of the UTF-8 name must be recognised.
INSTANTIATE_TEST_SUITE_P(
    Plain, GlyphTable,
    testing::Values(TGlyphCase{"Capital", Ascii, 'A', "A", Either},
                    TGlyphCase{"Space", Ascii, ' ', " ", Either},
                    TGlyphCase{"NulIsBlank", Ascii, 0x00, " ", Either},
                    TGlyphCase{"Lowercase", Ascii, 'q', "q", Text},
                    TGlyphCase{"Underscore", Latin1, '_', "_", Text},
                    TGlyphCase{"MinusIsAnArrowInTheOtherSet", Ascii, '-', "-", Text},
                    TGlyphCase{"ZeroIsABlockInTheOtherSet", Ascii, '0', "0", Text},
                    TGlyphCase{"Digit", Ascii, '7', "7", Either},
                    TGlyphCase{"Utf8Frame", "UTF-8", 0xC9, "\xe2\x95\x94", Text},
                    TGlyphCase{"Utf8Letter", "utf8", 0x82, "\xc3\xa9", Text},
                    TGlyphCase{"Utf8Capital", "UTF-8", 'A', "A", Either},
                    TGlyphCase{"Utf8NulIsBlank", "UTF-8", 0x00, " ", Either}));

// No glyph is left without a stand-in: only the two question marks show as one.
TEST(GlyphSet, EveryGlyphInTheCLocaleIsOnePrintableAsciiByte) {
  const TGlyphSet set = TGlyphSet::ForCharset(Ascii);
  std::string questionMarks;
  for (int b = 0; b < 256; ++b) {
    const TGlyph& glyph = set[static_cast<uint8_t>(b)];
    ASSERT_EQ(glyph.Bytes.size(), 1u) << b;
    const char c = glyph.Bytes[0];
    EXPECT_TRUE(c >= 0x20 && c < 0x7F) << b;
    // Reads as an implication: a line drawing glyph must use a byte from 0x5F up, the range that
    // set replaces with graphics.
    EXPECT_TRUE(glyph.Set != TG0::LineDrawing || c >= 0x5F) << b;
    if (c == '?') questionMarks += std::to_string(b) + " ";
  }
  EXPECT_EQ(questionMarks, "63 168 ");
  EXPECT_FALSE(set.IsUtf8());
}

// A byte from 0x80 to 0x9F would be a C1 control to a Latin-1 terminal.
TEST(GlyphSet, InLatin1EveryGlyphIsOneByteAndNoControl) {
  const TGlyphSet set = TGlyphSet::ForCharset(Latin1);
  for (int b = 0; b < 256; ++b) {
    const TGlyph& glyph = set[static_cast<uint8_t>(b)];
    ASSERT_EQ(glyph.Bytes.size(), 1u) << b;
    // Where char is signed, a byte such as 0xE9 is negative and would fail both range checks,
    // hence the conversion.
    const auto c = static_cast<unsigned char>(glyph.Bytes[0]);
    EXPECT_TRUE((c >= 0x20 && c < 0x7F) || c >= 0xA0) << b;
  }
}

// Environment values and the charset they must lead to; a null pointer stands for a variable that
// is not set.
struct TLocaleCase {
  const char* Name;
  const char* LcAll;
  const char* Lang;
  const char* Charset;
};

void PrintTo(const TLocaleCase& testCase, std::ostream* os) { *os << testCase.Name; }

class LocaleCharsetTable : public testing::TestWithParam<TLocaleCase> {};

// The program's own character classes stay those of the C locale.
TEST_P(LocaleCharsetTable, FollowsTheEnvironmentAndLeavesTheProgramsLocale) {
  const TLocaleCase& c = GetParam();
  TEnvironment environment;
  environment.Set("LC_ALL", c.LcAll);
  // LC_CTYPE ranks between LC_ALL and LANG, so a value inherited from the user's shell would
  // override the rows that set only LANG.
  environment.Set("LC_CTYPE", nullptr);
  environment.Set("LANG", c.Lang);
  EXPECT_EQ(LocaleCharset(), c.Charset);
  // A null locale only asks for the current one. Finding the charset must not leave the process in
  // the user's locale, because functions such as isalpha would then classify bytes differently.
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
}

// LC_ALL beats LANG in both directions, as the first and fourth rows show. The xx_YY names are of
// no installed locale, so the charset has to be read from the name: the part after the dot,
// without a modifier such as @euro. With no such part the answer is that of the C locale.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleCharsetTable,
    testing::Values(TLocaleCase{"CLocale", "C", "C.UTF-8", "ANSI_X3.4-1968"},
                    TLocaleCase{"Posix", nullptr, "POSIX", "ANSI_X3.4-1968"},
                    TLocaleCase{"Utf8", nullptr, "C.UTF-8", "UTF-8"},
                    TLocaleCase{"LcAllWins", "C.UTF-8", "C", "UTF-8"},
                    TLocaleCase{"Unset", nullptr, nullptr, "ANSI_X3.4-1968"},
                    TLocaleCase{"MissingLocaleByItsName", "xx_YY.ISO-8859-2", nullptr,
                                "ISO-8859-2"},
                    TLocaleCase{"MissingLocaleWithModifier", nullptr, "xx_YY.UTF-8@euro",
                                "UTF-8"},
                    TLocaleCase{"MissingLocaleWithoutCharset", "xx_YY", nullptr,
                                "ANSI_X3.4-1968"}));

}  // namespace
