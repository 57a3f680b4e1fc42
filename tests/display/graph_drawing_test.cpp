#include "display/graph_drawing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bgi/graphics.h"
#include "test_support/letter_graph.h"

namespace {

// Screen pixels of the drawing area's point (x, y).
constexpr int AreaX(int x) { return DrawAreaLeft + x; }
constexpr int AreaY(int y) { return DrawAreaTop + y; }

struct TMark {
  int From, To;
};
struct TPixel {
  int X, Y;  // on the screen
  int Colour;
};
struct TText {
  int X, Y;  // on the screen
  const char* Text;
  int Colour;
};

struct TDrawCase {
  const char* Name;
  TLetterGraph Graph;
  int Current, Start;
  std::vector<TMark> Marks;
  std::vector<TPixel> Lit;       // pixels of exactly this colour
  std::vector<TText> Texts;      // texts drawn, where and in which colour
  std::vector<TPixel> Unlit;     // pixels left as they were (black, or the white fill)
};

void PrintTo(const TDrawCase& c, std::ostream* os) { *os << c.Name; }

class DrawGraphCase : public testing::TestWithParam<TDrawCase> {
 protected:
  void SetUp() override {
    int driver = VGA, mode = VGAHi;
    InitGraph(driver, mode, "");
    // InitGraph reports failure through `driver` as a negative number; stopping here keeps the
    // fill below from running without a screen.
    ASSERT_GE(driver, 0);
    // White everywhere first: what the drawing clears shows, and what lies
    // outside its area stays white.
    GraphicsFrame().Fill({0, 0, ScreenWidth - 1, ScreenHeight - 1}, 15);
  }
  void TearDown() override { CloseGraph(); }
};

TEST_P(DrawGraphCase, LightsThesePixelsAndWritesTheseTexts) {
  const TDrawCase& c = GetParam();
  auto graph = MakeLetterGraph(c.Graph);
  TNodeMatrix marks;
  for (const TMark& m : c.Marks) marks.At(m.From, m.To) = 1;
  DrawGraph(*graph, c.Current, c.Start, c.Marks.empty() ? nullptr : &marks);
  const TFrameBuffer& frame = GraphicsFrame();
  for (const TPixel& p : c.Lit)
    EXPECT_EQ(frame.At(p.X, p.Y), p.Colour) << "lit pixel " << p.X << "," << p.Y;
  for (const TPixel& p : c.Unlit)
    EXPECT_EQ(frame.At(p.X, p.Y), p.Colour) << "unlit pixel " << p.X << "," << p.Y;
  std::vector<TTextMark> expected, drawn;
  for (const TText& t : c.Texts)
    expected.push_back({{t.X, t.Y}, t.Text, static_cast<uint8_t>(t.Colour)});
  // Where each text shows and in which colour; what it was placed by is
  // the next test's.
  for (const TTextMark& text : frame.Texts()) drawn.push_back({text.At, text.Text, text.Colour});
  EXPECT_EQ(drawn, expected);
}

// A, B side by side 200 pixels apart; their middle is (200, 100) in the area.
const TAreaPoint A = {100, 100}, B = {300, 100};
// The letters' places: 12 pixels up and left of each square's centre.
const TText LetterA = {AreaX(88), AreaY(88), "A", 7};
const TText LetterB = {AreaX(288), AreaY(88), "B", 7};
// Arrowhead wing ends 10 pixels from the middle at 144 degrees each side of
// the edge: pointing right they end at (192, 94) and (192, 106); pointing
// left at (208, 94) and (208, 106).
const TPixel RightWings[] = {{AreaX(192), AreaY(94), 3}, {AreaX(192), AreaY(106), 3}};
const TPixel LeftWings[] = {{AreaX(208), AreaY(94), 3}, {AreaX(208), AreaY(106), 3}};

const TDrawCase Cases[] = {
    {"OppositeEdgesShareOneLineWithTwoArrowheadsAndWeightsAboveAndBelow",
     {.Nodes = 2, .Directed = true, .Edges = "AB5 BA7", .EdgeWeights = true, .Positions = {A, B}},
     0, 0, {},
     {{AreaX(150), AreaY(100), 3}, RightWings[0], RightWings[1], LeftWings[0], LeftWings[1],
      {AreaX(100), AreaY(100), 7}, {AreaX(98), AreaY(98), 7}, {AreaX(102), AreaY(102), 7}},
     // "5" (A to B) 12 above the middle, "7" (B to A) 4 below, centred on it.
     {{AreaX(196), AreaY(88), "5", 3}, {AreaX(196), AreaY(104), "7", 3}, LetterA, LetterB},
     {{AreaX(97), AreaY(97), 0}, {AreaX(103), AreaY(103), 0}}},
    {"OnlyBToAPointsLeftWithItsWeightBelow",
     {.Nodes = 2, .Directed = true, .Edges = "BA9", .EdgeWeights = true, .Positions = {A, B}},
     0, 0, {},
     {LeftWings[0], LeftWings[1]},
     {{AreaX(196), AreaY(104), "9", 3}, LetterA, LetterB},
     {{RightWings[0].X, RightWings[0].Y, 0}, {RightWings[1].X, RightWings[1].Y, 0}}},
    {"VerticalEdgeToTheLowerNodePointsDown",
     {.Nodes = 2, .Directed = true, .Edges = "AB", .Positions = {{100, 100}, {100, 300}}},
     0, 0, {},
     {{AreaX(94), AreaY(192), 3}, {AreaX(106), AreaY(192), 3}, {AreaX(100), AreaY(150), 3}},
     {{AreaX(88), AreaY(88), "A", 7}, {AreaX(88), AreaY(288), "B", 7}},
     {{AreaX(94), AreaY(208), 0}, {AreaX(106), AreaY(208), 0}}},
    {"VerticalEdgeToTheUpperNodePointsUp",
     {.Nodes = 2, .Directed = true, .Edges = "AB", .Positions = {{100, 300}, {100, 100}}},
     0, 0, {},
     {{AreaX(94), AreaY(208), 3}, {AreaX(106), AreaY(208), 3}},
     {{AreaX(88), AreaY(288), "A", 7}, {AreaX(88), AreaY(88), "B", 7}},
     {{AreaX(94), AreaY(192), 0}, {AreaX(106), AreaY(192), 0}}},
    {"UndirectedWeightSitsFourBelowTheMiddleWithoutArrowheads",
     {.Nodes = 2, .Edges = "AB42", .EdgeWeights = true, .Positions = {A, B}},
     0, 0, {},
     {{AreaX(150), AreaY(100), 3}},
     {{AreaX(192), AreaY(104), "42", 3}, LetterA, LetterB},
     {{RightWings[0].X, RightWings[0].Y, 0}, {LeftWings[0].X, LeftWings[0].Y, 0}}},
    {"CurrentIsRedStartMagentaAndTheEdgeBetweenRed",
     {.Nodes = 3, .Directed = true, .Edges = "AB", .Positions = {A, B, {100, 300}}},
     2, 1, {},
     // The red edge's arrowhead is red too.
     {{AreaX(150), AreaY(100), 4}, {RightWings[0].X, RightWings[0].Y, 4}, {AreaX(300), AreaY(100), 4},
      {AreaX(100), AreaY(100), 5}, {AreaX(100), AreaY(300), 7}},
     {LetterA, LetterB, {AreaX(88), AreaY(288), "C", 7}, {AreaX(288), AreaY(88), "B", 4},
      {AreaX(88), AreaY(88), "A", 5}},
     {}},
    {"ANodeBothCurrentAndStartIsMagentaAndNoEdgeIsRed",
     {.Nodes = 2, .Directed = true, .Edges = "AB", .Positions = {A, B}},
     1, 1, {},
     {{AreaX(150), AreaY(100), 3}, {AreaX(100), AreaY(100), 5}, {AreaX(300), AreaY(100), 7}},
     {LetterA, LetterB, {AreaX(88), AreaY(88), "A", 4}, {AreaX(88), AreaY(88), "A", 5}}, {}},
    {"MarkedEdgesAreMagentaOverTheOrdinaryOnes",
     {.Nodes = 3, .Edges = "AB AC", .Positions = {A, B, {100, 300}}},
     0, 0, {{1, 2}},
     {{AreaX(150), AreaY(100), 5}, {AreaX(100), AreaY(200), 3}},
     {LetterA, LetterB, {AreaX(88), AreaY(288), "C", 7}}, {}},
    {"AnEmptyGraphClearsOnlyTheDrawingArea",
     {.Nodes = 0},
     0, 0, {},
     {{DrawAreaLeft, DrawAreaTop, 0}, {DrawAreaRight, DrawAreaBottom, 0}, {400, 240, 0}},
     {},
     {{DrawAreaLeft - 1, DrawAreaTop, 15}, {DrawAreaRight + 1, DrawAreaBottom, 15},
      {DrawAreaLeft, DrawAreaTop - 1, 15}, {DrawAreaRight, DrawAreaBottom + 1, 15}}},
    {"NothingIsDrawnOutsideTheArea",
     {.Nodes = 2, .Positions = {{460, 471}, {0, 0}}},
     0, 0, {},
     {{DrawAreaRight, DrawAreaBottom, 7}, {DrawAreaLeft, DrawAreaTop, 7}},
     {{AreaX(448), AreaY(459), "A", 7}},
     {{DrawAreaRight + 1, DrawAreaBottom, 15}, {DrawAreaRight, DrawAreaBottom + 1, 15},
      {DrawAreaLeft - 1, DrawAreaTop, 15}, {DrawAreaLeft, DrawAreaTop - 1, 15}}},
};

// GoogleTest needs names that are unique and made of letters and digits, so each case's Name must
// keep to that.
INSTANTIATE_TEST_SUITE_P(Graphs, DrawGraphCase, testing::ValuesIn(Cases),
                         [](const auto& testCase) { return std::string(testCase.param.Name); });

// A presenter that draws the texts at another scale keeps each one's
// justification point: an edge's weight is centred over its middle, a
// node's letter and weight are placed by their top left.
TEST(DrawGraph, EdgeWeightsAreCentredAndNodeTextsPlacedByTheirTopLeft) {
  int driver = VGA, mode = VGAHi;
  InitGraph(driver, mode, "");
  auto graph = MakeLetterGraph({.Nodes = 2, .Edges = "AB7", .EdgeWeights = true, .NodeWeights = {3, 4},
                                .Positions = {A, B}});
  DrawGraph(*graph, 0, 0, nullptr);
  for (const TTextMark& text : GraphicsFrame().Texts()) {
    const bool weightOfTheEdge = text.Text == "7";
    EXPECT_EQ(text.AnchorX, weightOfTheEdge ? TTextAnchor::Middle : TTextAnchor::Start) << text.Text;
    EXPECT_EQ(text.AnchorY, TTextAnchor::Start) << text.Text;
  }
  EXPECT_EQ(GraphicsFrame().Texts().size(), 5u) << "the weight, two letters, two node weights";
  CloseGraph();
}

TEST(DrawGraph, LeavesTheJustificationAndFillStyleAsTheyWere) {
  int driver = VGA, mode = VGAHi;
  InitGraph(driver, mode, "");
  // These settings differ from the usual left, top and solid ones, so a DrawGraph that changed
  // them, or put back defaults instead of the caller's values, would be noticed.
  SetTextJustify(RightText, BottomText);
  SetFillStyle(EmptyFill, 9);
  auto graph = CreateGraph();
  graph->NodeCount = 1;
  // The node needs a position before drawing, and PlaceOnCircle supplies it in place of the
  // coordinates Build would copy.
  PlaceOnCircle(*graph);
  DrawGraph(*graph, 1, 0, nullptr);
  EXPECT_EQ(GetTextSettings().Horiz, RightText);
  EXPECT_EQ(GetTextSettings().Vert, BottomText);
  EXPECT_EQ(GetFillSettings(), (TFillSettings{EmptyFill, 9}));
  CloseGraph();
}

TEST(DrawGraph, AFileGraphWithoutAdjacencyDrawsItsNodesAlone) {
  int driver = VGA, mode = VGAHi;
  InitGraph(driver, mode, "");
  // EnsureBlock is not called for the adjacency here, unlike in Build, so DrawGraph must cope
  // without that block.
  auto graph = CreateGraph();
  graph->NodeCount = 2;
  PlaceOnCircle(*graph);
  DrawGraph(*graph, 2, 1, nullptr);
  // Node 2 at (441, 235), node 1 at (19, 235): the line between stays dark.
  EXPECT_EQ(GraphicsFrame().At(AreaX(441), AreaY(235)), 4);
  EXPECT_EQ(GraphicsFrame().At(AreaX(19), AreaY(235)), 5);
  // x = 230 is halfway between 19 and 441, where an edge joining the two nodes would pass.
  EXPECT_EQ(GraphicsFrame().At(AreaX(230), AreaY(235)), 0);
  CloseGraph();
}

}  // namespace
