// The real program in tmux, as a new user makes a graph entirely inside it:
// F4 on the empty graph, three nodes inserted at three cursor places,
// joined by edges with S and Space, a node weight and two edge weights typed
// in the number box, Esc; F2 and a typed name; F9 and the report in its
// window; F8 and the cheapest path; View; then the saved file checked with
// the batch report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support/files.h"
#include "test_support/process.h"
#include "test_support/tmux_session.h"

namespace {

constexpr const char* DesktopStatus = "F1 Help  F2 Save  F3 Open  F4 Edit  F7 View  F8 Show  F9 Report";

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

  Session.Keys({"F2"});
  ASSERT_TRUE(Session.WaitFor("Save File As"));
  Session.Type("triangle");
  Session.Keys({"Enter"});
  ASSERT_TRUE(Session.WaitGone("Save File As"));
  const std::string saved = (Session.Dir() / "triangle.grf").string();
  EXPECT_TRUE(Session.WaitFor("Graph: " + saved.substr(0, 33)));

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
