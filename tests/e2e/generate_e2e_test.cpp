// Generate in a real terminal (tmux): an example graph named on the
// command line, Graph, Generate, a grid of 3 by 4 typed into the dialog,
// and the new graph seen in the name indicator and in its report; Exit
// then asks about it, since it was never saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "desktop_start.h"
#include "test_support/tmux_session.h"

namespace {

TEST(GenerateInTmux, AGridTypedIntoTheDialogIsTheUntitledGraphItsReportDescribes) {
  if (!TTmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  TTmuxSession session;
  ASSERT_TRUE(StartDesktopOnExample(session, "weighted.grf"));
  ASSERT_TRUE(session.WaitFor("│ Graph: weighted.grf"));

  session.Keys({"M-g"});
  ASSERT_TRUE(session.WaitFor("Generate..."));
  session.Keys({"g"});
  ASSERT_TRUE(session.WaitFor("Generate Graph"));
  EXPECT_TRUE(session.WaitFor("(•) Cycle"));
  session.Keys({"Down", "Down", "Down", "Down", "Down"});
  ASSERT_TRUE(session.WaitFor("(•) Grid"));
  session.Keys({"Tab"});
  session.Type("3");
  session.Keys({"Tab"});
  session.Type("4");
  session.Keys({"Enter"});
  ASSERT_TRUE(session.WaitGone("Generate Graph"));
  EXPECT_TRUE(session.WaitFor("│ Graph: <untitled>"));

  session.Keys({"F9"});
  ASSERT_TRUE(session.WaitFor("Create Report"));
  session.Keys({"Enter"});
  ASSERT_TRUE(session.WaitFor(" REPORT.TXT "));
  for (const char* line : {"Undirected.", "Number of nodes: 12", "Number of edges: 17"})
    EXPECT_TRUE(session.WaitFor(line)) << line;
  EXPECT_TRUE(std::filesystem::exists(session.Dir() / "REPORT.TXT"));

  session.Keys({"M-x"});
  ASSERT_TRUE(session.WaitFor("Save current graph?"));
  session.Keys({"n"});
  EXPECT_TRUE(session.WaitGone("Graph:"));
}

}  // namespace
