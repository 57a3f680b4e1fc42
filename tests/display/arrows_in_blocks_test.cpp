// The arrowheads of the example DAG in the blocks picture, in UTF-8 and in
// the C locale: each edge shows one arrow character at its middle, pointing
// the edge's way as the terminal shows the picture (80 x 25 cells of 8 x 16
// pixels: a pixel down looks 5/6 as long as one across).
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string_view>

#include "../term/vt_screen.h"
#include "display/view_graph.h"
#include "graph/graph_file.h"
#include "scripted_screen.h"
#include "test_support/files.h"

namespace {

// An edge's arrowhead: the cell of its tip (the edge's middle), and the
// arrow pointing its way, of eight and of four.
struct TArrowAt {
  const char* Edge;
  int Column, Row;
  char32_t Eight;
  char Four;
};

// dag.grf: A (215, 234), B (335, 84), C (335, 384), D (475, 84),
// E (475, 384), F (605, 234) on the screen. A to B rises at 51 degrees,
// 46 as shown, nearer up than right; D to F falls at 49, 44 as shown.
constexpr TArrowAt DagArrows[] = {
    {"AB", 34, 8, U'↗', '^'},  {"AC", 34, 16, U'↘', 'v'}, {"BC", 41, 12, U'↓', 'v'},
    {"BD", 50, 4, U'→', '>'},  {"CE", 50, 20, U'→', '>'}, {"ED", 59, 12, U'↑', '^'},
    {"DF", 67, 8, U'↘', '>'},  {"EF", 67, 16, U'↗', '>'},
};

bool IsArrow(char32_t glyph, bool eight) {
  if (eight) return glyph >= U'←' && glyph <= U'↙' && glyph != U'↔' && glyph != U'↕';
  return std::u32string_view(U"<>^v").find(glyph) != std::u32string_view::npos;
}

struct TLocaleCase {
  const char* Name;
  const char* Charset;
  TVtText Text;
  bool Eight;  // the eight arrows of Unicode, else four ASCII ones
};

void PrintTo(const TLocaleCase& c, std::ostream* os) { *os << c.Name; }

class DagArrowsInBlocks : public testing::TestWithParam<TLocaleCase> {};

// An arrow stands in its tip's cell, or one beside it where a weight has
// that cell.
TEST_P(DagArrowsInBlocks, EachEdgeShowsTheArrowPointingItsWay) {
  const TLocaleCase& c = GetParam();
  std::unique_ptr<TGraph> graph;
  ASSERT_TRUE(ReadGraphFile(graph, ExamplePath("dag.grf").string()));
  TScriptedScreen screen(true, std::make_unique<TBlocksEncoder>(TBlocksOptions{
                                   TColourMode::Colour16, TBlockGlyphs::Quadrants, TGlyphSet::ForCharset(c.Charset)}));
  std::unique_ptr<TVtScreen> shown;
  screen.BeforeRead = [&](int) {
    shown = std::make_unique<TVtScreen>(80, 25, c.Text);
    shown->Feed(screen.Memory.AllBytes());
  };
  {
    TScriptedGraphics graphics(screen);
    ASSERT_TRUE(ViewGraph(*graph));
  }
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->Errors().empty()) << shown->Errors().front();
  int arrows = 0;
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 80; ++x) arrows += IsArrow(shown->At(x, y).Char, c.Eight);
  EXPECT_EQ(arrows, 8) << "one for each edge";
  for (const TArrowAt& arrow : DagArrows) {
    const char32_t expected = c.Eight ? arrow.Eight : static_cast<char32_t>(arrow.Four);
    int found = 0;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const TVtCell& cell = shown->At(arrow.Column + dx, arrow.Row + dy);
        if (!IsArrow(cell.Char, c.Eight)) continue;
        ++found;
        EXPECT_EQ(cell.Char, expected) << arrow.Edge;
        EXPECT_EQ(cell.Fore, 36) << arrow.Edge << ": in the edge's cyan";
      }
    EXPECT_EQ(found, 1) << arrow.Edge;
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, DagArrowsInBlocks,
                         testing::Values(TLocaleCase{"Utf8", "UTF-8", TVtText::Utf8, true},
                                         TLocaleCase{"CLocale", "ANSI_X3.4-1968", TVtText::Latin1, false}),
                         [](const auto& row) { return std::string(row.param.Name); });

}  // namespace
