// Showing a result on the graph: the cheapest path or the spanning tree in
// magenta on the in-memory graphics screen until a key, and every request
// that cannot be met refused without waiting.
#include "display/show_results.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "bgi/graphics.h"
#include "display/graph_drawing.h"
#include "display/graphics_mode.h"
#include "test_support/lent_screen.h"
#include "test_support/letter_graph.h"
#include "test_support/test_names.h"

namespace {

constexpr int Edge = EdgeColour, Mark = MarkColour, Node = NodeColour;

// Screen pixels of the drawing area's point (x, y).
constexpr TPixelPoint Area(int x, int y) { return ScreenPixelOf({x, y}); }

// A (100, 100), B (300, 100), C (300, 300), D (100, 300): a square, all
// weights 1, so A to C costs 2 through B and through D alike.
const std::vector<TAreaPoint> SquareNodes = {{100, 100}, {300, 100}, {300, 300}, {100, 300}};
const TLetterGraph Square = {
    .Nodes = 4, .Edges = "AB1 BC1 CD1 DA1", .EdgeWeights = true, .Positions = SquareNodes};
const TLetterGraph SquareWithoutWeights = {
    .Nodes = 4, .Edges = "AB BC CD DA", .Positions = SquareNodes};
const TLetterGraph SquareWithoutPositions = {
    .Nodes = 4, .Edges = "AB1 BC1 CD1 DA1", .EdgeWeights = true};
// Directed: A and B both ways (5 and 7), then B down to C (2).
const TLetterGraph BothWaysThenDown = {.Nodes = 3,
                                       .Directed = true,
                                       .Edges = "AB5 BA7 BC2",
                                       .EdgeWeights = true,
                                       .Positions = {{100, 100}, {300, 100}, {300, 300}}};
// A (100, 100), B (300, 100), C (200, 300); A-B 1, A-C 2, B-C 2: the tree
// is A-B, B-C, since C's tie goes to the node that joined last.
const TLetterGraph Triangle = {.Nodes = 3,
                               .Edges = "AB1 AC2 BC2",
                               .EdgeWeights = true,
                               .Positions = {{100, 100}, {300, 100}, {200, 300}}};
const TLetterGraph TwoPairs = {
    .Nodes = 4, .Edges = "AB1 CD1", .EdgeWeights = true, .Positions = SquareNodes};
const TLetterGraph OneWay = {.Nodes = 2,
                             .Directed = true,
                             .Edges = "AB1",
                             .EdgeWeights = true,
                             .Positions = {{100, 100}, {300, 100}}};
const TLetterGraph NoNodes = {.Nodes = 0, .EdgeWeights = true};

TShowOptions Path(char from, char to) {
  TShowOptions options;
  options.FromNode = {1, from};
  options.ToNode = {1, to};
  return options;
}

TShowOptions Tree() {
  TShowOptions options;
  options.ShowWhat = ShowSpanningTree;
  return options;
}

TShowOptions WithoutFrom() {
  TShowOptions options = Path('A', 'C');
  options.FromNode.Length = 0;
  return options;
}

TShowOptions WithoutTo() {
  TShowOptions options = Path('A', 'C');
  options.ToNode.Length = 0;
  return options;
}

struct TPixel {
  TPixelPoint At;
  int Colour;
};
struct TText {
  TPixelPoint At;  // its top-left pixel
  const char* Text;
  int Colour;
};

// The graphics screen lent from the test for each test, and taken back.
template <class TBase>
class ShowResultsTest : public TBase {
 protected:
  void SetUp() override { SetGraphicsScreenOpener(LendScreen(Screen, Opened)); }
  void TearDown() override {
    CloseGraphics();
    SetGraphicsScreenOpener(nullptr);
  }
  // The dialog confirmed as it stands.
  TShowOutcome Show(TGraph& graph, TShowOptions options) {
    return ShowResults(graph, options, [](TShowOptions&) { return true; });
  }

  TMemoryPresenter Screen;
  int Opened = 0;
};

struct TShownCase {
  const char* Name;
  TLetterGraph Graph;
  TShowOptions Options;
  std::vector<TPixel> Pixels;
  std::vector<TText> Texts;
};

void PrintTo(const TShownCase& c, std::ostream* os) { *os << c.Name; }

class Shown : public ShowResultsTest<testing::TestWithParam<TShownCase>> {};

TEST_P(Shown, DrawsTheResultInMagentaThenTakesOneKey) {
  const TShownCase& c = GetParam();
  auto graph = MakeLetterGraph(c.Graph);
  Screen.FeedBytes("xq");
  ASSERT_EQ(Show(*graph, c.Options), TShowOutcome::Shown);
  EXPECT_FALSE(InGraphics());
  EXPECT_TRUE(Screen.Left()) << "the picture is taken off the terminal";
  EXPECT_EQ(Screen.Frames(), 1);
  ASSERT_TRUE(Screen.KeyPressed());
  EXPECT_EQ(Screen.ReadKey(), 'q') << "one key ends the picture";
  const TFrameBuffer& frame = Screen.Shown();
  for (const TPixel& p : c.Pixels)
    EXPECT_EQ(frame.At(p.At.X, p.At.Y), p.Colour) << "pixel " << p.At.X << "," << p.At.Y;
  for (const TText& t : c.Texts)
    EXPECT_EQ(TextColourAt(frame, t.At, t.Text), t.Colour) << t.Text << " at " << t.At.X << "," << t.At.Y;
}

// The square's edges at their middles, its nodes, and the weights and
// letters that tell which edges and nodes are marked.
const std::vector<TPixel> SquarePathThroughB = {
    {Area(200, 100), Mark}, {Area(300, 200), Mark}, {Area(200, 300), Edge}, {Area(100, 200), Edge},
    {Area(100, 100), Mark}, {Area(300, 100), Node}, {Area(300, 300), Node}, {Area(100, 300), Node}};
const std::vector<TText> SquarePathTexts = {
    {Area(196, 104), "1", Mark}, {Area(296, 204), "1", Mark}, {Area(196, 304), "1", Edge},
    {Area(96, 204), "1", Edge},  {Area(88, 88), "A", Mark},   {Area(288, 288), "C", Node}};

const TShownCase ShownCases[] = {
    {"SquarePathFromAToCGoesThroughB", Square, Path('A', 'C'), SquarePathThroughB, SquarePathTexts},
    {"LowerCaseLettersNameTheSameNodes", Square, Path('a', 'c'), SquarePathThroughB, SquarePathTexts},
    // Wings 10 pixels from the middle at 144 degrees each side of the edge:
    // pointing right (A to B) they end at x 192, pointing left (B to A) at
    // 208; pointing down (B to C) at (294, 192) and (306, 192).
    {"DirectedPathMarksOnlyTheArrowheadsOfItsWay", BothWaysThenDown, Path('A', 'C'),
     {{Area(192, 94), Mark}, {Area(192, 106), Mark}, {Area(208, 94), Edge}, {Area(208, 106), Edge},
      {Area(294, 192), Mark}, {Area(306, 192), Mark}, {Area(300, 200), Mark}},
     // A to B's weight above the middle, B to A's below it.
     {{Area(196, 88), "5", Mark}, {Area(196, 104), "7", Edge}, {Area(296, 188), "2", Mark}}},
    {"SpanningTreeEdgesAndWeightsInMagentaNoNodeMarked", Triangle, Tree(),
     {{Area(200, 100), Mark}, {Area(250, 200), Mark}, {Area(150, 200), Edge},
      {Area(100, 100), Node}, {Area(300, 100), Node}, {Area(200, 300), Node}},
     {{Area(196, 104), "1", Mark}, {Area(246, 204), "2", Mark}, {Area(146, 204), "2", Edge},
      {Area(88, 88), "A", Node}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Shown, testing::ValuesIn(ShownCases),
                         TPrintedName());

struct TRefusedCase {
  const char* Name;
  TLetterGraph Graph;
  TShowOptions Options;
};

void PrintTo(const TRefusedCase& c, std::ostream* os) { *os << c.Name; }

class Refused : public ShowResultsTest<testing::TestWithParam<TRefusedCase>> {};

TEST_P(Refused, LeavesGraphicsAtOnceWithTheGraphAsItWas) {
  const TRefusedCase& c = GetParam();
  auto graph = MakeLetterGraph(c.Graph);
  const auto before = MakeLetterGraph(c.Graph);
  Screen.FeedBytes("x");
  ASSERT_EQ(Show(*graph, c.Options), TShowOutcome::CannotShow);
  EXPECT_EQ(Opened, 1) << "graphics were entered";
  EXPECT_FALSE(InGraphics());
  EXPECT_TRUE(Screen.Left());
  EXPECT_TRUE(Screen.KeyPressed()) << "no key was waited for";
  EXPECT_EQ(graph->Adjacency->Entries, before->Adjacency->Entries);
  if (c.Graph.Nodes > 0) {  // a graph of no nodes has no places to compare
    EXPECT_EQ(graph->NodeX->Entries, before->NodeX->Entries);
  }
}

const TRefusedCase RefusedCases[] = {
    {"StartValuesAskForAToA", Square, TShowOptions{}},
    {"SameLetterInEitherCase", Square, Path('a', 'A')},
    {"PairWithoutAPath", TwoPairs, Path('A', 'C')},
    {"DirectedEdgeWalkedBackwards", OneWay, Path('B', 'A')},
    {"FromFieldEmpty", Square, WithoutFrom()},
    {"ToFieldEmpty", Square, WithoutTo()},
    {"LetterBeyondTheLastNode", Square, Path('A', 'E')},
    {"CharacterBeforeTheAlphabet", Square, Path('@', 'C')},
    {"CharacterAfterTheAlphabet", Square, Path('A', '[')},
    {"PathWithoutEdgeWeights", SquareWithoutWeights, Path('A', 'C')},
    {"PathInAGraphWithoutNodes", NoNodes, Path('A', 'B')},
    {"TreeOfADirectedGraph", BothWaysThenDown, Tree()},
    {"TreeOfADisconnectedGraph", TwoPairs, Tree()},
    {"TreeWithoutEdgeWeights", SquareWithoutWeights, Tree()},
    {"TreeOfAGraphWithoutNodes", NoNodes, Tree()},
};

INSTANTIATE_TEST_SUITE_P(Cases, Refused, testing::ValuesIn(RefusedCases),
                         TPrintedName());

class ShowResultsCommand : public ShowResultsTest<testing::Test> {};

TEST_F(ShowResultsCommand, CancelledDialogDoesNothing) {
  auto graph = MakeLetterGraph(SquareWithoutPositions);
  TShowOptions options = Path('A', 'C');
  const auto cancel = [](TShowOptions& record) {
    record.FromNode.Letter = 'B';  // what the dialog's controls held
    return false;
  };
  EXPECT_EQ(ShowResults(*graph, options, cancel), TShowOutcome::Cancelled);
  EXPECT_EQ(Opened, 0) << "graphics never started";
  EXPECT_FALSE(graph->NodeX) << "no positions made";
  EXPECT_FALSE(graph->PathVia) << "no analysis run";
}

TEST_F(ShowResultsCommand, AnsweredDialogChoosesWhatIsShown) {
  auto graph = MakeLetterGraph(Square);
  TShowOptions options;
  const auto answer = [](TShowOptions& record) {
    record = Path('C', 'A');
    return true;
  };
  ASSERT_EQ(ShowResults(*graph, options, answer), TShowOutcome::Shown);
  EXPECT_EQ(Screen.Shown().At(Area(300, 300).X, Area(300, 300).Y), Mark) << "C starts the path";
}

// A click ends the picture as a key does, release and all; the mouse's
// motion and wheel do not.
TEST_F(ShowResultsCommand, AClickEndsThePictureWhole) {
  auto graph = MakeLetterGraph(Square);
  Screen.FeedBytes("\x1b[<35;40;12M\x1b[<65;40;12M\x1b[<2;70;3M\x1b[<2;70;3mq");
  ASSERT_EQ(Show(*graph, Path('A', 'C')), TShowOutcome::Shown);
  EXPECT_FALSE(InGraphics());
  EXPECT_EQ(Screen.Frames(), 1);
  EXPECT_TRUE(Screen.Left());
  EXPECT_EQ(Screen.ReadEvent(), TScreenEvent::OfKey({false, 'q'})) << "nothing of the click left";
}

TEST_F(ShowResultsCommand, WithoutAGraphicsScreenItSaysSoAndTouchesNothing) {
  SetGraphicsScreenOpener([]() -> std::unique_ptr<TPresenter> { return nullptr; });
  auto graph = MakeLetterGraph(SquareWithoutPositions);
  EXPECT_EQ(Show(*graph, Path('A', 'C')), TShowOutcome::NoGraphics);
  EXPECT_FALSE(InGraphics());
  EXPECT_FALSE(graph->NodeX);
  EXPECT_FALSE(graph->PathVia);
}

// Node A of four on the default circle sits at (230, 446), D at (441, 235).
TEST_F(ShowResultsCommand, AGraphWithoutPositionsIsShownOnTheCircleAndKeepsIt) {
  auto graph = MakeLetterGraph(SquareWithoutPositions);
  ASSERT_EQ(Show(*graph, Path('A', 'C')), TShowOutcome::Shown);
  EXPECT_EQ(Screen.Shown().At(Area(230, 446).X, Area(230, 446).Y), Mark) << "A, the path's start";
  ASSERT_TRUE(graph->NodeX && graph->NodeY);
  EXPECT_EQ((*graph->NodeX)[4], 441);
  EXPECT_EQ((*graph->NodeY)[1], 446);
}

TEST_F(ShowResultsCommand, PositionsMadeForARefusedRequestStay) {
  auto graph = MakeLetterGraph(SquareWithoutPositions);
  ASSERT_EQ(Show(*graph, TShowOptions{}), TShowOutcome::CannotShow);
  ASSERT_TRUE(graph->NodeX && graph->NodeY);
  EXPECT_EQ((*graph->NodeX)[4], 441);
}

TEST_F(ShowResultsCommand, ResultsStayInTheGraphBesideThoseItHad) {
  auto graph = MakeLetterGraph(Triangle);
  graph->EdgeCount = 3;  // as a report run left it
  ASSERT_EQ(Show(*graph, Path('A', 'C')), TShowOutcome::Shown);
  ASSERT_EQ(Show(*graph, Tree()), TShowOutcome::Shown);
  EXPECT_EQ(graph->EdgeCount, 3);
  ASSERT_TRUE(graph->PathCost);
  EXPECT_EQ(graph->PathCost->At(1, 3), 2);
  ASSERT_TRUE(graph->SpanningTree);
  EXPECT_EQ(graph->TreeCost, 3);
}

}  // namespace
