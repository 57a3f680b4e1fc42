// Show more: the chosen further result drawn on the in-memory graphics
// screen until a key, as Show draws a path, and every request with nothing
// to draw answered with its reason before graphics start.
#include <gtest/gtest.h>

#include <ostream>

#include "display/graphics_mode.h"
#include "display/further_results.h"
#include "display/graph_drawing.h"
#include "test_support/lent_screen.h"
#include "test_support/letter_graph.h"
#include "test_support/test_names.h"

namespace {

constexpr TPixelPoint Area(int x, int y) { return ScreenPixelOf({x, y}); }

const std::vector<TAreaPoint> Square = {{100, 100}, {300, 100}, {300, 300}, {100, 300}};
const TLetterGraph SquareGraph = {.Nodes = 4, .Edges = "AB BC CD DA", .Positions = Square};

TResultOptions Asking(TFurtherResult what, char from = 'A', char to = 0) {
  TResultOptions options;
  options.ShowWhat = static_cast<uint16_t>(what);
  options.FlowFrom = {1, from};
  options.FlowTo = to ? TLetterField{1, to} : TLetterField{0, 'A'};
  return options;
}

class ShowFurther : public testing::Test {
 protected:
  void SetUp() override { SetGraphicsScreenOpener(LendScreen(Screen, Opened)); }
  void TearDown() override {
    CloseGraphics();
    SetGraphicsScreenOpener(nullptr);
  }
  // The dialog confirmed as it stands.
  TResultOutcome Show(TGraph& graph, TResultOptions options) {
    return ShowFurtherResult(graph, options, [](TResultOptions&) { return true; });
  }

  TMemoryPresenter Screen;
  int Opened = 0;
};

TEST_F(ShowFurther, DrawsTheResultAndTheLegendThenTakesOneKey) {
  auto graph = MakeLetterGraph(SquareGraph);
  Screen.FeedBytes("xq");
  const TResultOutcome outcome = Show(*graph, Asking(TFurtherResult::Cuts));
  ASSERT_EQ(outcome.Outcome, TShowOutcome::Shown);
  EXPECT_EQ(outcome.Reason, TNothingToShow::None);
  EXPECT_FALSE(InGraphics());
  EXPECT_TRUE(Screen.Left()) << "the picture is taken off the terminal";
  EXPECT_EQ(Screen.Frames(), 1);
  ASSERT_TRUE(Screen.KeyPressed());
  EXPECT_EQ(Screen.ReadKey(), 'q') << "one key ends the picture";
  EXPECT_EQ(TextColourAt(Screen.Shown(), {LegendLeft, LegendTop}, "Cut nodes:"), MarkColour);
  EXPECT_EQ(TextColourAt(Screen.Shown(), Area(88, 88), "A"), NodeColour) << "the graph under it";
}

TEST_F(ShowFurther, AClickEndsThePictureWhole) {
  auto graph = MakeLetterGraph(SquareGraph);
  Screen.FeedBytes("\x1b[<35;40;12M\x1b[<2;70;3M\x1b[<2;70;3mq");
  ASSERT_EQ(Show(*graph, Asking(TFurtherResult::Matching)).Outcome, TShowOutcome::Shown);
  EXPECT_EQ(Screen.ReadEvent(), TScreenEvent::OfKey({false, 'q'})) << "nothing of the click left";
}

// Node A of four on the default circle sits at (230, 446).
TEST_F(ShowFurther, AGraphWithoutPositionsIsDrawnOnTheCircleAndKeepsIt) {
  auto graph = MakeLetterGraph({.Nodes = 4, .Edges = "AB BC CD DA"});
  Screen.FeedBytes("q");
  ASSERT_EQ(Show(*graph, Asking(TFurtherResult::Euler)).Outcome, TShowOutcome::Shown);
  ASSERT_TRUE(graph->NodeX && graph->NodeY);
  EXPECT_EQ((*graph->NodeY)[1], 446);
  EXPECT_EQ(Screen.Shown().At(Area(230, 446).X, Area(230, 446).Y), MarkColour) << "A begins the circuit";
}

TEST_F(ShowFurther, ACancelledDialogDoesNothing) {
  auto graph = MakeLetterGraph({.Nodes = 4, .Edges = "AB BC CD DA"});
  TResultOptions options = Asking(TFurtherResult::Euler);
  const auto cancel = [](TResultOptions&) { return false; };
  EXPECT_EQ(ShowFurtherResult(*graph, options, cancel).Outcome, TShowOutcome::Cancelled);
  EXPECT_EQ(Opened, 0);
  EXPECT_FALSE(graph->NodeX);
}

TEST_F(ShowFurther, WithoutAGraphicsScreenItSaysSo) {
  SetGraphicsScreenOpener([]() -> std::unique_ptr<TPresenter> { return nullptr; });
  auto graph = MakeLetterGraph(SquareGraph);
  EXPECT_EQ(Show(*graph, Asking(TFurtherResult::Bipartite)).Outcome, TShowOutcome::NoGraphics);
  EXPECT_FALSE(InGraphics());
}

struct TNothingCase {
  const char* Name;
  TLetterGraph Graph;
  TResultOptions Options;
  TNothingToShow Reason;
  const char* Detail;
};

void PrintTo(const TNothingCase& c, std::ostream* os) { *os << c.Name; }

class NothingToShow : public ShowFurther, public testing::WithParamInterface<TNothingCase> {};

TEST_P(NothingToShow, IsSaidWithItsReasonBeforeGraphicsStart) {
  const TNothingCase& c = GetParam();
  auto graph = MakeLetterGraph(c.Graph);
  const auto before = MakeLetterGraph(c.Graph);
  const TResultOutcome outcome = Show(*graph, c.Options);
  EXPECT_EQ(outcome.Outcome, TShowOutcome::CannotShow);
  EXPECT_EQ(outcome.Reason, c.Reason);
  EXPECT_EQ(outcome.Detail, c.Detail);
  EXPECT_EQ(Opened, 0) << "graphics never started";
  EXPECT_FALSE(graph->NodeX) << "no positions made";
  EXPECT_EQ(graph->Adjacency->Entries, before->Adjacency->Entries);
}

const TLetterGraph FourNodes = {.Nodes = 4, .Edges = "AB BC CD DA"};

const TNothingCase NothingCases[] = {
    {"AGraphWithoutNodes", {.Nodes = 0}, Asking(TFurtherResult::Coloring), TNothingToShow::NoNodes, ""},
    {"TheFlowToALetterPastTheLastNode", FourNodes, Asking(TFurtherResult::Flow, 'A', 'E'),
     TNothingToShow::NoSuchFlowNode, ""},
    {"TheFlowFromACharacterThatIsNoLetter", FourNodes, Asking(TFurtherResult::Flow, '@', 'D'),
     TNothingToShow::NoSuchFlowNode, ""},
    {"TheFlowWithAnEmptyToField", FourNodes, Asking(TFurtherResult::Flow, 'A'), TNothingToShow::NoSuchFlowNode,
     ""},
    {"TheFlowFromANodeToItselfInEitherCase", FourNodes, Asking(TFurtherResult::Flow, 'b', 'B'),
     TNothingToShow::SameFlowNodes, ""},
    {"TheFlowOverANegativeWeight", {.Nodes = 3, .Edges = "AB2 BC-3", .EdgeWeights = true},
     Asking(TFurtherResult::Flow, 'A', 'C'), TNothingToShow::NegativeCapacity, "BC"},
    {"NoEulerWalkWithoutEdges", {.Nodes = 3}, Asking(TFurtherResult::Euler), TNothingToShow::NoEdges, ""},
    {"NoEulerWalkWithFourOddNodes", {.Nodes = 4, .Edges = "AB AC AD BC BD CD"}, Asking(TFurtherResult::Euler),
     TNothingToShow::OddDegrees, "A B C D"},
    {"NoEulerWalkWithUnbalancedNodes", {.Nodes = 3, .Directed = true, .Edges = "AB AC"},
     Asking(TFurtherResult::Euler), TNothingToShow::UnbalancedDegrees, "A B C"},
    {"NoHamiltonianWalkInAStar", {.Nodes = 4, .Edges = "AB AC AD"}, Asking(TFurtherResult::Hamiltonian),
     TNothingToShow::NoHamiltonian, ""},
    {"NoEulerWalkOverTwoPieces", {.Nodes = 6, .Edges = "AB BC CA DE EF FD"}, Asking(TFurtherResult::Euler),
     TNothingToShow::SeparatePieces, ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, NothingToShow, testing::ValuesIn(NothingCases), TPrintedName());

struct TShownCase {
  const char* Name;
  TLetterGraph Graph;
  TResultOptions Options;
  std::vector<TTextMark> Texts;  // drawn at this place, in this colour
};

void PrintTo(const TShownCase& c, std::ostream* os) { *os << c.Name; }

class ShownResult : public ShowFurther, public testing::WithParamInterface<TShownCase> {};

TEST_P(ShownResult, DrawsWhatTheAnalysisFound) {
  const TShownCase& c = GetParam();
  auto graph = MakeLetterGraph(c.Graph);
  Screen.FeedBytes("q");
  ASSERT_EQ(Show(*graph, c.Options).Outcome, TShowOutcome::Shown);
  for (const TTextMark& text : c.Texts)
    EXPECT_EQ(TextColourAt(Screen.Shown(), text.At, text.Text), text.Colour)
        << text.Text << " at " << text.At.X << "," << text.At.Y;
}

constexpr TPixelPoint Legend(int k) { return {LegendLeft, LegendTop + k * LegendLineHeight}; }

// A (100, 100), B (300, 100), C (300, 300).
const std::vector<TAreaPoint> Corner = {{100, 100}, {300, 100}, {300, 300}};

const TShownCase ShownCases[] = {
    // From A by the lowest edges: A B C D A, numbered below each edge.
    {"TheSquaresEulerCircuit", SquareGraph, Asking(TFurtherResult::Euler),
     {{Area(196, 104), "1", MarkColour}, {Area(296, 204), "2", MarkColour}, {Area(196, 304), "3", MarkColour},
      {Area(96, 204), "4", MarkColour}, {Legend(0), "Euler circuit", MarkColour}, {Legend(4), "ABCDA", MarkColour}}},
    // 3 through B, 2 straight to C; what A reaches afterwards is A and B.
    {"AFlowOverTwoWays",
     {.Nodes = 3, .Directed = true, .Edges = "AB5 BC3 AC2", .EdgeWeights = true, .Positions = Corner},
     Asking(TFurtherResult::Flow, 'a', 'C'),
     {{Area(188, 88), "3/5", 14}, {Area(288, 188), "3/3", MarkColour}, {Area(188, 188), "2/2", MarkColour},
      {Legend(3), "value 5", NodeColour}, {Legend(6), "AC BC", MarkColour}}},
    {"TheSquaresTwoSides", SquareGraph, Asking(TFurtherResult::Bipartite),
     {{Area(88, 88), "A", 14}, {Area(288, 88), "B", 12}, {Legend(1), "side 1: A C", 14},
      {Legend(2), "side 2: B D", 12}}},
    {"ATrianglesOddCycle", {.Nodes = 3, .Edges = "AB BC CA", .Positions = Corner}, Asking(TFurtherResult::Bipartite),
     {{Area(88, 88), "A", MarkColour}, {Legend(0), "Not bipartite", NodeColour}, {Legend(2), "ABCA", MarkColour}}},
    // A has colour 1, B 2, C 3; D, joined to C only, takes colour 1 again.
    {"ATriangleWithATailInThreeColours",
     {.Nodes = 4, .Edges = "AB BC CA CD", .Positions = Square},
     Asking(TFurtherResult::Coloring),
     {{Area(104, 104), "1", 14}, {Area(304, 104), "2", 12}, {Area(304, 304), "3", 10}, {Area(104, 304), "1", 14},
      {Legend(1), "3 colours", NodeColour}, {Legend(2), "1: A D", 14}}},
    // The first cycle by letters goes round the square, not over its diagonal.
    {"TheSquaresHamiltonianCycle", {.Nodes = 4, .Edges = "AB BC CD DA AC", .Positions = Square},
     Asking(TFurtherResult::Hamiltonian),
     {{Area(196, 104), "1", MarkColour}, {Area(296, 204), "2", MarkColour}, {Area(196, 304), "3", MarkColour},
      {Area(96, 204), "4", MarkColour}, {Legend(0), "Hamiltonian cycle", MarkColour}}},
    {"APathsHamiltonianPathForWantOfACycle", {.Nodes = 3, .Edges = "AB BC", .Positions = Corner},
     Asking(TFurtherResult::Hamiltonian),
     {{Area(196, 104), "1", MarkColour}, {Area(296, 204), "2", MarkColour},
      {Legend(0), "Hamiltonian path", MarkColour}}},
    {"TheSquaresMatching", SquareGraph, Asking(TFurtherResult::Matching),
     {{Legend(1), "2 edges", MarkColour}, {Legend(2), "AB CD", MarkColour}}},
    {"TheSquaresTriangle", {.Nodes = 4, .Edges = "AB BC CD DA AC", .Positions = Square},
     Asking(TFurtherResult::Clique),
     {{Area(88, 88), "A", MarkColour}, {Area(88, 288), "D", NodeColour}, {Legend(2), "A B C", MarkColour}}},
    {"TheCutNodeOfAPath",
     {.Nodes = 3, .Edges = "AB BC", .Positions = Corner},
     Asking(TFurtherResult::Cuts),
     {{Area(288, 88), "B", MarkColour}, {Legend(1), "B", MarkColour}, {Legend(3), "AB BC", MarkColour}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ShownResult, testing::ValuesIn(ShownCases), TPrintedName());

// A record claiming more nodes than there can be (with places for its 26)
// is drawn as its first 26.
TEST_F(ShowFurther, ARecordOfTooManyNodesIsDrawnWithinTheAlphabet) {
  auto graph = MakeLetterGraph({.Nodes = 26, .Edges = "AB BC"});
  ASSERT_TRUE(PlaceOnCircle(*graph));
  graph->NodeCount = 30;
  Screen.FeedBytes("qq");
  EXPECT_EQ(Show(*graph, Asking(TFurtherResult::Flow, '[', 'A')).Reason, TNothingToShow::NoSuchFlowNode);
  EXPECT_EQ(Show(*graph, Asking(TFurtherResult::Matching)).Outcome, TShowOutcome::Shown);
}

}  // namespace
