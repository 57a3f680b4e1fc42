// Step through in a real terminal (tmux): an example graph named on the
// command line, Graph, Step through, OK on Dijkstra from A, and the run's
// steps in block characters: its line at the foot and its lists at the
// left change with each Right, until Esc brings the desktop back as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "desktop_start.h"
#include "test_support/tmux_session.h"

namespace {

TEST(StepThroughInTmux, RightMovesThroughTheStepsAndEscBringsTheDesktopBack) {
  if (!TTmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  TTmuxSession session;
  ASSERT_TRUE(StartDesktopOnExample(session, "weighted.grf"));
  const std::string desktop = session.Capture();

  session.Keys({"M-g"});
  ASSERT_TRUE(session.WaitFor("Step through..."));
  session.Keys({"p"});
  ASSERT_TRUE(session.WaitFor("(•) Dijkstra's cheapest paths"));
  EXPECT_TRUE(session.WaitFor("To node    G"));
  session.Keys({"Enter"});
  ASSERT_TRUE(session.WaitFor("Step 1 of 7: A settled at cost 0, the start"));
  const std::string first = session.Capture();
  for (const char* text : {"Dijkstra from A", "> now: A", "? to settle: BCF", "Esc: back"})
    EXPECT_NE(first.find(text), std::string::npos) << text << " in\n" << first;

  session.Keys({"Right"});
  ASSERT_TRUE(session.WaitFor("Step 2 of 7: B settled at cost 7, from A"));
  session.Keys({"Right"});
  ASSERT_TRUE(session.WaitFor("Step 3 of 7: C settled at cost 9, from A"));
  const std::string third = session.Capture();
  EXPECT_NE(third, first);
  for (const char* text : {"> now: C", "* settled: ABC", "? to settle: FD"})
    EXPECT_NE(third.find(text), std::string::npos) << text << " in\n" << third;
  EXPECT_EQ(first.find("* settled: ABC"), std::string::npos);

  session.Keys({"Escape"});
  ASSERT_TRUE(session.WaitFor(DesktopStatus));
  EXPECT_EQ(session.Capture(), desktop) << "the desktop as it was";
  session.Keys({"M-x"});
  EXPECT_TRUE(session.WaitGone("Graph:"));
}

}  // namespace
