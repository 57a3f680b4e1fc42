// What the mouse does to the graph in the editor, as tables of scripted
// blocks cell reports on 80 x 25 (a cell's middle at column c, row r is
// screen pixel (8c + 4, (16r + 8) * 6 / 5), area point (8c - 171,
// (16r + 8) * 6 / 5 - 4)) with every press timed: double clicks, right
// clicks that join nodes, drags, and the undo steps they make.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "mouse_script.h"
#include "record_text.h"
#include "test_support/letter_graph.h"
#include "test_support/test_names.h"

namespace {

// Cells (40, 12), (50, 12) and (60, 12) show area points (149, 236),
// (229, 236) and (309, 236): nodes A, B and C stand there.
const std::vector<TAreaPoint> Row = {{149, 236}, {229, 236}, {309, 236}};
constexpr int RowY = 12, AX = 40, BX = 50, CX = 60;
// Cell (50, 5) shows area point (229, 101), cell (30, 20) (69, 389); no
// node stands near either.
constexpr int FreeX = 50, FreeY = 5, OtherX = 30, OtherY = 20;
// Cell (45, 12) shows (189, 236), the middle between A and B.
constexpr int MiddleX = 45;

TScriptStep Press(int column, int row) { return Sent(CellReport(0, column, row, 'M')); }
TScriptStep DragTo(int column, int row) { return Sent(CellReport(32, column, row, 'M')); }
TScriptStep Release(int column, int row) { return Sent(CellReport(0, column, row, 'm')); }
TScriptStep LeftClick(int column, int row) { return CellClick(0, column, row); }
TScriptStep RightClick(int column, int row) { return CellClick(2, column, row); }

struct TMouseCase {
  const char* Name;
  TLetterGraph Start;
  std::vector<TScriptStep> Script;
  std::vector<uint64_t> PressTimes;  // of the left and right presses, in turn
  const char* Record;
};

void PrintTo(const TMouseCase& c, std::ostream* os) { *os << c.Name; }

const TLetterGraph Nodes{.Nodes = 3, .Positions = Row};
const TLetterGraph Directed{.Nodes = 3, .Directed = true, .Edges = "BA", .Positions = Row};
constexpr const char* Untouched =
    "nodes 3, undirected; edges none; no node weights; no edge weights; at A 149,236 B 229,236 C 309,236";

const TMouseCase MouseCases[] = {
    // Double clicks, the desktop's 440 ms apart at most.
    {"ADoubleClickOnTheEmptyAreaPutsANodeThere", {}, {LeftClick(FreeX, FreeY), LeftClick(FreeX, FreeY)},
     {0, 100}, "nodes 1, undirected; edges none; no node weights; no edge weights; at A 229,101"},
    {"JustInTimeIsADoubleClick", {}, {LeftClick(FreeX, FreeY), LeftClick(FreeX, FreeY)}, {0, 440},
     "nodes 1, undirected; edges none; no node weights; no edge weights; at A 229,101"},
    // Two clicks move the cursor, where Ins then puts the node.
    {"TooSlowIsTwoClicks", {}, {LeftClick(FreeX, FreeY), LeftClick(FreeX, FreeY), Typed(kbIns)}, {0, 441},
     "nodes 1, undirected; edges none; no node weights; no edge weights; at A 229,101"},
    {"TwoClicksElsewhereAreNoDoubleClick", {}, {LeftClick(FreeX, FreeY), LeftClick(OtherX, OtherY)}, {0, 100},
     "nodes 0, undirected; edges none; no node weights; no edge weights; no positions"},
    {"ADoubleClickOnANodeTypesItsWeight", Nodes,
     {LeftClick(BX, RowY), LeftClick(BX, RowY), Typed('7'), Typed(kbEnter)}, {0, 100},
     "nodes 3, undirected; edges none; node weights 0 7 0; no edge weights; at A 149,236 B 229,236 C 309,236"},
    {"ADoubleClickOnAnEdgesMiddleTypesItsWeight", {.Nodes = 3, .Edges = "AB", .Positions = Row},
     {LeftClick(MiddleX, RowY), LeftClick(MiddleX, RowY), Typed('5'), Typed(kbEnter)}, {0, 100},
     "nodes 3, undirected; edges AB BA; no node weights; edge weights AB=5 BA=5; at A 149,236 B 229,236 C 309,236"},
    // Directed both ways: B to A's weight "4" is written over (185..192,
    // 240..247); cell (45, 13) shows area 245..264 down, reaching it, but
    // neither the middle nor A to B's weight above it.
    {"ADoubleClickOnADirectedWeightTypesThatDirectionsWeight",
     {.Nodes = 3, .Directed = true, .Edges = "AB3 BA4", .EdgeWeights = true, .Positions = Row},
     {LeftClick(MiddleX, RowY + 1), LeftClick(MiddleX, RowY + 1), Typed(kbBack), Typed('9'), Typed(kbEnter)},
     {0, 100},
     "nodes 3, directed; edges AB BA; no node weights; edge weights AB=3 BA=9; at A 149,236 B 229,236 C 309,236"},
    // Three quick clicks are a double click and a click: one node.
    {"AThirdQuickClickIsNoSecondNode", {},
     {LeftClick(FreeX, FreeY), LeftClick(FreeX, FreeY), LeftClick(FreeX, FreeY)}, {0, 100, 200},
     "nodes 1, undirected; edges none; no node weights; no edge weights; at A 229,101"},

    // Right clicks join the current node to the clicked one, node after node.
    {"ARightClickJoinsTheCurrentNodeToTheClickedOne", Nodes, {RightClick(BX, RowY)}, {0},
     "nodes 3, undirected; edges AB BA; no node weights; no edge weights; at A 149,236 B 229,236 C 309,236"},
    {"RightClicksNodeAfterNodeDrawAChain", Nodes, {RightClick(BX, RowY), RightClick(CX, RowY)}, {0, 1000},
     "nodes 3, undirected; edges AB BA BC CB; no node weights; no edge weights; at A 149,236 B 229,236 C 309,236"},
    {"ARightClickOnAJoinedPairClearsIt", {.Nodes = 3, .Edges = "AB", .Positions = Row}, {RightClick(BX, RowY)},
     {0}, Untouched},
    {"ALeftClickChoosesWhereAChainStarts", Nodes, {LeftClick(CX, RowY), RightClick(AX, RowY)}, {0, 1000},
     "nodes 3, undirected; edges AC CA; no node weights; no edge weights; at A 149,236 B 229,236 C 309,236"},
    // Directed: only the arc from the old current node, set or cleared.
    {"DirectedARightClickSetsTheArcFromTheCurrentNode", Directed, {RightClick(BX, RowY)}, {0},
     "nodes 3, directed; edges AB BA; no node weights; no edge weights; at A 149,236 B 229,236 C 309,236"},
    {"DirectedARightClickBackClearsThatArcAlone", Directed, {RightClick(BX, RowY), RightClick(AX, RowY)},
     {0, 1000},
     "nodes 3, directed; edges AB; no node weights; no edge weights; at A 149,236 B 229,236 C 309,236"},
    {"ARightClickOnTheCurrentNodeJoinsNothing", Nodes, {RightClick(AX, RowY)}, {0}, Untouched},
    {"ARightClickOnTheEmptyAreaJoinsNothing", Nodes, {RightClick(FreeX, FreeY), Typed(kbIns)}, {0},
     "nodes 4, undirected; edges none; no node weights; no edge weights; at A 149,236 B 229,236 C 309,236 D 229,101"},

    // Drags.
    {"ADragMovesTheNode", Nodes,
     {Press(BX, RowY), DragTo(BX, RowY - 3), DragTo(FreeX, FreeY), Release(FreeX, FreeY)}, {0},
     "nodes 3, undirected; edges none; no node weights; no edge weights; at A 149,236 B 229,101 C 309,236"},
    {"ADragFromTheEmptyAreaMovesNoNode", Nodes,
     {Press(FreeX, FreeY), DragTo(BX, RowY), DragTo(OtherX, OtherY), Release(OtherX, OtherY)}, {0}, Untouched},
    // Off the drawing area (cell 5 is the panel) the node stays where the
    // drag last had it, and a release there ends the drag's step: the
    // edge made next is a step of its own, which Ctrl+Z takes back alone.
    {"ADragOffTheAreaEndsThere", Nodes,
     {Press(BX, RowY), DragTo(FreeX, FreeY), DragTo(5, FreeY), Release(5, FreeY), RightClick(CX, RowY),
      Typed(kbCtrlZ)},
     {0, 1000}, "nodes 3, undirected; edges none; no node weights; no edge weights; at A 149,236 B 229,101 C 309,236"},
    {"AKeyEndsADrag", Nodes,
     {Press(BX, RowY), DragTo(FreeX, FreeY), Typed(kbRight), DragTo(OtherX, OtherY), Release(OtherX, OtherY)}, {0},
     "nodes 3, undirected; edges none; no node weights; no edge weights; at A 149,236 B 229,101 C 309,236"},

    // Undo steps: a drag is one, a node or an edge made with the mouse one
    // each, a click that only chooses none.
    {"UndoTakesBackAWholeDrag", Nodes,
     {Press(BX, RowY), DragTo(BX, RowY - 3), DragTo(FreeX, FreeY), Release(FreeX, FreeY), Typed(kbCtrlZ)}, {0},
     Untouched},
    {"UndoTakesBackADoubleClicksNode", Nodes,
     {LeftClick(FreeX, FreeY), LeftClick(FreeX, FreeY), Typed(kbCtrlZ)}, {0, 100}, Untouched},
    {"AChoosingClickIsNoStep", Nodes,
     {RightClick(BX, RowY), Press(BX, RowY), DragTo(FreeX, FreeY), Release(FreeX, FreeY), LeftClick(CX, RowY),
      Typed(kbCtrlZ), Typed(kbCtrlZ), Typed(kbCtrlY)},
     {0, 1000, 2000},
     "nodes 3, undirected; edges AB BA; no node weights; no edge weights; at A 149,236 B 229,236 C 309,236"},
    {"UndoInTheMiddleOfADragGivesTheNodeBack", Nodes,
     {Press(BX, RowY), DragTo(FreeX, FreeY), Typed(kbCtrlZ), DragTo(OtherX, OtherY), Release(OtherX, OtherY)}, {0},
     Untouched},
};

class EditorMouseActions : public testing::TestWithParam<TMouseCase> {};

TEST_P(EditorMouseActions, LeaveTheRecordExpected) {
  const TMouseCase& c = GetParam();
  auto graph = MakeLetterGraph(c.Start);
  TMouseScreen mouse(Blocks, {80, 25}, "", c.Script, PressesAt(c.PressTimes));
  ASSERT_TRUE(RunEditor(*graph, mouse.Screen));
  EXPECT_EQ(RecordText(*graph), c.Record);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditorMouseActions, testing::ValuesIn(MouseCases), TPrintedName());

}  // namespace
