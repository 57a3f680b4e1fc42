// View, Edit and Show on a terminal of the C locale (no UTF-8: ASCII and
// the line-drawing set), the bytes read back as that terminal shows them:
// nothing above 0x7F, letters and weights at their cells, lines as the
// characters of their direction in the character grid, the editor's panel,
// cursor and number box readable.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "../term/vt_screen.h"
#include "codepage/cp437.h"
#include "display/graph_drawing.h"
#include "display/show_results.h"
#include "display/view_graph.h"
#include "scripted_screen.h"

namespace {

// A directed graph whose edges run across, down and along both diagonals
// of the character grid (a cell is 8 pixels wide and 19.2 high, so those
// rise 2.4 pixels a pixel): A (40, 40), B (240, 40), C (40, 280),
// D (140, 280) in the drawing area; A to B 7, A to C 3, A to D 5, D to B 9;
// node weights 1 to 4.
std::unique_ptr<TGraph> Diagonals() {
  auto graph = CreateGraph();
  graph->NodeCount = 4;
  graph->Directed = 1;
  EnsureBlock(graph->Adjacency);
  EnsureBlock(graph->EdgeWeights);
  EnsureBlock(graph->NodeWeights);
  EnsureBlock(graph->NodeX);
  EnsureBlock(graph->NodeY);
  const int xs[] = {40, 240, 40, 140}, ys[] = {40, 40, 280, 280};
  for (int i = 1; i <= 4; ++i) {
    (*graph->NodeX)[i] = static_cast<int16_t>(xs[i - 1]);
    (*graph->NodeY)[i] = static_cast<int16_t>(ys[i - 1]);
    (*graph->NodeWeights)[i] = static_cast<int16_t>(i);
  }
  for (const auto& [from, to, weight] : {std::tuple{1, 2, 7}, {1, 3, 3}, {1, 4, 5}, {4, 2, 9}}) {
    graph->Adjacency->At(from, to) = 1;
    graph->EdgeWeights->At(from, to) = static_cast<int16_t>(weight);
  }
  return graph;
}

std::unique_ptr<TFrameEncoder> CLocaleBlocks() {
  return std::make_unique<TBlocksEncoder>(
      TBlocksOptions{TColourMode::Colour16, TBlockGlyphs::Quadrants, TGlyphSet::ForCharset("ANSI_X3.4-1968")});
}

// What the terminal shows after every byte sent so far.
struct TShown {
  explicit TShown(const std::string& bytes) : Bytes(bytes) { Screen.Feed(bytes); }
  std::string Bytes;
  TVtScreen Screen{80, 25, TVtText::Latin1};

  char32_t At(int x, int y) const { return Screen.At(x, y).Char; }
  std::string Cells(int y, int x, int count) const {
    std::string text;
    for (int i = x; i < x + count; ++i) AppendUtf8(text, At(i, y));
    return text;
  }
  // The character at a cell or at one of its four neighbours: a line one
  // character thick stands in one of them.
  bool Near(int x, int y, char32_t glyph) const {
    for (const auto& [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}})
      if (At(x + dx, y + dy) == glyph) return true;
    return false;
  }
};

void ExpectSevenBitAndReadable(const TShown& shown) {
  EXPECT_TRUE(std::all_of(shown.Bytes.begin(), shown.Bytes.end(),
                          [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
      << "a byte above 0x7F";
  EXPECT_TRUE(shown.Screen.Errors().empty()) << shown.Screen.Errors().front();
  EXPECT_FALSE(shown.Screen.LineDrawing()) << "G0 left in the line-drawing set";
}

// Cells are columns (x + 4) / 8 and rows (y + 4) * 25 / 480 of the texts'
// top-left pixels; lines are looked for away from their middles, above
// the editor's number box.
void ExpectTheGraph(const TShown& shown) {
  EXPECT_EQ(shown.At(25, 1), U'A');
  EXPECT_EQ(shown.At(50, 1), U'B');
  EXPECT_EQ(shown.At(25, 14), U'C');
  EXPECT_EQ(shown.At(38, 14), U'D');
  EXPECT_EQ(shown.At(27, 2), U'1');  // node weights
  EXPECT_EQ(shown.At(52, 2), U'2');
  EXPECT_EQ(shown.At(27, 15), U'3');
  EXPECT_EQ(shown.At(40, 15), U'4');
  EXPECT_EQ(shown.At(39, 1), U'7');  // edge weights
  EXPECT_EQ(shown.At(26, 8), U'3');
  EXPECT_EQ(shown.At(33, 8), U'5');
  EXPECT_EQ(shown.At(45, 8), U'9');
  EXPECT_EQ(shown.At(26, 2), U'◆');  // the node squares
  EXPECT_EQ(shown.At(39, 14), U'◆');
  EXPECT_EQ(shown.Cells(2, 30, 5), "─────") << "A to B, across";
  EXPECT_EQ(shown.At(26, 5), U'│') << "A to C, down";
  EXPECT_EQ(shown.At(26, 11), U'│');
  EXPECT_TRUE(shown.Near(30, 5, U'\\')) << "A to D, falling";
  EXPECT_TRUE(shown.Near(31, 7, U'\\'));
  EXPECT_TRUE(shown.Near(46, 7, U'/')) << "D to B, rising";
  EXPECT_TRUE(shown.Near(48, 5, U'/'));
}

TEST(ScreensInTheCLocale, ViewShowsTheGraphInCharacters) {
  auto graph = Diagonals();
  TScriptedScreen screen(true, CLocaleBlocks());
  std::unique_ptr<TShown> shown;
  screen.BeforeRead = [&](int) { shown = std::make_unique<TShown>(screen.Memory.AllBytes()); };
  {
    TScriptedGraphics graphics(screen);
    ASSERT_TRUE(ViewGraph(*graph));
  }
  ASSERT_TRUE(shown);
  ExpectSevenBitAndReadable(*shown);
  ExpectTheGraph(*shown);
  EXPECT_EQ(shown->Screen.At(30, 2).Fore, 36) << "cyan edges";
  EXPECT_EQ(shown->Screen.At(25, 1).Fore, 37) << "light grey letters";
  ExpectSevenBitAndReadable(TShown(screen.Memory.AllBytes()));
}

// The editor with its panel, the cursor moved off node B and the box
// asking for edge A to B's weight.
TEST(ScreensInTheCLocale, EditShowsThePanelTheCursorAndTheNumberBox) {
  auto graph = Diagonals();
  TScriptedScreen screen(true, CLocaleBlocks());
  screen.Keys({'s', kbTab, kbPgDn, kbPgDn, 'e', '4', kbEnter, kbEsc});
  constexpr int ReadOfE = 4;  // s, Tab and the two PgDn before it, a read each
  std::unique_ptr<TShown> cursor, asking;
  screen.BeforeRead = [&](int reads) {
    auto shown = std::make_unique<TShown>(screen.Memory.AllBytes());
    if (reads == ReadOfE) cursor = std::move(shown);
    else if (!asking && shown->Cells(11, 44, 14) == "Weight of A>B:") asking = std::move(shown);
  };
  ASSERT_TRUE(RunEditor(*graph, screen));
  // The cursor, 40 pixels below B, while the editor waits for a key.
  ASSERT_TRUE(cursor);
  ExpectSevenBitAndReadable(*cursor);
  EXPECT_EQ(cursor->At(51, 4), U'X');
  EXPECT_EQ(cursor->Screen.At(51, 4).Fore, 97);
  ASSERT_TRUE(asking) << "the number box with its prompt";
  const TShown& shown = *asking;
  ExpectSevenBitAndReadable(shown);
  ExpectTheGraph(shown);
  // The panel's outline and the frame beside it; the number box (edge A to
  // D meets its top left corner) and the weight in it.
  struct TCellAt {
    int X, Y;
    char32_t Glyph;
  };
  for (const TCellAt& cell : {TCellAt{0, 0, U'┌'}, {21, 0, U'┬'}, {79, 0, U'┐'}, {0, 12, U'│'},
                              {21, 12, U'│'}, {79, 12, U'│'}, {0, 24, U'└'}, {21, 24, U'┴'},
                              {79, 24, U'┘'}, {38, 11, U'─'}, {65, 11, U'┐'}, {35, 12, U'│'},
                              {50, 12, U'7'}, {35, 13, U'└'}, {65, 13, U'┘'}})
    EXPECT_EQ(shown.At(cell.X, cell.Y), cell.Glyph) << cell.X << ", " << cell.Y;
  // The panel's lines, each on a row of its own, and the prompt with the
  // C locale's > for its ».
  for (const auto& [row, column, line] :
       {std::tuple{2, 1, " Keys of the editor "}, {3, 1, "===================="},
        {4, 1, "    GRAPH EDITOR    "}, {7, 1, " - Ctrl < >, PgUp/Dn"}, {11, 44, "Weight of A>B:"}})
    EXPECT_EQ(shown.Cells(row, column, static_cast<int>(std::string_view(line).size())), line);
  EXPECT_EQ(graph->EdgeWeights->At(1, 2), 74) << "the 4 typed after the 7";
  ExpectSevenBitAndReadable(TShown(screen.Memory.AllBytes()));
}

// The cheapest path from A to B is the edge between them, in magenta.
TEST(ScreensInTheCLocale, ShowDrawsThePathInCharacters) {
  auto graph = Diagonals();
  TScriptedScreen screen(true, CLocaleBlocks());
  std::unique_ptr<TShown> shown;
  screen.BeforeRead = [&](int) { shown = std::make_unique<TShown>(screen.Memory.AllBytes()); };
  TShowOptions options{{1, 'A'}, {1, 'B'}, ShowPath};
  {
    TScriptedGraphics graphics(screen);
    ASSERT_EQ(ShowResults(*graph, options, [](TShowOptions&) { return true; }), TShowOutcome::Shown);
  }
  ASSERT_TRUE(shown);
  ExpectSevenBitAndReadable(*shown);
  ExpectTheGraph(*shown);
  EXPECT_EQ(shown->Screen.At(30, 2).Fore, 35) << "the path in magenta";
  EXPECT_EQ(shown->Screen.At(26, 5).Fore, 36) << "the rest in cyan";
}

}  // namespace
