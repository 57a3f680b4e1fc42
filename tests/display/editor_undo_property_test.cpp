// Undo and redo as properties over random key sequences, seeded so that a
// failure names its run: on graphs of every kind read from real files
// (directed or not, with and without weight blocks, positions or an
// adjacency block), undoing every step gives the graph the editor started
// with, byte for byte as WriteGraphFile saves it, in the same run or in a
// later one; and redoing every step undone gives the graph the keys made.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "display/edit_history.h"
#include "graph/graph_file.h"
#include "scripted_screen.h"
#include "test_support/files.h"

namespace {

constexpr int Runs = 300;

// The graph of a run, saved into a file and read back from it.
std::unique_ptr<TGraph> RandomGraph(std::mt19937& random, const TTempDir& dir) {
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  auto graph = CreateGraph();
  graph->NodeCount = static_cast<int16_t>(pick(0, 9) == 0 ? pick(24, 26) : pick(0, 6));
  graph->Directed = static_cast<uint8_t>(pick(0, 1));
  const int n = graph->NodeCount;
  if (pick(0, 9) > 0) EnsureBlock(graph->Adjacency);
  if (pick(0, 2) == 0) EnsureBlock(graph->EdgeWeights);
  if (pick(0, 2) == 0) EnsureBlock(graph->NodeWeights);
  if (pick(0, 2) > 0) {
    EnsureBlock(graph->NodeX);
    EnsureBlock(graph->NodeY);
  }
  for (int i = 1; i <= n; ++i) {
    if (graph->NodeWeights) (*graph->NodeWeights)[i] = static_cast<int16_t>(pick(-99, 99));
    if (graph->NodeX) SetNodePosition(*graph, i, {pick(0, LastNodeX), pick(0, LastNodeY)});
    for (int j = graph->Directed ? 1 : i + 1; j <= n; ++j) {
      if (i == j) continue;
      const bool edge = graph->Adjacency && pick(0, 2) == 0;
      // Now and then a weight where there is no edge, as files may hold.
      const auto weight = static_cast<int16_t>(edge || pick(0, 5) == 0 ? pick(-50, 50) : 0);
      for (auto [from, to] : {std::pair{i, j}, std::pair{j, i}}) {
        if (graph->Adjacency) graph->Adjacency->At(from, to) = edge;
        if (graph->EdgeWeights) graph->EdgeWeights->At(from, to) = weight;
        if (graph->Directed) break;
      }
    }
  }
  const std::string file = dir.File("start.grf");
  EXPECT_TRUE(WriteGraphFile(*graph, file));
  std::unique_ptr<TGraph> read;
  EXPECT_TRUE(ReadGraphFile(read, file));
  return read;
}

// Random editor keys; with `undoKeys`, Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z
// among them. A weight box gets a few digits and Enter; no Esc, which
// outside a box would end the run.
std::vector<TKeyCode> RandomKeys(std::mt19937& random, bool undoKeys) {
  static const std::vector<TKeyCode> Editing = {
      kbTab,  kbEnter,  kbSpace,    'F',         'S',         's',   kbUp,   kbDown,     kbLeft, kbRight,
      kbPgUp, kbPgDn,   kbCtrlLeft, kbCtrlRight, kbCtrlHome,  kbHome, kbEnd, kbShiftTab, kbIns,  kbIns,
      kbIns,  kbDel,    kbAltU,     kbAltG,      kbAltT,      kbAltP, kbAltH, kbAltI,    kbAltC, kbAltE};
  static const std::vector<TKeyCode> Undo = {kbCtrlZ, kbCtrlZ, kbCtrlY, KittyCtrlShiftZ};
  static const std::vector<TKeyCode> BoxKeys = {'0', '1', '5', '9', '-', kbBack};
  auto pick = [&](size_t size) { return std::uniform_int_distribution<size_t>(0, size - 1)(random); };
  std::vector<TKeyCode> keys;
  const size_t count = 10 + pick(50);
  for (size_t i = 0; i < count; ++i) {
    const size_t kind = pick(10);
    if (kind == 0) {
      keys.push_back(pick(2) == 0 ? 'C' : 'E');
      for (size_t digits = pick(4); digits > 0; --digits) keys.push_back(BoxKeys[pick(BoxKeys.size())]);
      keys.push_back(kbEnter);
    } else if (kind <= 2 && undoKeys) {
      keys.push_back(Undo[pick(Undo.size())]);
    } else {
      keys.push_back(Editing[pick(Editing.size())]);
    }
  }
  return keys;
}

std::vector<TKeyCode> Times(TKeyCode key, size_t count) { return std::vector<TKeyCode>(count, key); }

std::string Described(int run, const std::vector<TKeyCode>& keys) {
  std::ostringstream text;
  text << "run " << run << ", keys";
  for (TKeyCode key : keys) text << ' ' << std::hex << key;
  return text.str();
}

// One run of the editor on the graph with the history.
void Edit(TGraph& graph, TEditHistory& history, const std::vector<TKeyCode>& keys) {
  // All keys wait, Esc too: no picture is needed before the last.
  TScriptedScreen screen(/*presentEveryKey=*/false);
  screen.Keys(keys);
  screen.Keys({kbEsc});
  EXPECT_TRUE(RunEditor(graph, screen, history));
}

// The same, and the graph then as WriteGraphFile saves it.
std::string EditAndSave(TGraph& graph, TEditHistory& history, const std::vector<TKeyCode>& keys,
                        const TTempDir& dir) {
  Edit(graph, history, keys);
  const std::string file = dir.File("saved.grf");
  EXPECT_TRUE(WriteGraphFile(graph, file));
  return ReadWholeFile(file);
}

class UndoProperty : public testing::Test {
 protected:
  // A run's graph from its file, and a second copy of it read from there.
  std::unique_ptr<TGraph> TwoCopies(std::mt19937& random, std::unique_ptr<TGraph>& again) {
    auto graph = RandomGraph(random, Dir);
    EXPECT_TRUE(ReadGraphFile(again, Dir.File("start.grf")));
    return graph;
  }

  TTempDir Dir;
};

TEST_F(UndoProperty, UndoingEveryStepGivesTheStartingGraphByteForByte) {
  for (int run = 0; run < Runs; ++run) {
    std::mt19937 random(static_cast<unsigned>(run));
    auto graph = RandomGraph(random, Dir);
    const std::string start = ReadWholeFile(Dir.File("start.grf"));
    std::vector<TKeyCode> keys = RandomKeys(random, true);
    const std::vector<TKeyCode> undoAll = Times(kbCtrlZ, keys.size() + 1);
    TEditHistory history;
    history.Restart(*graph);
    std::vector<TKeyCode> sameRun = keys;
    sameRun.insert(sameRun.end(), undoAll.begin(), undoAll.end());
    ASSERT_EQ(EditAndSave(*graph, history, sameRun, Dir), start) << Described(run, keys);
    EXPECT_FALSE(history.DiffersFromSaved(*graph)) << Described(run, keys);
  }
}

// The keys in one run, every undo in the next: the history outlives the
// editor, and the graph the document was opened with comes back exactly.
TEST_F(UndoProperty, UndoingEveryStepInALaterRunGivesTheStartingGraphByteForByte) {
  for (int run = 0; run < Runs; ++run) {
    std::mt19937 random(static_cast<unsigned>(run) + 10000);
    auto graph = RandomGraph(random, Dir);
    const std::string start = ReadWholeFile(Dir.File("start.grf"));
    const std::vector<TKeyCode> keys = RandomKeys(random, true);
    TEditHistory history;
    history.Restart(*graph);
    Edit(*graph, history, keys);
    ASSERT_EQ(EditAndSave(*graph, history, Times(kbCtrlZ, keys.size() + 1), Dir), start)
        << Described(run, keys);
    EXPECT_FALSE(history.DiffersFromSaved(*graph)) << Described(run, keys);
  }
}

// The same keys without undo, and with every step undone and redone after
// them, leave the same graph.
TEST_F(UndoProperty, RedoingEveryStepGivesTheGraphTheKeysMade) {
  for (int run = 0; run < Runs; ++run) {
    std::mt19937 random(static_cast<unsigned>(run) + 20000);
    std::unique_ptr<TGraph> again;
    auto graph = TwoCopies(random, again);
    const std::vector<TKeyCode> keys = RandomKeys(random, false);
    TEditHistory plain;
    Edit(*graph, plain, keys);
    const std::string made = EncodeGraphFile(*graph);
    std::vector<TKeyCode> undoRedo = keys;
    for (TKeyCode key : {kbCtrlZ, kbCtrlY}) {
      const std::vector<TKeyCode> all = Times(key, keys.size() + 1);
      undoRedo.insert(undoRedo.end(), all.begin(), all.end());
    }
    TEditHistory history;
    ASSERT_EQ(EditAndSave(*again, history, undoRedo, Dir), made) << Described(run, keys);
  }
}

// With undo and redo among the keys, redoing to the end after undoing
// everything gives what redoing to the end gives at once.
TEST_F(UndoProperty, RedoingToTheEndDoesNotDependOnTheUndosBefore) {
  for (int run = 0; run < Runs; ++run) {
    std::mt19937 random(static_cast<unsigned>(run) + 30000);
    std::unique_ptr<TGraph> again;
    auto graph = TwoCopies(random, again);
    const std::vector<TKeyCode> keys = RandomKeys(random, true);
    const std::vector<TKeyCode> redoAll = Times(kbCtrlY, keys.size() + 1);
    std::vector<TKeyCode> atOnce = keys;
    atOnce.insert(atOnce.end(), redoAll.begin(), redoAll.end());
    TEditHistory first;
    Edit(*graph, first, atOnce);
    const std::string top = EncodeGraphFile(*graph);
    std::vector<TKeyCode> afterUndo = keys;
    const std::vector<TKeyCode> undoAll = Times(kbCtrlZ, keys.size() + 1);
    afterUndo.insert(afterUndo.end(), undoAll.begin(), undoAll.end());
    afterUndo.insert(afterUndo.end(), redoAll.begin(), redoAll.end());
    TEditHistory second;
    ASSERT_EQ(EditAndSave(*again, second, afterUndo, Dir), top) << Described(run, keys);
  }
}

}  // namespace
