// Arrowheads in the blocks picture: the arrow character in the cell of the
// tip, in the arrow's colour, its wings' pixels left out of the blocks;
// texts keep their cells and an arrow wanting one moves along its way.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>

#include "present/arrow_layout.h"
#include "present/blocks_encoder.h"
#include "test_pictures.h"

namespace {

constexpr double Pi = std::numbers::pi;
const TTerminalGeometry Screen80x25{80, 25, 8, 16};

std::vector<TBlockCell> Present(const TFrameBuffer& frame, bool utf8 = true) {
  TBlocksEncoder encoder({TColourMode::Colour16, TBlockGlyphs::Quadrants,
                          TGlyphSet::ForCharset(utf8 ? "UTF-8" : "ANSI_X3.4-1968")});
  std::string out;
  const TPixelRect whole{0, 0, ScreenWidth - 1, ScreenHeight - 1};
  encoder.Encode(frame, std::span(&whole, 1), Screen80x25, out);
  return encoder.Cells();
}

char32_t At(const std::vector<TBlockCell>& cells, int column, int row) {
  return cells[static_cast<size_t>(row) * 80 + column].Glyph;
}

// A line with an arrowhead at its middle shows as the line alone but for
// the arrow in the tip's cell (304 / 8, 240 * 25 / 480).
TEST(BlocksArrows, WingsAreLeftOutAndTheArrowStandsAtTheTip) {
  for (const bool utf8 : {true, false}) {
    TFrameBuffer line, arrowed;
    DrawLine(line, 100, 240, 500, 240, 3);
    DrawLine(arrowed, 100, 240, 500, 240, 3);
    DrawArrowhead(arrowed, 304, 240, 0, 3);
    const std::vector<TBlockCell> plain = Present(line, utf8), shown = Present(arrowed, utf8);
    for (size_t i = 0; i < shown.size(); ++i) {
      if (i == 12 * 80 + 38) continue;
      EXPECT_EQ(shown[i], plain[i]) << "column " << i % 80 << ", row " << i / 80;
    }
    EXPECT_EQ(shown[12 * 80 + 38], (TBlockCell{U'→', 3, 0}));
  }
}

// A text keeps its cell; the arrow goes one cell on along its way, and the
// second of two arrows tip to tip one cell on along its own.
TEST(BlocksArrows, TextsKeepTheirCellsAndArrowsMoveAlongTheirWay) {
  TFrameBuffer frame;
  DrawLine(frame, 100, 240, 500, 240, 3);
  DrawText(frame, 300, 236, "7", 14);  // in the tip's cell
  DrawArrowhead(frame, 304, 240, Pi / 2, 3);
  DrawArrowhead(frame, 200, 240, 0, 3);
  DrawArrowhead(frame, 200, 240, Pi, 3);
  const std::vector<TBlockCell> cells = Present(frame);
  EXPECT_EQ(At(cells, 38, 12), U'7');
  EXPECT_EQ(At(cells, 38, 13), U'↓');
  EXPECT_EQ(At(cells, 25, 12), U'→');
  EXPECT_EQ(At(cells, 24, 12), U'←');
}

// The Linux console's font has the four arrows but not the diagonal ones:
// with half blocks a diagonal arrowhead shows as the nearest of the four.
TEST(BlocksArrows, HalfBlocksTakeTheNearestOfTheFourArrows) {
  TFrameBuffer frame;
  DrawArrowhead(frame, 304, 240, Pi / 4, 3);  // down and to the right
  const auto shownWith = [&frame](TBlockGlyphs glyphs) {
    TBlocksEncoder encoder({TColourMode::Colour8Bold, glyphs, TGlyphSet::Utf8()});
    std::string out;
    const TPixelRect whole{0, 0, ScreenWidth - 1, ScreenHeight - 1};
    encoder.Encode(frame, std::span(&whole, 1), Screen80x25, out);
    return At(encoder.Cells(), 38, 12);
  };
  EXPECT_EQ(shownWith(TBlockGlyphs::Quadrants), U'↘');
  // 480 pixel rows show in 400 terminal pixels, 640 columns in 640: the
  // arrow shows at 40 degrees below the horizontal, nearer it than the vertical.
  EXPECT_EQ(shownWith(TBlockGlyphs::HalfBlocks), U'→');
}

// The same arrow drawn again in another colour, as the editor draws the
// edge to the current node, stands where the first stood, in that colour.
TEST(BlocksArrows, AnArrowDrawnAgainReplacesTheFirst) {
  TFrameBuffer frame;
  DrawArrowhead(frame, 304, 240, 0, 3);
  DrawArrowhead(frame, 304, 240, 0, 4);
  const std::vector<TBlockCell> cells = Present(frame);
  EXPECT_EQ(cells[12 * 80 + 38], (TBlockCell{U'→', 4, 0}));
  EXPECT_EQ(At(cells, 39, 12), U' ');
}

struct TWayCase {
  double Degrees;  // y down
  char32_t Eight;
  char32_t Four;
};

void PrintTo(const TWayCase& c, std::ostream* os) { *os << c.Degrees << " degrees"; }

class ArrowGlyphs : public testing::TestWithParam<TWayCase> {};

// As the picture is shown on cells of 8 x 16: a pixel down looks 5/6 as
// long as one across, so 50 degrees in pixels shows as 44.8.
TEST_P(ArrowGlyphs, PointTheArrowsWayAsShown) {
  const double direction = GetParam().Degrees * Pi / 180;
  EXPECT_EQ(ArrowGlyph(direction, 5.0 / 6, true), GetParam().Eight);
  EXPECT_EQ(ArrowGlyph(direction, 5.0 / 6, false), GetParam().Four);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ArrowGlyphs,
    testing::Values(TWayCase{0, U'→', U'→'}, TWayCase{90, U'↓', U'↓'}, TWayCase{180, U'←', U'←'},
                    TWayCase{-90, U'↑', U'↑'}, TWayCase{270, U'↑', U'↑'}, TWayCase{-135, U'↖', U'←'},
                    TWayCase{135, U'↙', U'←'}, TWayCase{50, U'↘', U'→'}, TWayCase{52, U'↘', U'↓'},
                    TWayCase{-60, U'↗', U'↑'}, TWayCase{20, U'→', U'→'}, TWayCase{30, U'↘', U'→'}));

}  // namespace
