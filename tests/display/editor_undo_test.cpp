// Undo and redo in the editor, by scripted keys: Ctrl+Z gives back the
// graph, the current node and the edge start as they were before the last
// step, Ctrl+Y (and Ctrl+Shift+Z where the terminal tells it) does the
// step again. A step is one command that changed the graph, or a whole
// follow; the history outlives the run of the editor.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "display/edit_history.h"
#include "display/graph_editor.h"
#include "record_text.h"
#include "scripted_screen.h"
#include "test_support/letter_graph.h"
#include "test_support/test_names.h"

namespace {

struct TUndoCase {
  const char* Name;
  TLetterGraph Start;
  std::vector<TKeyCode> Keys;
  const char* Record;
};

void PrintTo(const TUndoCase& c, std::ostream* os) { *os << c.Name; }

const std::vector<TAreaPoint> Row3 = {{100, 100}, {200, 100}, {300, 100}};
constexpr const char* Row3Alone =
    "nodes 3, undirected; edges none; no node weights; no edge weights; at A 100,100 B 200,100 C 300,100";
const TLetterGraph Row3Graph = {.Nodes = 3, .Positions = Row3};
const TLetterGraph Weighted = {.Nodes = 3,
                               .Edges = "AB5 BC7",
                               .EdgeWeights = true,
                               .NodeWeights = {1, 2, 3},
                               .Positions = Row3};
constexpr const char* WeightedAsItCame =
    "nodes 3, undirected; edges AB BA BC CB; node weights 1 2 3; edge weights AB=5 BA=5 BC=7 CB=7; "
    "at A 100,100 B 200,100 C 300,100";

const TUndoCase UndoCases[] = {
    {"CtrlZUndoesTheLastIns", {}, {kbIns, kbRight, kbIns, kbCtrlZ},
     "nodes 1, undirected; edges none; no node weights; no edge weights; at A 230,235"},
    {"UndoingEveryStepGivesTheGraphAsItCame", {}, {kbIns, kbRight, kbIns, 'S', kbTab, ' ', kbCtrlZ, kbCtrlZ, kbCtrlZ},
     "nodes 0, undirected; edges none; no node weights; no edge weights; no positions"},
    {"MoreUndoesThanStepsDoNothingMore", Row3Graph, {kbAltT, kbCtrlZ, kbCtrlZ, kbCtrlZ}, Row3Alone},
    {"CtrlYRedoesTheStepUndone", {}, {kbIns, kbRight, kbIns, kbCtrlZ, kbCtrlY},
     "nodes 2, undirected; edges none; no node weights; no edge weights; at A 230,235 B 231,235"},
    {"CtrlShiftZRedoesToo", {}, {kbIns, kbRight, kbIns, kbCtrlZ, KittyCtrlShiftZ},
     "nodes 2, undirected; edges none; no node weights; no edge weights; at A 230,235 B 231,235"},
    {"RedoWithNothingUndoneDoesNothing", Row3Graph, {kbAltT, kbCtrlY, kbCtrlZ, kbCtrlY, kbCtrlY, kbCtrlZ}, Row3Alone},
    {"ANewStepAfterUndoDropsTheRedo", {}, {kbIns, kbCtrlZ, kbRight, kbIns, kbCtrlY},
     "nodes 1, undirected; edges none; no node weights; no edge weights; at A 231,235"},
    {"UndoRedoUndoRedoEndsWithTheStepDone", Row3Graph, {kbAltT, kbCtrlZ, kbCtrlY, kbCtrlZ, kbCtrlY},
     "nodes 3, undirected; edges AB AC BA BC CA CB; no node weights; no edge weights; at A 100,100 B 200,100 C 300,100"},

    // What a step is.
    {"MovingTheCursorAndChoosingNodesAreNoSteps", Row3Graph,
     {kbAltI, kbRight, kbPgDn, kbCtrlRight, kbTab, 'S', kbShiftTab, kbHome, kbEnd, kbCtrlHome, kbCtrlZ}, Row3Alone},
    {"ACommandThatChangesNothingIsNoStep", Row3Graph, {kbAltI, kbAltU, kbAltE, kbAltC, ' ', 'F', kbCtrlZ},
     Row3Alone},
    {"ANumberBoxConfirmedWithANewValueIsAStep", Weighted, {kbAltI, 'C', '9', kbEnter, kbCtrlZ},
     "nodes 3, directed; edges AB BA BC CB; node weights 1 2 3; edge weights AB=5 BA=5 BC=7 CB=7; "
     "at A 100,100 B 200,100 C 300,100"},
    {"ANumberBoxConfirmedWithTheSameValueIsNoStep", Weighted, {kbAltI, 'C', kbEnter, kbCtrlZ}, WeightedAsItCame},
    {"ANumberBoxCancelledIsNoStep", Weighted, {kbAltI, 'C', '9', kbEsc, kbCtrlZ}, WeightedAsItCame},
    // Calling up a weight makes the weights, 0 for every node: a change too.
    {"TheWeightsAWeightBoxMadeGoWithItsUndo", Row3Graph, {'C', kbEsc, 'S', kbTab, ' ', 'E', kbEsc, kbCtrlZ, kbCtrlZ},
     "nodes 3, undirected; edges none; node weights 0 0 0; no edge weights; at A 100,100 B 200,100 C 300,100"},
    {"AFollowIsOneStepFromEnterToEnter", Row3Graph,
     {kbAltI, kbEnter, kbRight, kbRight, kbDown, kbTab, kbPgDn, kbEnter, kbCtrlZ},
     "nodes 3, directed; edges none; no node weights; no edge weights; at A 100,100 B 200,100 C 300,100"},
    // The moves so far are the step undone; the cursor then moves alone.
    {"UndoDuringAFollowEndsIt", Row3Graph, {kbEnd, kbEnter, kbRight, kbRight, kbCtrlZ, kbRight, kbIns},
     "nodes 4, undirected; edges none; no node weights; no edge weights; at A 100,100 B 200,100 C 300,100 D 103,100"},

    // The selection comes back with the graph: after the undo, Space joins
    // B and C again, though A became current and the start meanwhile.
    {"UndoGivesBackTheCurrentNodeAndTheEdgeStart", Row3Graph,
     {kbTab, 'S', kbTab, ' ', kbTab, 'S', kbCtrlZ, ' ', kbCtrlZ, kbCtrlY},
     "nodes 3, undirected; edges BC CB; no node weights; no edge weights; at A 100,100 B 200,100 C 300,100"},
    {"RedoGivesTheSelectionAfterTheStep", {}, {kbIns, kbIns, kbCtrlZ, kbCtrlZ, kbCtrlY, kbCtrlY, 'C', '4', kbEnter},
     "nodes 2, undirected; edges none; node weights 0 4; no edge weights; at A..B 230,235"},

    // Each command that changes the graph, undone.
    {"DelUndone", Weighted, {kbTab, kbDel, kbCtrlZ}, WeightedAsItCame},
    {"SpaceUndone", Weighted, {'S', kbTab, ' ', kbCtrlZ}, WeightedAsItCame},
    {"EdgeWeightUndone", Weighted, {'S', kbTab, 'E', '1', kbEnter, kbCtrlZ}, WeightedAsItCame},
    {"AltUUndone", Weighted, {kbAltU, kbCtrlZ}, WeightedAsItCame},
    {"AltGUndone", Weighted, {kbAltG, kbCtrlZ}, WeightedAsItCame},
    {"AltTUndone", Weighted, {kbAltT, kbCtrlZ}, WeightedAsItCame},
    {"AltPUndone", Weighted, {kbTab, kbAltP, kbCtrlZ}, WeightedAsItCame},
    {"AltHUndone", Weighted, {kbAltH, kbCtrlZ}, WeightedAsItCame},
    {"AltIUndone", Weighted, {kbAltI, kbCtrlZ}, WeightedAsItCame},
    {"AltCUndone", Weighted, {kbAltC, kbCtrlZ}, WeightedAsItCame},
    {"AltEUndone", Weighted, {kbAltE, kbCtrlZ}, WeightedAsItCame},
    {"FUndone", {.Nodes = 2, .Directed = true, .Edges = "AB", .Positions = {{100, 100}, {200, 100}}},
     {'S', kbTab, 'F', kbCtrlZ},
     "nodes 2, directed; edges AB; no node weights; no edge weights; at A 100,100 B 200,100"},
};

class EditorUndo : public testing::TestWithParam<TUndoCase> {};

TEST_P(EditorUndo, LeavesTheRecordExpected) {
  const TUndoCase& c = GetParam();
  auto graph = MakeLetterGraph(c.Start);
  TScriptedScreen screen;
  screen.Keys(c.Keys);
  ASSERT_TRUE(RunEditor(*graph, screen));
  EXPECT_EQ(RecordText(*graph), c.Record);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditorUndo, testing::ValuesIn(UndoCases), TPrintedName());

// One run of the editor over the keys, with the history given.
void Edit(TGraph& graph, TEditHistory& history, const std::vector<TKeyCode>& keys) {
  TScriptedScreen screen;
  screen.Keys(keys);
  ASSERT_TRUE(RunEditor(graph, screen, history));
}

// The history belongs to whoever keeps it: a later run of the editor
// undoes and redoes the steps of an earlier one.
TEST(EditorHistory, OutlivesTheRunOfTheEditor) {
  auto graph = MakeLetterGraph(Row3Graph);
  TEditHistory history;
  history.Restart(*graph);
  Edit(*graph, history, {kbAltT, kbTab, kbDel});
  EXPECT_EQ(history.UndoCount(), 2u);
  Edit(*graph, history, {kbCtrlZ});
  EXPECT_EQ(RecordText(*graph),
            "nodes 3, undirected; edges AB AC BA BC CA CB; no node weights; no edge weights; "
            "at A 100,100 B 200,100 C 300,100");
  Edit(*graph, history, {kbCtrlZ, kbCtrlY, kbCtrlY});
  EXPECT_EQ(RecordText(*graph),
            "nodes 2, undirected; edges AB BA; no node weights; no edge weights; at A 100,100 B 300,100");
  EXPECT_EQ(history.UndoCount(), 2u);
  EXPECT_EQ(history.RedoCount(), 0u);
}

// Esc ends a follow still on: its moves are one step, undone in the next run.
TEST(EditorHistory, EscEndsAFollowAsAStep) {
  auto graph = MakeLetterGraph(Row3Graph);
  TEditHistory history;
  Edit(*graph, history, {kbAltI, kbEnd, kbEnter, kbRight, kbRight});
  Edit(*graph, history, {kbCtrlZ});
  EXPECT_EQ(RecordText(*graph),
            "nodes 3, directed; edges none; no node weights; no edge weights; at A 100,100 B 200,100 C 300,100");
}

TEST(EditorHistory, RestartForgetsTheSteps) {
  auto graph = MakeLetterGraph(Row3Graph);
  TEditHistory history;
  Edit(*graph, history, {kbAltT});
  history.Restart(*graph);
  Edit(*graph, history, {kbCtrlZ});
  EXPECT_EQ(RecordText(*graph),
            "nodes 3, undirected; edges AB AC BA BC CA CB; no node weights; no edge weights; "
            "at A 100,100 B 200,100 C 300,100");
}

// Beyond the most steps kept the oldest go; the rest still undo.
TEST(EditorHistory, KeepsTheLatestThousandSteps) {
  auto graph = MakeLetterGraph(Row3Graph);
  TEditHistory history;
  TScriptedScreen screen;
  for (size_t i = 0; i < TEditHistory::MaxSteps + 5; ++i) screen.Keys({kbAltI});
  screen.Keys(std::vector<TKeyCode>(TEditHistory::MaxSteps + 5, kbCtrlZ));
  ASSERT_TRUE(RunEditor(*graph, screen, history));
  EXPECT_EQ(history.UndoCount(), 0u);
  EXPECT_EQ(history.RedoCount(), TEditHistory::MaxSteps);
  // 1005 toggles, 1000 undone: five remain, the graph directed.
  EXPECT_EQ(RecordText(*graph),
            "nodes 3, directed; edges none; no node weights; no edge weights; at A 100,100 B 200,100 C 300,100");
}

// While the editor runs, Ctrl+Z is one of its keys, not the stop key.
TEST(EditorHistory, CtrlZIsAKeyOnlyWhileTheEditorRuns) {
  auto graph = CreateGraph();
  TScriptedScreen screen;
  std::vector<bool> taken;
  screen.BeforeRead = [&](int) { taken.push_back(screen.Memory.Term().StopKeyAsKey()); };
  screen.Keys({kbIns, kbCtrlZ});
  EXPECT_FALSE(screen.Memory.Term().StopKeyAsKey());
  ASSERT_TRUE(RunEditor(*graph, screen));
  EXPECT_EQ(taken, (std::vector<bool>{true, true, true}));
  EXPECT_FALSE(screen.Memory.Term().StopKeyAsKey());
}

}  // namespace
