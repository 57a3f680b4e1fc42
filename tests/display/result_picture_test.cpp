// The further analyses' results drawn onto the graph, from results made by
// hand: what each marks, colours and labels differs from the plain picture
// at the pixels and texts that show it, and the weights that labels stand
// in place of are left out; the legend stands at the left.
#include "display/result_picture.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <ostream>
#include <set>
#include <vector>

#include "bgi/graphics.h"
#include "display/further_results.h"
#include "present/blocks_encoder.h"
#include "test_support/lent_screen.h"
#include "test_support/letter_graph.h"
#include "test_support/test_names.h"

namespace {

constexpr int Edge = EdgeColour, Mark = MarkColour, Node = NodeColour;
constexpr int Yellow = 14, LightRed = 12, LightGreen = 10;

// Screen pixels of the drawing area's point (x, y), and of the legend's
// line k.
constexpr TPixelPoint Area(int x, int y) { return ScreenPixelOf({x, y}); }
constexpr TPixelPoint Legend(int k) { return {LegendLeft, LegendTop + k * LegendLineHeight}; }

// A (100, 100), B (300, 100), C (300, 300), D (100, 300); the edges'
// middles are (200, 100), (300, 200), (200, 300) and (100, 200).
const std::vector<TAreaPoint> Square = {{100, 100}, {300, 100}, {300, 300}, {100, 300}};
// A (100, 100), B (300, 100), C (200, 300): middles (200, 100), (250, 200)
// and (150, 200).
const std::vector<TAreaPoint> Triangle = {{100, 100}, {300, 100}, {200, 300}};
// A (100, 100), B (300, 100), C (300, 300): middles (200, 100), (300, 200)
// and, from A to C, (200, 200).
const std::vector<TAreaPoint> Corner = {{100, 100}, {300, 100}, {300, 300}};

struct TPixel {
  TAreaPoint At;
  int Colour;
};
struct TText {
  TPixelPoint At;  // its top-left pixel on the screen
  const char* Text;
  int Colour;
};

struct TPictureCase {
  const char* Name;
  TLetterGraph Graph;
  std::function<TResultPicture(const TGraph&)> Picture;
  std::vector<TPixel> Changed;  // this colour here, another in the plain picture
  std::vector<TPixel> Kept;     // this colour here, as in the plain picture
  std::vector<TText> Texts;     // drawn here, in this colour
  std::vector<const char*> Absent;  // texts drawn nowhere (weights left out)
};

void PrintTo(const TPictureCase& c, std::ostream* os) { *os << c.Name; }

class GraphicsScreen : public testing::Test {
 protected:
  void SetUp() override {
    int driver = VGA, mode = VGAHi;
    InitGraph(driver, mode, "");
    ASSERT_GE(driver, 0);
  }
  void TearDown() override { CloseGraph(); }
};

class ResultPicture : public GraphicsScreen, public testing::WithParamInterface<TPictureCase> {};

TEST_P(ResultPicture, ShowsTheResultWhereThePlainPictureShowsTheGraph) {
  const TPictureCase& c = GetParam();
  auto graph = MakeLetterGraph(c.Graph);
  DrawGraph(*graph, 0, 0, nullptr);
  std::vector<int> plain;
  for (const TPixel& p : c.Changed) plain.push_back(GraphicsFrame().At(Area(p.At.X, p.At.Y).X, Area(p.At.X, p.At.Y).Y));
  DrawResultPicture(*graph, c.Picture(*graph));
  const TFrameBuffer& frame = GraphicsFrame();
  const auto at = [&frame](TAreaPoint p) { return frame.At(Area(p.X, p.Y).X, Area(p.X, p.Y).Y); };
  for (size_t i = 0; i < c.Changed.size(); ++i) {
    const TPixel& p = c.Changed[i];
    EXPECT_EQ(at(p.At), p.Colour) << "pixel " << p.At.X << "," << p.At.Y;
    EXPECT_NE(plain[i], p.Colour) << "pixel " << p.At.X << "," << p.At.Y << " of the plain picture";
  }
  for (const TPixel& p : c.Kept) EXPECT_EQ(at(p.At), p.Colour) << "pixel " << p.At.X << "," << p.At.Y;
  for (const TText& t : c.Texts)
    EXPECT_EQ(TextColourAt(frame, t.At, t.Text), t.Colour) << t.Text << " at " << t.At.X << "," << t.At.Y;
  for (const char* absent : c.Absent)
    for (const TTextMark& text : frame.Texts()) EXPECT_NE(text.Text, absent) << "at " << text.At.X << "," << text.At.Y;
}

TResultPicture EulerCircuitOfTheSquare(const TGraph& graph) {
  return WalkPicture(graph, {1, 2, 3, 4, 1}, "Euler circuit");
}

TResultPicture HamiltonianPathAToC(const TGraph& graph) {
  return WalkPicture(graph, {1, 2, 3}, "Hamiltonian path", "(there is no cycle)");
}

TResultPicture WalkThroughTheLoop(const TGraph& graph) { return WalkPicture(graph, {1, 2, 2, 3}, "Euler path"); }

TResultPicture SidesACAndBD(const TGraph& graph) {
  TBipartite sides;
  sides.Sides = {NodeBit(1) | NodeBit(3), NodeBit(2) | NodeBit(4)};
  return BipartitePicture(graph, sides);
}

TResultPicture OddTriangle(const TGraph& graph) {
  TBipartite odd;
  odd.Bipartite = false;
  odd.OddCycle = {1, 2, 3, 1};
  return BipartitePicture(graph, odd);
}

TResultPicture ThreeColours(const TGraph& graph) {
  TColoring coloring;
  coloring.ChromaticNumber = 3;
  coloring.ColorOf[1] = 1;
  coloring.ColorOf[2] = 2;
  coloring.ColorOf[3] = 3;
  return ColoringPicture(graph, coloring);
}

// The triangle A B C with D hung on C: C cuts, C-D is the bridge.
TResultPicture CutAtC(const TGraph& graph) {
  TCuts cuts;
  cuts.ArticulationPoints = NodeBit(3);
  cuts.Bridges = {{3, 4}};
  cuts.Blocks = {NodeBit(1) | NodeBit(2) | NodeBit(3), NodeBit(3) | NodeBit(4)};
  return CutsPicture(graph, cuts);
}

// From A to C: 3 through B, 2 straight; B-C and A-C are the cut.
TResultPicture DirectedFlow(const TGraph& graph) {
  TMaxFlow flow;
  flow.From = 1;
  flow.To = 3;
  flow.Value = 5;
  flow.Flow[1][2] = 3;
  flow.Flow[2][3] = 3;
  flow.Flow[1][3] = 2;
  flow.SourceSide = NodeBit(1) | NodeBit(2);
  flow.MinCut = {{2, 3}, {1, 3}};
  return FlowPicture(graph, flow);
}

// From C to A along C-B-A, 4 of B-C's 9 and all of A-B's 4.
TResultPicture UndirectedFlow(const TGraph& graph) {
  TMaxFlow flow;
  flow.From = 3;
  flow.To = 1;
  flow.Value = 4;
  flow.Flow[3][2] = 4;
  flow.Flow[2][1] = 4;
  flow.SourceSide = NodeBit(2) | NodeBit(3);
  flow.MinCut = {{2, 1}};
  return FlowPicture(graph, flow);
}

TResultPicture MatchingABAndCD(const TGraph& graph) {
  TMatching matching;
  matching.Edges = {{1, 2}, {3, 4}};
  matching.Weight = 2;
  return MatchingPicture(graph, matching);
}

TResultPicture CliqueABC(const TGraph& graph) {
  TCliques cliques;
  cliques.Clique = NodeBit(1) | NodeBit(2) | NodeBit(3);
  return CliquePicture(graph, cliques);
}

const TPictureCase PictureCases[] = {
    {"EulerCircuitNumbersItsEdgesInWalkOrderInPlaceOfTheWeights",
     {.Nodes = 4, .Edges = "AB7 BC8 CD9 DA6", .EdgeWeights = true, .Positions = Square},
     EulerCircuitOfTheSquare,
     {{{200, 100}, Mark}, {{300, 200}, Mark}, {{200, 300}, Mark}, {{100, 200}, Mark}, {{100, 100}, Mark}},
     {{{300, 100}, Node}},
     {{Area(196, 104), "1", Mark}, {Area(296, 204), "2", Mark}, {Area(196, 304), "3", Mark},
      {Area(96, 204), "4", Mark}, {Legend(0), "Euler circuit", Mark}, {Legend(1), "from A", Mark},
      {Legend(2), "4 edges, numbered", Mark}, {Legend(4), "ABCDA", Mark}},
     {"7", "8", "9", "6"}},
    // The way from A to B is numbered above the edge, where its weight
    // would stand; B to A keeps its cyan arrowhead (wing at x 208).
    {"DirectedWalkNumbersEachWayWhereItsWeightStands",
     {.Nodes = 3, .Directed = true, .Edges = "AB BA BC", .Positions = Corner},
     HamiltonianPathAToC,
     {{{192, 94}, Mark}, {{300, 200}, Mark}, {{100, 100}, Mark}},
     {{{208, 94}, Edge}, {{300, 300}, Node}},
     {{Area(196, 88), "1", Mark}, {Area(296, 188), "2", Mark}, {Legend(0), "Hamiltonian path", Mark},
      {Legend(1), "(there is no cycle)", Mark}, {Legend(2), "from A to C", Mark}},
     {}},
    {"ALoopsStepStandsRightOfItsNodesLetter",
     {.Nodes = 3, .Edges = "AB BB BC", .Positions = Corner},
     WalkThroughTheLoop,
     {{{200, 100}, Mark}, {{300, 200}, Mark}},
     {},
     {{Area(196, 104), "1", Mark}, {Area(304, 88), "2", Mark}, {Area(296, 204), "3", Mark},
      {Legend(2), "3 edges, numbered", Mark}},
     {}},
    {"BipartiteSidesInTwoColours",
     {.Nodes = 4, .Edges = "AB BC CD DA", .Positions = Square},
     SidesACAndBD,
     {{{100, 100}, Yellow}, {{300, 300}, Yellow}, {{300, 100}, LightRed}, {{100, 300}, LightRed}},
     {{{200, 100}, Edge}},
     {{Area(88, 88), "A", Yellow}, {Area(288, 88), "B", LightRed}, {Legend(0), "Bipartite", Node},
      {Legend(1), "side 1: A C", Yellow}, {Legend(2), "side 2: B D", LightRed}},
     {}},
    {"AnOddCycleInMagenta",
     {.Nodes = 3, .Edges = "AB BC CA", .Positions = Triangle},
     OddTriangle,
     {{{200, 100}, Mark}, {{250, 200}, Mark}, {{150, 200}, Mark}, {{100, 100}, Mark}, {{300, 100}, Mark},
      {{200, 300}, Mark}},
     {},
     {{Legend(0), "Not bipartite", Node}, {Legend(1), "odd cycle:", Mark}, {Legend(2), "ABCA", Mark}},
     {}},
    // Each node's colour number stands where its weight would.
    {"ColouringColoursEachClassAndNumbersItsNodes",
     {.Nodes = 3, .Edges = "AB BC CA", .NodeWeights = {7, 8, 9}, .Positions = Triangle},
     ThreeColours,
     {{{100, 100}, Yellow}, {{300, 100}, LightRed}, {{200, 300}, LightGreen}},
     {{{200, 100}, Edge}},
     {{Area(104, 104), "1", Yellow}, {Area(304, 104), "2", LightRed}, {Area(204, 304), "3", LightGreen},
      {Area(188, 288), "C", LightGreen}, {Legend(0), "Colouring", Node}, {Legend(1), "3 colours", Node},
      {Legend(2), "1: A", Yellow}, {Legend(3), "2: B", LightRed}, {Legend(4), "3: C", LightGreen}},
     {"7", "8", "9"}},
    {"CutNodesAndBridgesInMagenta",
     {.Nodes = 4, .Edges = "AB BC CA CD", .Positions = {{100, 100}, {300, 100}, {200, 300}, {400, 300}}},
     CutAtC,
     {{{200, 300}, Mark}, {{300, 300}, Mark}},
     {{{100, 100}, Node}, {{400, 300}, Node}, {{200, 100}, Edge}, {{250, 200}, Edge}},
     {{Legend(0), "Cut nodes:", Mark}, {Legend(1), "C", Mark}, {Legend(2), "Bridges:", Mark},
      {Legend(3), "CD", Mark}, {Legend(4), "Blocks:", Node}, {Legend(5), "ABC CD", Node}},
     {}},
    // "3/5" is 24 pixels wide, centred on the middle: it starts 12 before.
    {"DirectedFlowLabelsEachEdgeFlowOverCapacityAndMarksTheCut",
     {.Nodes = 3, .Directed = true, .Edges = "AB5 BC3 AC2", .EdgeWeights = true, .Positions = Corner},
     DirectedFlow,
     {{{300, 200}, Mark}, {{200, 200}, Mark}, {{100, 100}, LightGreen}, {{300, 300}, LightRed}},
     {{{200, 100}, Edge}, {{300, 100}, Node}},
     {{Area(188, 88), "3/5", Yellow}, {Area(288, 188), "3/3", Mark}, {Area(188, 188), "2/2", Mark},
      {Legend(0), "Maximum flow", Node}, {Legend(1), "from A", LightGreen}, {Legend(2), "to C", LightRed},
      {Legend(3), "value 5", Node}, {Legend(4), "flow/capacity", Yellow}, {Legend(5), "minimum cut:", Mark},
      {Legend(6), "BC AC", Mark}},
     {"5", "3", "2"}},
    {"UndirectedFlowIsLabelledBelowTheEdge",
     {.Nodes = 3, .Edges = "AB4 BC9", .EdgeWeights = true, .Positions = Corner},
     UndirectedFlow,
     {{{200, 100}, Mark}, {{300, 300}, LightGreen}, {{100, 100}, LightRed}},
     {{{300, 100}, Node}},
     {{Area(188, 104), "4/4", Mark}, {Area(288, 204), "4/9", Yellow}, {Legend(1), "from C", LightGreen},
      {Legend(2), "to A", LightRed}, {Legend(6), "BA", Mark}},
     {"4", "9"}},
    {"MatchingMarksItsEdges",
     {.Nodes = 4, .Edges = "AB BC CD DA", .Positions = Square},
     MatchingABAndCD,
     {{{200, 100}, Mark}, {{200, 300}, Mark}},
     {{{300, 200}, Edge}, {{100, 200}, Edge}, {{100, 100}, Node}},
     {{Legend(0), "Maximum matching", Node}, {Legend(1), "2 edges", Mark}, {Legend(2), "AB CD", Mark}},
     {}},
    {"CliqueMarksItsNodesAndEdges",
     {.Nodes = 4, .Edges = "AB BC CD DA AC", .Positions = Square},
     CliqueABC,
     {{{100, 100}, Mark}, {{300, 100}, Mark}, {{300, 300}, Mark}, {{200, 100}, Mark}, {{300, 200}, Mark},
      {{200, 200}, Mark}},
     {{{100, 300}, Node}, {{200, 300}, Edge}, {{100, 200}, Edge}},
     {{Legend(0), "Largest clique", Node}, {Legend(1), "3 nodes:", Mark}, {Legend(2), "A B C", Mark}},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ResultPicture, testing::ValuesIn(PictureCases), TPrintedName());

// An undirected edge's flow shows its way by an arrowhead at the middle:
// B to A points left, C up to B points up.
TEST_F(GraphicsScreen, UndirectedFlowShowsItsWayByArrowheads) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Edges = "AB4 BC9", .EdgeWeights = true, .Positions = Corner});
  DrawResultPicture(*graph, UndirectedFlow(*graph));
  std::vector<TArrowMark> arrows = GraphicsFrame().Arrows();
  ASSERT_EQ(arrows.size(), 2u);
  EXPECT_EQ(arrows[0].Tip, Area(200, 100));
  EXPECT_NEAR(arrows[0].Direction, std::numbers::pi, 1e-9);
  EXPECT_EQ(arrows[0].Colour, Mark);
  EXPECT_EQ(arrows[1].Tip, Area(300, 200));
  EXPECT_NEAR(arrows[1].Direction, -std::numbers::pi / 2, 1e-9);
  EXPECT_EQ(arrows[1].Colour, Yellow);
}

// The blocks presenter shows texts as characters: the labels and the legend
// stay readable there, in their colours.
TEST_F(GraphicsScreen, LabelsAndLegendShowAsColouredCharactersInBlocks) {
  auto graph = MakeLetterGraph(
      {.Nodes = 3, .Directed = true, .Edges = "AB5 BC3 AC2", .EdgeWeights = true, .Positions = Corner});
  DrawResultPicture(*graph, DirectedFlow(*graph));
  TBlocksEncoder encoder;
  std::string out;
  const TPixelRect whole{0, 0, ScreenWidth - 1, ScreenHeight - 1};
  encoder.Encode(GraphicsFrame(), std::span(&whole, 1), TTerminalGeometry{80, 25, 8, 16}, out);
  const std::vector<TBlockCell>& cells = encoder.Cells();
  // The text in cells side by side, each in the colour (a blank has none).
  const auto shows = [&cells](std::u32string_view text, int colour) {
    for (size_t start = 0; start + text.size() <= cells.size(); ++start) {
      bool all = true;
      for (size_t i = 0; i < text.size() && all; ++i)
        all = cells[start + i].Glyph == text[i] && (text[i] == U' ' || cells[start + i].Fore == colour);
      if (all) return true;
    }
    return false;
  };
  EXPECT_TRUE(shows(U"3/5", Yellow));
  EXPECT_TRUE(shows(U"3/3", Mark));
  EXPECT_TRUE(shows(U"2/2", Mark));
  EXPECT_TRUE(shows(U"Maximum flow", Node));
  EXPECT_TRUE(shows(U"from A", LightGreen));
  EXPECT_TRUE(shows(U"minimum cut:", Mark));
}

TEST(Legend, BreaksTextAtBlanksIntoLinesOfTheStripsWidth) {
  TResultPicture picture;
  AddLegend(picture, "odd cycle: ABCDEFGHIJKLMNOPQRSTUVWXYZA  and more", Mark);
  std::vector<std::string> lines;
  for (const TLegendLine& line : picture.Legend) {
    lines.push_back(line.Text);
    EXPECT_EQ(line.Colour, Mark);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"odd cycle:", "ABCDEFGHIJKLMNOPQRSTU", "VWXYZA and more"}));
}

TEST(Legend, AFullLegendEndsWithDotsAndTakesNoMore) {
  TResultPicture picture;
  for (int i = 0; i < 30; ++i) AddLegend(picture, "line " + std::to_string(i), Node);
  ASSERT_EQ(picture.Legend.size(), static_cast<size_t>(LegendLines));
  EXPECT_EQ(picture.Legend[LegendLines - 2].Text, "line 21");
  EXPECT_EQ(picture.Legend.back().Text, "...");
  AddLegend(picture, "", Node);
  EXPECT_EQ(picture.Legend.size(), static_cast<size_t>(LegendLines));
}

TEST(Legend, AnEmptyTextIsABlankLine) {
  TResultPicture picture;
  AddLegend(picture, "", Node);
  ASSERT_EQ(picture.Legend.size(), 1u);
  EXPECT_EQ(picture.Legend[0].Text, "");
}

TEST(ClassColours, FifteenDistinctColoursNoneBlackThenTheyRepeat) {
  std::set<int> colours;
  for (int k = 1; k <= 15; ++k) {
    EXPECT_GT(ClassColour(k), 0) << k;
    EXPECT_LT(ClassColour(k), 16) << k;
    colours.insert(ClassColour(k));
  }
  EXPECT_EQ(colours.size(), 15u);
  EXPECT_EQ(ClassColour(16), ClassColour(1));
  EXPECT_EQ(ClassColour(26), ClassColour(11));
}

}  // namespace
