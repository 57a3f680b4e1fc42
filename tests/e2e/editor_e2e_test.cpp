// The real program in tmux, as a new user makes a graph entirely inside it:
// F4 on the empty graph, three nodes inserted at three cursor places,
// joined by edges with S and Space, a node weight and two edge weights typed
// in the number box, Esc; F2 and a typed name; F9 and the report in its
// window; F8 and the cheapest path; View; then the saved file checked with
// the batch report. Undo and redo by keys, and Ctrl+Z on the desktop still
// suspending the program. And a triangle drawn with the mouse, as a
// terminal sends its SGR reports into the pane.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/graph_file.h"
#include "test_support/files.h"
#include "test_support/process.h"
#include "desktop_start.h"
#include "test_support/tmux_session.h"

namespace {

class EditorInTmux : public ::testing::Test {
protected:
  void SetUp() override {
    if (!TTmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
    ASSERT_TRUE(Session.Started());
    Session.TypeLine(VORNA_PATH);
    ASSERT_TRUE(Session.WaitFor("About Vorna"));
    Session.Keys({"Enter"});
    ASSERT_TRUE(Session.WaitGone("About Vorna"));
  }

  void Repeat(const std::string& key, int times) { Session.Keys(std::vector<std::string>(times, key)); }

  // F2 on the untitled graph, the name typed into the dialog: the path of
  // the file saved, which the top row then shows.
  std::string SaveUnder(const std::string& name) {
    Session.Keys({"F2"});
    EXPECT_TRUE(Session.WaitFor("Save File As"));
    Session.Type(name);
    Session.Keys({"Enter"});
    EXPECT_TRUE(Session.WaitGone("Save File As"));
    const std::string saved = (Session.Dir() / (name + ".grf")).string();
    EXPECT_TRUE(Session.WaitFor("Graph: " + saved.substr(0, 33)));
    return saved;
  }

  // Types a weight into the number box, which shows the prompt and the number
  // as typed, then takes it.
  void TypeWeight(const std::string& command, const std::string& prompt, const std::string& weight) {
    Session.Type(command);
    ASSERT_TRUE(Session.WaitFor(prompt));
    Session.Type(weight);
    EXPECT_TRUE(Session.WaitFor(weight));
    Session.Keys({"Enter"});
    EXPECT_TRUE(Session.WaitGone(prompt));
  }

  TTmuxSession Session;
};

}  // namespace

TEST_F(EditorInTmux, ANewUserDrawsAWeightedTriangle) {
  Session.Keys({"F4"});
  ASSERT_TRUE(Session.WaitFor("GRAPH"));
  EXPECT_TRUE(Session.WaitGone("F1 Help")) << "the desktop is gone";

  // A at the middle, B 100 pixels right of it, C 100 pixels above B.
  Session.Keys({"IC"});
  ASSERT_TRUE(Session.WaitFor("A"));
  Repeat("C-Right", 5);
  Session.Keys({"IC"});
  Repeat("PPage", 5);
  Session.Keys({"IC"});
  ASSERT_TRUE(Session.WaitFor("C"));

  // C is current: its weight, then C as the edge start joined to A and to B.
  TypeWeight("c", "Weight", "42");
  Session.Type("s");
  Session.Keys({"Tab", "Space"});
  TypeWeight("e", "C-A:", "7");
  Session.Keys({"Tab", "Space"});
  TypeWeight("e", "C-B:", "15");

  Session.Keys({"Escape"});
  ASSERT_TRUE(Session.WaitFor(DesktopStatus));

  const std::string saved = SaveUnder("triangle");

  Session.Keys({"F9"});
  ASSERT_TRUE(Session.WaitFor("Create Report"));
  Session.Keys({"Enter"});
  ASSERT_TRUE(Session.WaitFor("/triangle.txt "));
  for (const char* line : {"GRAPH REPORT", "Number of nodes: 3", "Number of edges: 2"})
    EXPECT_TRUE(Session.WaitFor(line));

  // The cheapest path from A to B leads through C.
  Session.Keys({"F8"});
  ASSERT_TRUE(Session.WaitFor("From node"));
  Session.Type("a");
  Session.Keys({"Tab"});
  Session.Type("b");
  Session.Keys({"Enter"});
  ASSERT_TRUE(Session.WaitGone("F1 Help"));
  ASSERT_TRUE(Session.WaitFor("42"));
  EXPECT_EQ(Session.Capture().find("Cannot show"), std::string::npos);
  Session.Keys({"Space"});
  ASSERT_TRUE(Session.WaitFor(DesktopStatus));

  Session.Keys({"F7"});
  ASSERT_TRUE(Session.WaitGone("F1 Help"));
  ASSERT_TRUE(Session.WaitFor("42"));
  const std::string shown = Session.Capture();
  for (const char* text : {"A", "B", "C", "42", "7", "15"})
    EXPECT_NE(shown.find(text), std::string::npos) << text << " in\n" << shown;
  EXPECT_EQ(shown.find("GRAPH"), std::string::npos) << "View shows no help panel:\n" << shown;
  Session.Keys({"Space"});
  ASSERT_TRUE(Session.WaitFor(DesktopStatus));

  // Saved, reported and shown: nothing is unsaved, Exit asks nothing.
  Session.Keys({"M-x"});
  EXPECT_TRUE(Session.WaitGone("Graph:"));
  EXPECT_EQ(Session.Capture().find("Save current graph?"), std::string::npos);

  const TProcessResult report =
      RunProcess(VORNA_PATH, {"--report", "--output=-", "--encoding=utf8", saved}, Session.Dir());
  EXPECT_EQ(report.ExitStatus, 0) << report.Err;
  for (const char* line : {"Number of nodes: 3\r\n", "Number of edges: 2\r\n",
                           "      0     0    42\r\n", " C|     7    15     .\r\n",
                           " A|        .      ACB       AC\r\n"})
    EXPECT_NE(report.Out.find(line), std::string::npos) << line << " in\n" << report.Out;
}

// The graph counts as changed while it differs from the one made new: a
// node inserted asks "Save current graph?" at Exit, and once undone in the
// editor it asks no more (leaving the editor used to count as a change in
// itself).
TEST_F(EditorInTmux, AnEditedGraphCountsAsChangedUntilTheChangeIsUndone) {
  Session.Keys({"F4"});
  ASSERT_TRUE(Session.WaitFor("GRAPH"));
  Session.Keys({"IC"});
  ASSERT_TRUE(Session.WaitFor("A"));
  Session.Keys({"Escape"});
  ASSERT_TRUE(Session.WaitFor(DesktopStatus));
  Session.Keys({"M-x"});
  ASSERT_TRUE(Session.WaitFor("Save current graph?"));
  Session.Keys({"Escape"});
  ASSERT_TRUE(Session.WaitGone("Save current graph?"));
  EXPECT_TRUE(Session.WaitFor(DesktopStatus)) << "Cancel keeps the program running";
  Session.Keys({"F4"});
  ASSERT_TRUE(Session.WaitFor("GRAPH"));
  Session.Keys({"C-z", "Escape"});
  ASSERT_TRUE(Session.WaitFor(DesktopStatus));
  Session.Keys({"M-x"});
  EXPECT_TRUE(Session.WaitGone("Graph:"));
  EXPECT_EQ(Session.Capture().find("Save current graph?"), std::string::npos);
}

// Three nodes joined C-A and C-B, both edges undone with Ctrl+Z and the
// first done again with Ctrl+Y; saved, the file holds the three nodes and
// the one edge. Back on the desktop Ctrl+Z stops the program as in the
// shell again.
TEST_F(EditorInTmux, UndoAndRedoByKeysAndTheSavedFileHoldsTheResult) {
  Session.Keys({"F4"});
  ASSERT_TRUE(Session.WaitFor("GRAPH"));
  Session.Keys({"IC"});
  Repeat("C-Right", 5);
  Session.Keys({"IC"});
  Repeat("PPage", 5);
  Session.Keys({"IC"});
  Session.Type("s");
  Session.Keys({"Tab", "Space", "Tab", "Space", "C-z", "C-z", "C-y", "Escape"});
  ASSERT_TRUE(Session.WaitFor(DesktopStatus));

  const std::string saved = SaveUnder("undone");

  std::unique_ptr<TGraph> graph;
  ASSERT_TRUE(ReadGraphFile(graph, saved));
  ASSERT_EQ(graph->NodeCount, 3);
  EXPECT_EQ(graph->Directed, 0);
  ASSERT_TRUE(graph->Adjacency && graph->NodeX && graph->NodeY);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      const bool edge = (i == 1 && j == 3) || (i == 3 && j == 1);
      EXPECT_EQ(graph->Adjacency->At(i, j), edge ? 1 : 0) << i << " to " << j;
    }
  EXPECT_FALSE(graph->NodeWeights || graph->EdgeWeights);
  const std::vector<TAreaPoint> places = {{230, 235}, {330, 235}, {330, 135}};
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(NodePosition(*graph, i), places[static_cast<size_t>(i - 1)]) << i;

  Session.Keys({"C-z"});
  ASSERT_TRUE(Session.WaitFor("Stopped"));
  Session.TypeLine("fg");
  ASSERT_TRUE(Session.WaitFor(DesktopStatus));
  Session.Keys({"M-x"});
  EXPECT_TRUE(Session.WaitGone("Graph:"));
  EXPECT_EQ(Session.Capture().find("Save current graph?"), std::string::npos) << "saved, so nothing to ask";
}

namespace {

// Where a letter stands in the drawing area of the pane (right of the
// help panel's 22 columns), as column and row; (-1, -1) where it does not.
std::pair<int, int> LetterInTheArea(const std::vector<std::string>& lines, char letter) {
  constexpr size_t AreaColumn = 22;
  for (size_t row = 0; row < lines.size(); ++row) {
    // Each cell of the blocks picture is one character of one to four bytes.
    size_t column = 0;
    for (size_t i = 0; i < lines[row].size(); ++column) {
      const auto byte = static_cast<unsigned char>(lines[row][i]);
      if (column >= AreaColumn && byte == static_cast<unsigned char>(letter))
        return {static_cast<int>(column), static_cast<int>(row)};
      i += byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    }
  }
  return {-1, -1};
}

}  // namespace

// The blocks picture on tmux's 80 x 25 cells: cell (c, r) shows area point
// (8c - 171, (16r + 8) * 6 / 5 - 4). Double clicks on cells (40, 12), (60,
// 12) and (50, 5) put A at (149, 236), B at (309, 236) and C at (229,
// 101); right clicks on A, B and C join C to A, A to B and B to C; B
// dragged to cell (65, 15) stands at (349, 293) for a while. Ctrl+Z twice
// takes back the drag and the edge B-C, Ctrl+Y gives the edge back.
TEST_F(EditorInTmux, ANewUserDrawsATriangleWithTheMouse) {
  Session.Keys({"F4"});
  ASSERT_TRUE(Session.WaitFor("GRAPH"));
  const auto click = [](int button, int x, int y) {
    return SgrMouse(button, x, y, true) + SgrMouse(button, x, y, false);
  };
  for (const auto& [x, y] : {std::pair{40, 12}, {60, 12}, {50, 5}}) Session.Bytes(click(0, x, y) + click(0, x, y));
  for (const auto& [x, y] : {std::pair{40, 12}, {60, 12}, {50, 5}}) Session.Bytes(click(2, x, y));
  std::pair<int, int> b;
  ASSERT_TRUE(Session.WaitUntil("the letters A, B and C", [this, &b](const std::string&) {
    const std::vector<std::string> lines = Session.CaptureLines();
    b = LetterInTheArea(lines, 'B');
    return LetterInTheArea(lines, 'A').first >= 0 && b.first >= 0 && LetterInTheArea(lines, 'C').first >= 0;
  }));

  Session.Bytes(SgrMouse(0, 60, 12, true) + SgrMouse(32, 62, 13, true) + SgrMouse(32, 65, 15, true) +
                SgrMouse(0, 65, 15, false));
  ASSERT_TRUE(Session.WaitUntil("B dragged down and right", [this, &b](const std::string&) {
    const std::pair<int, int> now = LetterInTheArea(Session.CaptureLines(), 'B');
    return now.first > b.first && now.second > b.second;
  }));
  Session.Keys({"C-z", "C-z"});
  ASSERT_TRUE(Session.WaitUntil("B back", [this, &b](const std::string&) {
    return LetterInTheArea(Session.CaptureLines(), 'B') == b;
  }));
  Session.Keys({"C-y"});

  Session.Keys({"Escape"});
  ASSERT_TRUE(Session.WaitFor(DesktopStatus));
  const std::string saved = SaveUnder("mouse");

  std::unique_ptr<TGraph> graph;
  ASSERT_TRUE(ReadGraphFile(graph, saved));
  ASSERT_EQ(graph->NodeCount, 3);
  EXPECT_FALSE(graph->Directed);
  EXPECT_EQ(NodePosition(*graph, 1), (TAreaPoint{149, 236}));
  EXPECT_EQ(NodePosition(*graph, 2), (TAreaPoint{309, 236})) << "the drag taken back";
  EXPECT_EQ(NodePosition(*graph, 3), (TAreaPoint{229, 101}));
  for (const auto& [from, to] : {std::pair{1, 2}, {2, 3}, {3, 1}}) {
    EXPECT_EQ(graph->Adjacency->At(from, to), 1) << from << " to " << to;
    EXPECT_EQ(graph->Adjacency->At(to, from), 1) << to << " to " << from;
  }
  EXPECT_FALSE(graph->NodeWeights || graph->EdgeWeights);
  Session.Keys({"M-x"});
  EXPECT_TRUE(Session.WaitGone("Graph:"));
}
