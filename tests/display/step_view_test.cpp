// Step through on the in-memory graphics screen: the keys and the wheel
// move through the recorded steps and Esc alone ends it; each step is drawn
// over the plain picture in the colours of what it looks at, what is done
// and what waits, with its table at the left and its line at the foot, in
// English or Hungarian, and readable in block characters too; a run with
// nothing to show is answered with its reason before graphics start.
#include "display/step_view.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../term/vt_screen.h"
#include "codepage/cp437.h"
#include "display/graph_drawing.h"
#include "display/graphics_mode.h"
#include "graph/graph_families.h"
#include "scripted_screen.h"
#include "test_support/letter_graph.h"
#include "test_support/test_names.h"

namespace {

constexpr TPixelPoint Area(int x, int y) { return ScreenPixelOf({x, y}); }

// A (100, 100), B (300, 100), C (300, 300), D (100, 300): AB along the top,
// BC down the right, CD along the foot, AC and BD the two diagonals.
const std::vector<TAreaPoint> Square = {{100, 100}, {300, 100}, {300, 300}, {100, 300}};
const TLetterGraph Kite = {.Nodes = 4, .Edges = "AB2 AC5 BC1 CD3 BD7", .EdgeWeights = true, .Positions = Square};

// Pixels on each edge away from its weight and its ends.
constexpr TAreaPoint OnAB{150, 100}, OnBC{300, 150}, OnCD{150, 300}, OnAC{150, 150}, OnBD{250, 150};

TStepOptions Asking(TStepAlgorithm algorithm, char from = 'A', char to = 0, uint16_t language = 0) {
  TStepOptions options;
  options.Algorithm = static_cast<uint16_t>(algorithm);
  options.From = from ? TLetterField{1, from} : TLetterField{0, 'A'};
  options.To = to ? TLetterField{1, to} : TLetterField{0, 'A'};
  options.Language = language;
  return options;
}

const std::map<int, const char*> ColourNames = {{NodeColour, "grey"},  {StepNowColour, "now"},
                                                {StepDoneColour, "done"}, {StepWaitingColour, "waiting"},
                                                {StepLineColour, "line"},  {MarkColour, "mark"}};

std::string ColourName(int colour) {
  const auto found = ColourNames.find(colour);
  return found == ColourNames.end() ? std::to_string(colour) : found->second;
}

// The line at the foot of the screen, as UTF-8.
std::string LineOf(const TFrameBuffer& frame) {
  for (const TTextMark& mark : frame.Texts())
    if (mark.At == TPixelPoint{StepLineLeft, StepLineTop}) return Cp437TextToUtf8(mark.Text);
  return "(no line)";
}

// The texts left of the drawing area, a strip row a line: its number, then
// each text and its colour.
std::string StripOf(const TFrameBuffer& frame) {
  std::map<int, std::string> rows;
  for (const TTextMark& mark : frame.Texts()) {
    if (mark.At.X >= DrawAreaLeft || mark.At.Y >= StepLineTop) continue;
    std::string& row = rows[(mark.At.Y - LegendTop) / LegendLineHeight];
    if (!row.empty()) row += " | ";
    row += Cp437TextToUtf8(mark.Text) + " (" + ColourName(mark.Colour) + ")";
  }
  std::string strip = "\n";
  for (const auto& [row, texts] : rows) strip += std::to_string(row) + ": " + texts + "\n";
  return strip;
}

// The colour of the text drawn last whose box holds the point.
int TextColourOver(const TFrameBuffer& frame, const std::string& text, TPixelPoint at) {
  int colour = -1;
  for (const TTextMark& mark : frame.Texts()) {
    const TPixelRect box = TextBox(mark);
    if (mark.Text == text && at.X >= box.Left && at.X <= box.Right && at.Y >= box.Top && at.Y <= box.Bottom)
      colour = mark.Colour;
  }
  return colour;
}

int PixelAt(const TFrameBuffer& frame, TAreaPoint at) {
  const TPixelPoint p = ScreenPixelOf(at);
  return frame.At(p.X, p.Y);
}

// The graph drawn as View draws it.
TFrameBuffer PlainPicture(const TGraph& graph) {
  int driver = VGA, mode = VGAHi;
  InitGraph(driver, mode, "");
  DrawGraph(graph, 0, 0, nullptr);
  TFrameBuffer frame = GraphicsFrame();
  CloseGraph();
  return frame;
}

class StepView : public testing::Test {
 protected:
  TResultOutcome Show(TGraph& graph, TStepOptions options) {
    TScriptedGraphics graphics(Screen);
    return ShowSteps(graph, options, [](TStepOptions&) { return true; });
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const TFrameBuffer& picture : Screen.Pictures) lines.push_back(LineOf(picture));
    return lines;
  }

  TScriptedScreen Screen;
};

// A wheel report at the picture's middle: button 64 up, 65 down.
constexpr const char* WheelUp = "\x1b[<64;40;12M";
constexpr const char* WheelDown = "\x1b[<65;40;12M";

TEST_F(StepView, TheKeysAndTheWheelMoveThroughTheStepsAndOnlyEscEndsIt) {
  auto graph = MakeLetterGraph(Kite);
  Screen.Keys({kbRight, kbSpace, kbLeft, kbHome, kbLeft, kbEnd, kbRight, kbSpace});
  Screen.Memory.FeedBytes("\x1b[<0;40;12M\x1b[<0;40;12m");  // a click: nothing
  Screen.Memory.FeedBytes(WheelUp);
  Screen.Memory.FeedBytes(WheelDown);
  Screen.Keys({'x', kbEnter, kbEsc, 'q'});
  const TResultOutcome outcome = Show(*graph, Asking(TStepAlgorithm::Dijkstra));
  EXPECT_EQ(outcome.Outcome, TShowOutcome::Shown);
  const std::vector<std::string> expected = {
      "Step 1 of 4: A settled at cost 0, the start",  // at the start
      "Step 2 of 4: B settled at cost 2, from A",     // Right
      "Step 3 of 4: C settled at cost 3, from B",     // Space
      "Step 2 of 4: B settled at cost 2, from A",     // Left
      "Step 1 of 4: A settled at cost 0, the start",  // Home; Left then stays
      "Step 4 of 4: D settled at cost 6, from C",     // End; Right, Space and the click stay
      "Step 3 of 4: C settled at cost 3, from B",     // the wheel up
      "Step 4 of 4: D settled at cost 6, from C",     // the wheel down; x and Enter stay
  };
  EXPECT_EQ(Lines(), expected);
  EXPECT_FALSE(InGraphics());
  EXPECT_TRUE(Screen.Memory.Left()) << "Esc brings the desktop back";
  ASSERT_TRUE(Screen.Memory.KeyPressed());
  EXPECT_EQ(Screen.Memory.ReadKey(), 'q') << "nothing after Esc is taken";
}

// Keys that come faster than pictures (a held key) are all taken before
// the next picture; the first step shows at once all the same.
TEST(StepViewKeys, HeldKeysCostOnePictureWhenLetGo) {
  auto graph = MakeLetterGraph(Kite);
  TScriptedScreen screen(false);
  screen.Keys({kbRight, kbRight, kbRight});  // then the script's end gives Esc
  TStepOptions options = Asking(TStepAlgorithm::Dijkstra);
  {
    TScriptedGraphics graphics(screen);
    ASSERT_EQ(ShowSteps(*graph, options, [](TStepOptions&) { return true; }).Outcome, TShowOutcome::Shown);
  }
  ASSERT_EQ(screen.Pictures.size(), 2u);
  EXPECT_EQ(LineOf(screen.Pictures[0]), "Step 1 of 4: A settled at cost 0, the start");
  EXPECT_EQ(LineOf(screen.Pictures[1]), "Step 4 of 4: D settled at cost 6, from C");
}

TEST_F(StepView, AGraphWithoutPositionsIsSteppedOnTheCircleAndKeepsIt) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Edges = "AB BC"});
  Screen.Keys({kbEsc});
  ASSERT_EQ(Show(*graph, Asking(TStepAlgorithm::BreadthFirst)).Outcome, TShowOutcome::Shown);
  ASSERT_TRUE(graph->NodeX && graph->NodeY);
  EXPECT_EQ(Screen.Pictures.size(), 1u);
  EXPECT_EQ(LineOf(Screen.Pictures[0]), "Step 1 of 3: A visited, the start, at depth 0");
}

struct TPixelCase {
  TAreaPoint At;
  int Colour;
  const char* What;
};

// Dijkstra from A after step 2: A settled, B settled by the edge AB, C
// and D waiting by B; after step 3 C is settled by BC and D waits by C.
TEST_F(StepView, EachStepColoursWhatItLooksAtWhatIsDoneAndWhatWaits) {
  auto graph = MakeLetterGraph(Kite);
  Screen.Keys({kbRight, kbRight, kbEsc});
  ASSERT_EQ(Show(*graph, Asking(TStepAlgorithm::Dijkstra)).Outcome, TShowOutcome::Shown);
  ASSERT_EQ(Screen.Pictures.size(), 3u);
  const TFrameBuffer plain = PlainPicture(*graph);
  const auto expectPixels = [](const TFrameBuffer& frame, const std::vector<TPixelCase>& cases) {
    for (const TPixelCase& c : cases) EXPECT_EQ(PixelAt(frame, c.At), c.Colour) << c.What;
  };
  expectPixels(Screen.Pictures[1], {{OnAB, StepNowColour, "AB, the step's edge"},
                                    {OnBC, StepWaitingColour, "BC, the edge C waits by"},
                                    {OnBD, StepWaitingColour, "BD, the edge D waits by"},
                                    {OnAC, EdgeColour, "AC, passed over"},
                                    {OnCD, EdgeColour, "CD, not yet looked at"},
                                    {Square[0], StepDoneColour, "A, settled"},
                                    {Square[1], StepNowColour, "B, the step's node"},
                                    {Square[2], StepWaitingColour, "C, waiting"},
                                    {Square[3], StepWaitingColour, "D, waiting"}});
  expectPixels(Screen.Pictures[2], {{OnAB, StepDoneColour, "AB, in the tree"},
                                    {OnBC, StepNowColour, "BC, the step's edge"},
                                    {OnCD, StepWaitingColour, "CD, the edge D now waits by"},
                                    {OnBD, EdgeColour, "BD, no longer D's way"},
                                    {Square[2], StepNowColour, "C, the step's node"},
                                    {Square[3], StepWaitingColour, "D, waiting"}});
  expectPixels(plain, {{OnAB, EdgeColour, "AB in the plain picture"},
                       {OnBC, EdgeColour, "BC in the plain picture"},
                       {OnBD, EdgeColour, "BD in the plain picture"},
                       {Square[0], NodeColour, "A in the plain picture"},
                       {Square[1], NodeColour, "B in the plain picture"}});

  // Each node's cost stands where its weight would, marked and coloured as
  // the node; the weights of the edges take their edges' colours.
  const TFrameBuffer& second = Screen.Pictures[1];
  EXPECT_EQ(TextColourOver(second, "*0", Area(104, 104)), StepDoneColour);
  EXPECT_EQ(TextColourOver(second, ">2", Area(304, 104)), StepNowColour);
  EXPECT_EQ(TextColourOver(second, "?3", Area(304, 304)), StepWaitingColour);
  EXPECT_EQ(TextColourOver(second, "?9", Area(104, 304)), StepWaitingColour);
  EXPECT_EQ(TextColourOver(second, "2", Area(200, 108)), StepNowColour) << "AB's weight";
  EXPECT_EQ(TextColourOver(second, "5", Area(200, 208)), EdgeColour) << "AC's weight";
}

TEST_F(StepView, TheStripHoldsTheListsTheTableAndTheKeys) {
  auto graph = MakeLetterGraph(Kite);
  Screen.Keys({kbRight, kbEsc});
  ASSERT_EQ(Show(*graph, Asking(TStepAlgorithm::Dijkstra)).Outcome, TShowOutcome::Shown);
  ASSERT_EQ(Screen.Pictures.size(), 2u);
  EXPECT_EQ(StripOf(Screen.Pictures[1]), R"(
0: Dijkstra from A (grey)
1: > now: B (now)
2: * settled: AB (done)
3: ? to settle: CD (waiting)
4: cost, via: (grey)
5: A*     0 - (done)
6: B>     2 A (now)
7: C?     3 B (waiting)
8: D?     9 B (waiting)
21: Right, Left: step (grey)
22: Home End  Esc: back (grey)
)");
}

// Where the rows left by the legend do not hold a node each, a row holds
// two, as one text in the nodes' colour, their marks telling them apart;
// a table longer than the rows ends with "...", above the keys.
TEST(StepTables, TakeTwoNodesARowWhenOneARowDoesNotFit) {
  auto path = MakePathGraph(20);
  const TStepPicture first = StepPicture(*path, RecordSteps(*path, TStepAlgorithm::Dijkstra, 1, 0), 0, 0);
  ASSERT_EQ(first.Graph.Legend.size(), 5u);
  ASSERT_EQ(first.Table.size(), 10u);
  EXPECT_EQ(first.Table[0].Text, "A>     0 - B?     1 A");
  EXPECT_EQ(first.Table[0].Colour, NodeColour);
  EXPECT_EQ(first.Table[1].Text, "C      - - D      - -");
  EXPECT_EQ(first.Table[9].Text, "S      - - T      - -");

  auto complete = MakeCompleteGraph(26);
  const TStepRun flow = RecordSteps(*complete, TStepAlgorithm::Flow, 1, 26);
  ASSERT_EQ(flow.Steps.size(), 25u);
  const TStepPicture late = StepPicture(*complete, flow, 20, 0);
  ASSERT_FALSE(late.Table.empty());
  EXPECT_EQ(late.Graph.Legend.size() + late.Table.size(), static_cast<size_t>(StepStripRows));
  EXPECT_EQ(late.Table.back().Text, "...");
  EXPECT_EQ(late.Table.front().Text, "AB     1/1 AC     1/1");
}

// A directed graph where the flow takes three paths: A to B to D (2), A to
// C to D (2), then A to B to C to D (1). A (100, 200), B (250, 100),
// C (250, 300), D (400, 200): the edges' middles lie apart.
const TLetterGraph Pipes = {.Nodes = 4, .Directed = true, .Edges = "AB3 AC2 BD2 CD3 BC1", .EdgeWeights = true,
                            .Positions = {{100, 200}, {250, 100}, {250, 300}, {400, 200}}};
constexpr TAreaPoint PipeAB{130, 180}, PipeAC{130, 220}, PipeBC{250, 130}, PipeBD{280, 120};

TEST_F(StepView, TheFlowShowsFlowOverCapacityItsPathAndAtTheEndTheCut) {
  auto graph = MakeLetterGraph(Pipes);
  Screen.Keys({kbEnd, kbEsc});
  ASSERT_EQ(Show(*graph, Asking(TStepAlgorithm::Flow, 'A', 'D')).Outcome, TShowOutcome::Shown);
  ASSERT_EQ(Screen.Pictures.size(), 2u);
  const TFrameBuffer& first = Screen.Pictures[0];
  EXPECT_EQ(PixelAt(first, PipeAB), StepNowColour) << "the path A B D";
  EXPECT_EQ(PixelAt(first, PipeBD), StepNowColour);
  EXPECT_EQ(PixelAt(first, PipeAC), EdgeColour);
  EXPECT_EQ(PixelAt(first, {400, 200}), StepSinkColour) << "D, the sink";
  EXPECT_EQ(TextColourOver(first, "2/3", Area(175, 140)), StepNowColour) << "AB's label, above its middle";
  EXPECT_EQ(TextColourOver(first, "0/2", Area(175, 240)), EdgeColour) << "AC's";
  EXPECT_EQ(StripOf(first), R"(
0: Flow from A to D (grey)
1: > path: ABD (now)
2: bottleneck BD (now)
3: total flow 2 (grey)
4: * reached: ABCD (done)
5: flow/capacity: (grey)
6: AB     2/3 (now)
7: BD     2/2 (now)
21: Right, Left: step (grey)
22: Home End  Esc: back (grey)
)");
  const TFrameBuffer& last = Screen.Pictures[1];
  EXPECT_EQ(LineOf(last), "Step 3 of 3: augmented along ABCD by 1, total 5");
  EXPECT_EQ(PixelAt(last, PipeAC), MarkColour) << "AC is in the minimum cut";
  EXPECT_EQ(PixelAt(last, PipeBC), StepNowColour) << "on the last path";
  EXPECT_EQ(TextColourOver(last, "2/2", Area(175, 240)), MarkColour) << "AC's label";
  EXPECT_NE(StripOf(last).find("minimum cut: AB AC (mark)"), std::string::npos) << StripOf(last);
}

// Cells are columns (x + 4) / 8 and rows (y + 4) * 25 / 480 of the texts'
// top-left pixels, as the blocks presenter places them on 80 x 25.
TEST_F(StepView, BlockCharactersShowTheLineAndTheStripInTheirColours) {
  auto graph = MakeLetterGraph(Kite);
  std::string first, afterStep;
  Screen.BeforeRead = [&](int reads) {
    if (reads == 0) first = Screen.Memory.AllBytes();
    if (reads == 1) afterStep = Screen.Memory.AllBytes();
  };
  Screen.Keys({kbRight, kbEsc});
  ASSERT_EQ(Show(*graph, Asking(TStepAlgorithm::Dijkstra, 'A', 0, 1)).Outcome, TShowOutcome::Shown);
  ASSERT_GT(afterStep.size(), first.size());
  TVtScreen shown(80, 25);
  shown.Feed(first);
  shown.ResetCounters();
  shown.Feed(afterStep.substr(first.size()));
  EXPECT_TRUE(shown.Errors().empty()) << shown.Errors().front();
  EXPECT_LT(shown.CellsWritten(), 80 * 25 / 4) << "a step sends the cells that changed, not the whole picture";
  EXPECT_EQ(shown.Row(24).find(" 2/4. lépés: B véglegesítve, költsége 2, elôdje A "), 0u) << shown.Row(24);
  EXPECT_EQ(shown.Row(1).find(" > most: B "), 0u) << shown.Row(1);
  EXPECT_EQ(shown.At(1, 1).Fore, 93) << "bright yellow";
  EXPECT_EQ(shown.Row(2).find(" * végleges: AB "), 0u) << shown.Row(2);
  EXPECT_EQ(shown.At(1, 2).Fore, 92) << "bright green";
  EXPECT_EQ(shown.At(1, 3).Fore, 95) << "bright magenta";
}

struct TLinesCase {
  const char* Name;
  TLetterGraph Graph;
  TStepAlgorithm Algorithm;
  int From;
  int To;
  uint16_t Language;
  std::vector<std::string> Lines;
};

void PrintTo(const TLinesCase& c, std::ostream* out) { *out << c.Name; }

class StepLines : public testing::TestWithParam<TLinesCase> {};

TEST_P(StepLines, SayWhatEachStepDid) {
  const TLinesCase& c = GetParam();
  auto graph = MakeLetterGraph(c.Graph);
  const TStepRun run = RecordSteps(*graph, c.Algorithm, c.From, c.To);
  std::vector<std::string> lines;
  for (size_t step = 0; step < run.Steps.size(); ++step)
    lines.push_back(Cp437TextToUtf8(StepPicture(*graph, run, step, c.Language).Line));
  EXPECT_EQ(lines, c.Lines);
}

const TLetterGraph Dag = {.Nodes = 4, .Directed = true, .Edges = "AB AC BD CD"};
// Two triangles meeting at C: the walk comes back to A, backs up to C and
// goes round the second.
const TLetterGraph Bowtie = {.Nodes = 5, .Edges = "AB BC CA CD DE EC"};

INSTANTIATE_TEST_SUITE_P(
    StepView, StepLines,
    testing::Values(
        TLinesCase{"Dijkstra", Kite, TStepAlgorithm::Dijkstra, 1, 0, 0,
                   {"Step 1 of 4: A settled at cost 0, the start", "Step 2 of 4: B settled at cost 2, from A",
                    "Step 3 of 4: C settled at cost 3, from B", "Step 4 of 4: D settled at cost 6, from C"}},
        TLinesCase{"DijkstraInHungarian", Kite, TStepAlgorithm::Dijkstra, 1, 0, 1,
                   {"1/4. lépés: A véglegesítve, költsége 0, ez a kezdôcsúcs",
                    "2/4. lépés: B véglegesítve, költsége 2, elôdje A",
                    "3/4. lépés: C véglegesítve, költsége 3, elôdje B",
                    "4/4. lépés: D véglegesítve, költsége 6, elôdje C"}},
        TLinesCase{"Prim", Kite, TStepAlgorithm::Prim, 1, 0, 0,
                   {"Step 1 of 4: A starts the tree", "Step 2 of 4: B added by edge AB of weight 2, tree weight 2",
                    "Step 3 of 4: C added by edge BC of weight 1, tree weight 3",
                    "Step 4 of 4: D added by edge CD of weight 3, tree weight 6"}},
        TLinesCase{"PrimInHungarian", Kite, TStepAlgorithm::Prim, 4, 0, 1,
                   {"1/4. lépés: a fa kezdôcsúcsa D", "2/4. lépés: C a fába került, él: DC, súlya 3, a fa súlya 3",
                    "3/4. lépés: B a fába került, él: CB, súlya 1, a fa súlya 4",
                    "4/4. lépés: A a fába került, él: BA, súlya 2, a fa súlya 6"}},
        TLinesCase{"BreadthFirst", Kite, TStepAlgorithm::BreadthFirst, 1, 0, 0,
                   {"Step 1 of 4: A visited, the start, at depth 0", "Step 2 of 4: B visited from A at depth 1",
                    "Step 3 of 4: C visited from A at depth 1", "Step 4 of 4: D visited from B at depth 2"}},
        TLinesCase{"DepthFirstInHungarian", Kite, TStepAlgorithm::DepthFirst, 1, 0, 1,
                   {"1/4. lépés: A meglátogatva, ez a kezdôcsúcs, mélysége 0",
                    "2/4. lépés: B meglátogatva, szülôje A, mélysége 1",
                    "3/4. lépés: C meglátogatva, szülôje B, mélysége 2",
                    "4/4. lépés: D meglátogatva, szülôje C, mélysége 3"}},
        TLinesCase{"Topological", Dag, TStepAlgorithm::Topological, 0, 0, 0,
                   {"Step 1 of 4: A taken, now ready: B C", "Step 2 of 4: B taken, no node becomes ready",
                    "Step 3 of 4: C taken, now ready: D", "Step 4 of 4: D taken, no node becomes ready"}},
        TLinesCase{"TopologicalInHungarian", Dag, TStepAlgorithm::Topological, 0, 0, 1,
                   {"1/4. lépés: A a sorrendbe került, szabaddá vált: B C",
                    "2/4. lépés: B a sorrendbe került, nem vált szabaddá csúcs",
                    "3/4. lépés: C a sorrendbe került, szabaddá vált: D",
                    "4/4. lépés: D a sorrendbe került, nem vált szabaddá csúcs"}},
        TLinesCase{"Euler", Bowtie, TStepAlgorithm::Euler, 0, 0, 0,
                   {"Step 1 of 6: walked edge AB", "Step 2 of 6: walked edge BC",
                    "Step 3 of 6: walked edge CA, then backed up to C", "Step 4 of 6: walked edge CD",
                    "Step 5 of 6: walked edge DE", "Step 6 of 6: walked edge EC, the walk is complete"}},
        TLinesCase{"EulerInHungarian", Bowtie, TStepAlgorithm::Euler, 0, 0, 1,
                   {"1/6. lépés: bejárt él: AB", "2/6. lépés: bejárt él: BC",
                    "3/6. lépés: bejárt él: CA, majd visszalépés C-ig", "4/6. lépés: bejárt él: CD",
                    "5/6. lépés: bejárt él: DE", "6/6. lépés: bejárt él: EC, a séta teljes"}},
        TLinesCase{"Flow", Pipes, TStepAlgorithm::Flow, 1, 4, 0,
                   {"Step 1 of 3: augmented along ABD by 2, total 2", "Step 2 of 3: augmented along ACD by 2, total 4",
                    "Step 3 of 3: augmented along ABCD by 1, total 5"}},
        TLinesCase{"FlowInHungarian", Pipes, TStepAlgorithm::Flow, 1, 4, 1,
                   {"1/3. lépés: javító út: ABD, 2 egységgel, a folyam összesen 2",
                    "2/3. lépés: javító út: ACD, 2 egységgel, a folyam összesen 4",
                    "3/3. lépés: javító út: ABCD, 1 egységgel, a folyam összesen 5"}}),
    TPrintedName{});

struct TRefusalCase {
  const char* Name;
  TLetterGraph Graph;
  TStepOptions Options;
  TNothingToShow Reason;
  const char* Detail;
};

void PrintTo(const TRefusalCase& c, std::ostream* out) { *out << c.Name; }

class StepRefusals : public testing::TestWithParam<TRefusalCase> {};

TEST_P(StepRefusals, AreAnsweredWithTheirReasonBeforeGraphicsStart) {
  const TRefusalCase& c = GetParam();
  auto graph = MakeLetterGraph(c.Graph);
  int opened = 0;
  SetGraphicsScreenOpener([&opened]() -> std::unique_ptr<TPresenter> {
    ++opened;
    return nullptr;
  });
  TStepOptions options = c.Options;
  const TResultOutcome outcome = ShowSteps(*graph, options, [](TStepOptions&) { return true; });
  SetGraphicsScreenOpener(nullptr);
  EXPECT_EQ(outcome.Outcome, TShowOutcome::CannotShow);
  EXPECT_EQ(outcome.Reason, c.Reason);
  EXPECT_EQ(outcome.Detail, c.Detail);
  EXPECT_EQ(opened, 0);
}

const TLetterGraph Negative = {.Nodes = 3, .Edges = "AB2 BC-1", .EdgeWeights = true};
const TLetterGraph TwoPieces = {.Nodes = 4, .Edges = "AB CD"};

INSTANTIATE_TEST_SUITE_P(
    StepView, StepRefusals,
    testing::Values(
        TRefusalCase{"NoNodes", {.Nodes = 0}, Asking(TStepAlgorithm::Dijkstra), TNothingToShow::NoNodes, ""},
        TRefusalCase{"FromEmpty", Kite, Asking(TStepAlgorithm::BreadthFirst, 0), TNothingToShow::NoStartNode, ""},
        TRefusalCase{"FromNotANode", Kite, Asking(TStepAlgorithm::DepthFirst, 'e'), TNothingToShow::NoStartNode, ""},
        TRefusalCase{"FromNotALetter", Kite, Asking(TStepAlgorithm::Prim, '?'), TNothingToShow::NoStartNode, ""},
        TRefusalCase{"NegativeWeight", Negative, Asking(TStepAlgorithm::Dijkstra), TNothingToShow::NegativeWeight,
                     "BC"},
        TRefusalCase{"PrimDirected", Dag, Asking(TStepAlgorithm::Prim), TNothingToShow::NeedsUndirected, ""},
        TRefusalCase{"PrimDisconnected", TwoPieces, Asking(TStepAlgorithm::Prim), TNothingToShow::Disconnected,
                     "C D"},
        TRefusalCase{"TopologicalUndirected", Kite, Asking(TStepAlgorithm::Topological),
                     TNothingToShow::NeedsDirected, ""},
        TRefusalCase{"TopologicalCycle", {.Nodes = 3, .Directed = true, .Edges = "AB BC CA"},
                     Asking(TStepAlgorithm::Topological), TNothingToShow::DirectedCycle, "A B C A"},
        TRefusalCase{"EulerOddDegrees", {.Nodes = 4, .Edges = "AB AC AD BC BD CD"}, Asking(TStepAlgorithm::Euler),
                     TNothingToShow::OddDegrees, "A B C D"},
        TRefusalCase{"EulerPieces", {.Nodes = 6, .Edges = "AB BC CA DE EF FD"}, Asking(TStepAlgorithm::Euler),
                     TNothingToShow::SeparatePieces, ""},
        TRefusalCase{"FlowToEmpty", Kite, Asking(TStepAlgorithm::Flow, 'A'), TNothingToShow::NoSuchFlowNode, ""},
        TRefusalCase{"FlowSameNode", Kite, Asking(TStepAlgorithm::Flow, 'a', 'A'), TNothingToShow::SameFlowNodes,
                     ""},
        TRefusalCase{"FlowNegative", Negative, Asking(TStepAlgorithm::Flow, 'A', 'C'),
                     TNothingToShow::NegativeCapacity, "BC"},
        TRefusalCase{"FlowNothingFlows", TwoPieces, Asking(TStepAlgorithm::Flow, 'A', 'D'), TNothingToShow::NoFlow,
                     ""}),
    TPrintedName{});

TEST(StepRuns, ADialogCancelledShowsNothing) {
  auto graph = MakeLetterGraph(Kite);
  TStepOptions options = Asking(TStepAlgorithm::Prim);
  EXPECT_EQ(ShowSteps(*graph, options, [](TStepOptions&) { return false; }).Outcome, TShowOutcome::Cancelled);
  EXPECT_FALSE(InGraphics());
}

}  // namespace
