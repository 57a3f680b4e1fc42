// The texts of the blocks presenter read back from its cells: glyph pixels
// do not also show as blocks, texts that would share cells move to a free
// row nearby or are dropped whole, and a screen tall enough keeps every
// line of a panel of text on a row of its own.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "present/blocks_encoder.h"
#include "test_pictures.h"

namespace {

const TTerminalGeometry Screen80x25{80, 25, 8, 16};

// A row of cells as text: ASCII as it is, any other character as '#'
// (a block), trailing blanks cut.
std::string RowText(const std::vector<TBlockCell>& cells, int columns, int row) {
  std::string text;
  for (int column = 0; column < columns; ++column) {
    const char32_t glyph = cells[static_cast<size_t>(row) * columns + column].Glyph;
    text += glyph < 0x80 ? static_cast<char>(glyph) : '#';
  }
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::vector<TBlockCell> Present(const TFrameBuffer& frame, const TTerminalGeometry& geometry) {
  TBlocksEncoder encoder;
  std::string out;
  const TPixelRect whole{0, 0, ScreenWidth - 1, ScreenHeight - 1};
  encoder.Encode(frame, std::span(&whole, 1), geometry, out);
  return encoder.Cells();
}

struct TTextAt {
  int X;
  int Y;
  std::string Text;
  uint8_t Colour = 15;
};

struct TCollisionCase {
  const char* Name;
  std::vector<TTextAt> Texts;        // in drawing order
  std::map<int, std::string> Rows;   // every row not named stays blank
};

void PrintTo(const TCollisionCase& c, std::ostream* os) { *os << c.Name; }

class BlocksTextCollisions : public testing::TestWithParam<TCollisionCase> {};

TEST_P(BlocksTextCollisions, EachTextStandsWholeOnCellsOfItsOwn) {
  TFrameBuffer frame;
  for (const TTextAt& text : GetParam().Texts) DrawText(frame, text.X, text.Y, text.Text, text.Colour);
  const std::vector<TBlockCell> cells = Present(frame, Screen80x25);
  for (int row = 0; row < Screen80x25.Rows; ++row) {
    const auto named = GetParam().Rows.find(row);
    EXPECT_EQ(RowText(cells, Screen80x25.Columns, row), named == GetParam().Rows.end() ? "" : named->second)
        << "row " << row;
  }
}

// 80 x 25 cells: 8 pixels a column, 19.2 pixels a row, so lines of text
// 11 pixels apart fall two to a row.
INSTANTIATE_TEST_SUITE_P(
    Texts, BlocksTextCollisions,
    testing::Values(
        TCollisionCase{"TheSecondOfTwoLinesOnOneRowTakesTheNextRow",
                       {{5, 98, "Cursor moving:"}, {5, 109, " - Arrows,"}},
                       {{5, " Cursor moving:"}, {6, "  - Arrows,"}}},
        // The second goes above (its middle is nearer row 4's than row
        // 6's), the third below, and the fourth finds its rows taken.
        TCollisionCase{"ATextWithNoFreeRowNearbyIsDroppedWhole",
                       {{5, 98, "AAAA"}, {5, 100, "BBBB"}, {5, 102, "CCCC"}, {5, 104, "DDDD"}},
                       {{4, " BBBB"}, {5, " AAAA"}, {6, " CCCC"}}},
        TCollisionCase{"TextsSideBySideOnOneRowStay",
                       {{5, 200, "left"}, {300, 200, "right"}},
                       {{10, " left                                 right"}}},
        TCollisionCase{"BlanksWithinATextAreItsCellsToo",
                       {{5, 98, "A   B"}, {21, 100, "C"}},
                       {{4, "   C"}, {5, " A   B"}}},
        // As the editor draws the current node's letter again in red.
        TCollisionCase{"ATextDrawnAgainAtItsPlaceReplacesTheFirst",
                       {{100, 100, "A", 15}, {100, 100, "A", 4}},
                       {{5, "             A"}}}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST(BlocksTexts, ATextDrawnAgainShowsInItsLastColour) {
  TFrameBuffer frame;
  DrawText(frame, 100, 100, "A", 15);
  DrawText(frame, 100, 100, "A", 4);
  EXPECT_EQ(Present(frame, Screen80x25)[5 * 80 + 13], (TBlockCell{U'A', 4, 0}));
}

// Lines around a text, and one drawn over it as the editor's cursor is:
// every cell but those of the text's characters shows what the lines alone
// show, though the glyphs reach into the row below the text's.
TEST(BlocksTexts, GlyphPixelsAreLeftOutAndTheLinesAroundThemKept) {
  TFrameBuffer lines, both;
  for (TFrameBuffer* frame : {&both, &lines}) {
    DrawLine(*frame, 0, 25, 639, 25, 3);
    DrawLine(*frame, 2, 0, 2, 60, 2);
    if (frame == &both) DrawText(both, 5, 14, "Hello", 15);
    DrawLine(*frame, 20, 0, 30, 40, 14);
  }
  const std::vector<TBlockCell> withText = Present(both, Screen80x25);
  const std::vector<TBlockCell> withoutText = Present(lines, Screen80x25);
  EXPECT_EQ(RowText(withText, 80, 0).substr(1, 5), "Hello");
  for (size_t i = 0; i < withText.size(); ++i) {
    if (i >= 1 && i <= 5) continue;  // "Hello" in row 0
    EXPECT_EQ(withText[i], withoutText[i]) << "column " << i % 80 << ", row " << i / 80;
  }
}

TEST(BlocksTexts, GlyphPixelsComeBackAsBlocksWhenTheirTextGoes) {
  TFrameBuffer frame;
  DrawText(frame, 5, 14, "Hello", 15);
  TBlocksEncoder encoder;
  std::string out;
  encoder.Encode(frame, frame.TakeChanges(), Screen80x25, out);
  const std::vector<TTextMark> none;
  encoder.Encode(frame, frame.TakeChanges(), none, Screen80x25, out);
  EXPECT_EQ(RowText(encoder.Cells(), 80, 0), "######");
  EXPECT_EQ(RowText(encoder.Cells(), 80, 1), "######");
}

struct TPanelCase {
  const char* Name;
  TTerminalGeometry Geometry;
  int LinesShown;  // at least
};

void PrintTo(const TPanelCase& c, std::ostream* os) { *os << c.Name; }

class BlocksTextPanel : public testing::TestWithParam<TPanelCase> {};

// 41 lines at x = 5, 11 pixels apart from y = 10, as the editor's help
// panel stands: every row shows one whole line or none, in their order.
TEST_P(BlocksTextPanel, RowsShowWholeLinesInTheirOrder) {
  std::vector<std::string> lines;
  TFrameBuffer frame;
  for (int i = 0; i < 41; ++i) {
    lines.push_back("Line " + std::to_string(i) + std::string(static_cast<size_t>(i % 7), '+'));
    DrawText(frame, 5, 10 + 11 * i, lines.back(), 15);
  }
  const TTerminalGeometry& geometry = GetParam().Geometry;
  const std::vector<TBlockCell> cells = Present(frame, geometry);
  const TCellRect picture = TBlocksEncoder::PictureCells(geometry);
  int next = 0, shown = 0;
  for (int row = 0; row < geometry.Rows; ++row) {
    const std::string text = RowText(cells, geometry.Columns, row);
    if (text.empty()) continue;
    const std::string line = text.substr(static_cast<size_t>(picture.Column) + 1);
    const auto found = std::find(lines.begin() + next, lines.end(), line);
    ASSERT_NE(found, lines.end()) << "row " << row << ": \"" << text << "\"";
    next = static_cast<int>(found - lines.begin()) + 1;
    ++shown;
  }
  EXPECT_GE(shown, GetParam().LinesShown);
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, BlocksTextPanel,
    testing::Values(TPanelCase{"Rows25", Screen80x25, 22},
                    TPanelCase{"Rows37", {100, 40, 8, 16}, 33},
                    // 45 rows of 10.7 pixels: each line has a row of its own.
                    TPanelCase{"Rows45", {120, 45, 8, 16}, 41}),
    [](const auto& row) { return std::string(row.param.Name); });

}  // namespace
