// Text: the 8 x 8 glyphs, justification, clipping, the texts kept for
// character presenters, and the metrics.
#include <gtest/gtest.h>

#include <ostream>

#include "bgi/font8x8.h"
#include "bgi_test_support.h"

namespace {

using Text = GraphicsTest;

// The letter M of the built-in font, in its 8 x 8 cell.
constexpr const char* GlyphM =
    "##...##.\n"
    "###.###.\n"
    "#######.\n"
    "#######.\n"
    "##.#.##.\n"
    "##...##.\n"
    "##...##.\n"
    "........\n";

// Corners are inclusive, so +7 spans eight pixels: Cell(100, 50) is 100..107 x 50..57.
TPixelRect Cell(int left, int top) { return {left, top, left + 7, top + 7}; }

TEST_F(Text, OutTextXYDrawsTheGlyphAtThePointInTheCurrentColour) {
  SetColor(LightGray);
  OutTextXY(100, 50, "M");
  EXPECT_EQ(Picture(Cell(100, 50)), GlyphM);
  EXPECT_EQ(GraphicsFrame().At(100, 50), LightGray);
  // GlyphM has 4 + 6 + 7 + 7 + 5 + 4 + 4 = 37 set pixels, and the whole screen must hold no more.
  EXPECT_EQ(LitPixels().size(), 37u) << "nothing outside the glyph's cell";
}

TEST_F(Text, OutTextXYLeavesTheBackgroundBetweenTheGlyphsPixels) {
  SetFillStyle(SolidFill, Green);
  Bar(100, 50, 115, 57);
  SetColor(Red);
  OutTextXY(100, 50, "MM");
  EXPECT_EQ(GraphicsFrame().At(100, 50), Red);
  EXPECT_EQ(GraphicsFrame().At(102, 50), Green) << "a gap in the M";
  EXPECT_EQ(GraphicsFrame().At(107, 50), Green) << "the column between the letters";
  EXPECT_EQ(GraphicsFrame().At(108, 50), Red) << "the second M";
}

struct TJustifyCase {
  const char* Name;
  int Horiz;
  int Vert;
  const char* Text;
  TPixelPoint TopLeft;  // of the text drawn at (100, 50)
  TTextAnchor AnchorX, AnchorY;  // the point of its box it is placed by
};

using enum TTextAnchor;

void PrintTo(const TJustifyCase& c, std::ostream* os) { *os << c.Name; }

class TextJustify : public GraphicsTest, public testing::WithParamInterface<TJustifyCase> {};

TEST_P(TextJustify, PlacesTheTextsTopLeftPixelHere) {
  const TJustifyCase& c = GetParam();
  SetTextJustify(c.Horiz, c.Vert);
  EXPECT_EQ(GetTextSettings().Horiz, c.Horiz);
  EXPECT_EQ(GetTextSettings().Vert, c.Vert);
  OutTextXY(100, 50, c.Text);
  EXPECT_EQ(Picture(Cell(c.TopLeft.X, c.TopLeft.Y)), GlyphM) << "the first letter is an M";
  ASSERT_EQ(GraphicsFrame().Texts().size(), 1u);
  EXPECT_EQ(GraphicsFrame().Texts()[0], (TTextMark{c.TopLeft, c.Text, White, c.AnchorX, c.AnchorY}));
}

INSTANTIATE_TEST_SUITE_P(
    Justification, TextJustify,
    testing::Values(TJustifyCase{"LeftTop", LeftText, TopText, "M", {100, 50}, Start, Start},
                    TJustifyCase{"CenterTop", CenterText, TopText, "M", {96, 50}, Middle, Start},
                    TJustifyCase{"CenterTopTwoLetters", CenterText, TopText, "MA", {92, 50}, Middle, Start},
                    TJustifyCase{"CenterTopThreeLetters", CenterText, TopText, "M-1", {88, 50}, Middle, Start},
                    TJustifyCase{"RightTop", RightText, TopText, "M", {93, 50}, End, Start},
                    TJustifyCase{"RightTopTwoLetters", RightText, TopText, "MA", {85, 50}, End, Start},
                    TJustifyCase{"LeftCenter", LeftText, CenterText, "M", {100, 46}, Start, Middle},
                    TJustifyCase{"LeftBottom", LeftText, BottomText, "M", {100, 43}, Start, End},
                    TJustifyCase{"CenterCenter", CenterText, CenterText, "M", {96, 46}, Middle, Middle}),
    TCaseName());

TEST_F(Text, TextIsPlacedRelativeToTheViewportAndKeptInScreenCoordinates) {
  SetViewPort(175, 4, 635, 475, true);
  SetColor(Cyan);
  OutTextXY(10, 20, "-12");
  // The mark holds 175 + 10 and 4 + 20, so it can be read without knowing the viewport.
  EXPECT_EQ(GraphicsFrame().Texts(), (std::vector<TTextMark>{{{185, 24}, "-12", Cyan}}));
}

TEST_F(Text, ClippedTextDrawsOnlyInsideTheViewport) {
  SetViewPort(100, 100, 139, 199, true);
  OutTextXY(-4, -3, "MMMMMMM");  // cells at x 96, 104, ... 144, rows 97..104
  EXPECT_TRUE(LitPixels({0, 0, 99, ScreenHeight - 1}).empty());
  EXPECT_TRUE(LitPixels({140, 0, ScreenWidth - 1, ScreenHeight - 1}).empty());
  EXPECT_TRUE(LitPixels({0, 0, ScreenWidth - 1, 99}).empty());
  EXPECT_EQ(Picture({104, 100, 111, 104}),
            "#######.\n"
            "##.#.##.\n"
            "##...##.\n"
            "##...##.\n"
            "........\n")
      << "the second M, its top three rows cut off";
  // Row 100 is the M's fourth, #######., and x 96..99 lie left of the viewport, which leaves three
  // set pixels and the blank column.
  EXPECT_EQ(Picture({96, 100, 103, 100}), "....###.\n") << "the first M's right half";
  EXPECT_TRUE(GraphicsFrame().Texts().empty()) << "no character wholly shown";
}

TEST_F(Text, OnlyTheCharactersWhollyShownAreKeptAsText) {
  SetViewPort(100, 100, 139, 199, true);
  OutTextXY(-4, 0, "MMMMMMM");  // cells at x 96 (cut), 104 .. 128, 136 (cut), 144
  // The cell at 128 ends at 135, inside 139, while the one at 136 would end at 143. The mark
  // starts at the first whole character, not where the text was put.
  EXPECT_EQ(GraphicsFrame().Texts(), (std::vector<TTextMark>{{{104, 100}, "MMMM", White}}));
}

// The graph is redrawn after every key: a weight cut by the drawing area's
// edge must not pile up one text per redraw.
TEST_F(Text, TextCutByTheViewportIsClearedWithItOnEachRedraw) {
  SetViewPort(175, 4, 635, 475, true);
  for (int redraw = 0; redraw < 3; ++redraw) {
    ClearViewPort();
    OutTextXY(444, 460, "-2500");
  }
  // The text starts at (175 + 444, 4 + 460) = (619,464), with cells at 619, 627 and 635. The third
  // reaches 642, past the edge at 635, so two characters are kept. Their mark lies wholly in the
  // viewport, which lets the next ClearViewPort drop it; a mark reaching past the edge would stay,
  // as a fill must cover a text wholly to remove it.
  EXPECT_EQ(GraphicsFrame().Texts(), (std::vector<TTextMark>{{{619, 464}, "-2", White}}));
}

TEST_F(Text, TextWhollyOutsideTheViewportDrawsAndKeepsNothing) {
  SetViewPort(100, 100, 139, 199, true);
  // Each text misses the viewport by a single pixel: it starts at x 140, ends at row 99, or ends
  // at x 99.
  OutTextXY(40, 0, "M");
  OutTextXY(0, -8, "M");
  OutTextXY(-8, 0, "M");
  EXPECT_TRUE(LitPixels().empty());
  EXPECT_TRUE(GraphicsFrame().Texts().empty());
}

TEST_F(Text, OutTextDrawsAtTheCurrentPositionAndMovesPastLeftJustifiedText) {
  MoveTo(10, 20);
  OutText("MA");
  EXPECT_EQ(Picture(Cell(10, 20)), GlyphM);
  EXPECT_EQ(GetX(), 26);
  EXPECT_EQ(GetY(), 20);
  SetFillStyle(EmptyFill, White);
  // Needed because the A at 18..25 overlaps the cell at 22..29 read below. The position stays 26,
  // and centring one letter there gives 26 - 4 = 22.
  Bar(0, 0, 639, 479);  // clears without moving
  SetTextJustify(CenterText, TopText);
  OutText("M");
  EXPECT_EQ(Picture(Cell(22, 20)), GlyphM);
  EXPECT_EQ(GetX(), 26) << "centred text leaves the position";
}

TEST_F(Text, TextMetricsAreEightPixelsACharacterAndEightHigh) {
  EXPECT_EQ(TextWidth("M"), 8);
  EXPECT_EQ(TextWidth("-9999"), 40);
  EXPECT_EQ(TextWidth(""), 0);
  EXPECT_EQ(TextHeight("M"), 8);
  EXPECT_EQ(TextHeight("Weight of A:"), 8);
}

// Each refused SetTextStyle changes one argument of the accepted set, and its error is read before
// the next call so that it cannot be taken for a later one. The settings must come out untouched.
TEST_F(Text, OnlyTheDefaultTextStyleIsTaken) {
  SetTextStyle(DefaultFont, HorizDir, 1);
  EXPECT_EQ(GraphResult(), grOk);
  SetTextStyle(DefaultFont, 1, 1);
  EXPECT_EQ(GraphResult(), grError);
  SetTextStyle(DefaultFont, HorizDir, 2);
  EXPECT_EQ(GraphResult(), grError);
  SetTextStyle(3, HorizDir, 1);
  EXPECT_EQ(GraphResult(), grError);
  EXPECT_EQ(GetTextSettings(), TTextSettings{});
  SetTextJustify(3, TopText);
  EXPECT_EQ(GraphResult(), grError);
}

// A few glyphs of the generated table, read off the console font or off
// fontgen's drawings: each byte must get its code page 437 character's glyph.
struct TGlyphCase {
  const char* Name;
  uint8_t Byte;
  TFontGlyph Rows;
};

void PrintTo(const TGlyphCase& c, std::ostream* os) { *os << c.Name; }

class FontTable : public testing::TestWithParam<TGlyphCase> {};

TEST_P(FontTable, HoldsTheCodePageCharactersGlyph) {
  // Indexed by an unsigned byte: as a signed char, codes such as 174 or 219 would turn negative.
  EXPECT_EQ(Font8x8[GetParam().Byte], GetParam().Rows);
}

INSTANTIATE_TEST_SUITE_P(
    Glyphs, FontTable,
    testing::Values(
        TGlyphCase{"Nul", 0, {0, 0, 0, 0, 0, 0, 0, 0}},
        TGlyphCase{"Space", ' ', {0, 0, 0, 0, 0, 0, 0, 0}},
        TGlyphCase{"LetterM", 'M', {0xC6, 0xEE, 0xFE, 0xFE, 0xD6, 0xC6, 0xC6, 0x00}},
        TGlyphCase{"SmallGWithDescender", 'g', {0x00, 0x00, 0x76, 0xCC, 0xCC, 0x7C, 0x0C, 0xF8}},
        TGlyphCase{"LeftGuillemet", 174, {0x00, 0x33, 0x66, 0xCC, 0x66, 0x33, 0x00, 0x00}},
        TGlyphCase{"RightGuillemet", 175, {0x00, 0xCC, 0x66, 0x33, 0x66, 0xCC, 0x00, 0x00}},
        TGlyphCase{"BoxCross", 197, {0x18, 0x18, 0x18, 0x18, 0xFF, 0x18, 0x18, 0x18}},
        TGlyphCase{"FullBlock", 219, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        TGlyphCase{"RightPointerFromTheFontsTriangle", 16, {0x80, 0xE0, 0xF8, 0xFE, 0xF8, 0xE0, 0x80, 0x00}},
        TGlyphCase{"AlphaDrawnByHand", 224, {0x00, 0x00, 0x76, 0xDC, 0xCC, 0xDC, 0x76, 0x00}},
        TGlyphCase{"InfinityDrawnByHand", 236, {0x00, 0x00, 0x6C, 0x92, 0x92, 0x6C, 0x00, 0x00}}),
    TCaseName());

}  // namespace
