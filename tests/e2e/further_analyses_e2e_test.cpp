// The further analyses in a real terminal (tmux): an example graph named on
// the command line, Graph, Analyses, OK, and their section in a text window;
// then Graph, Show more drawing the flow in block characters with its
// legend until a key brings the desktop back.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "test_support/files.h"
#include "desktop_start.h"
#include "test_support/tmux_session.h"

namespace fs = std::filesystem;

namespace {

// The texts such as "5/15" on the screen: a digit, a slash, a digit.
int FlowLabels(const std::string& screen) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  int labels = 0;
  for (size_t i = 1; i + 1 < screen.size(); ++i)
    labels += screen[i] == '/' && digit(screen[i - 1]) && digit(screen[i + 1]);
  return labels;
}

class FurtherAnalysesInTmux : public ::testing::Test {
protected:
  void SetUp() override {
    if (!TTmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
    Session = std::make_unique<TTmuxSession>();
    ASSERT_TRUE(StartDesktopOnExample(*Session, "weighted.grf"));
  }
  std::unique_ptr<TTmuxSession> Session;
};

TEST_F(FurtherAnalysesInTmux, AnalysesOpensTheirSectionInATextWindow) {
  Session->Keys({"M-g"});
  ASSERT_TRUE(Session->WaitFor("Analyses..."));
  Session->Keys({"l"});
  ASSERT_TRUE(Session->WaitFor("More Analyses"));
  EXPECT_TRUE(Session->WaitFor("Flow to    G"));
  Session->Keys({"Enter"});
  ASSERT_TRUE(Session->WaitFor(" More Analyses: weighted.grf "));
  EXPECT_TRUE(Session->WaitFor("FURTHER ANALYSES")) << Session->Capture();
  EXPECT_TRUE(Session->WaitFor(DesktopStatus)) << "the text window's status line";
  for (const fs::directory_entry& entry : fs::directory_iterator(Session->Dir()))
    EXPECT_NE(entry.path().extension(), ".txt") << "no file is written: " << entry.path();
  Session->Keys({"M-x"});
  EXPECT_TRUE(Session->WaitGone("Graph:"));
}

TEST_F(FurtherAnalysesInTmux, ShowMoreDrawsTheFlowWithItsLegendUntilAKey) {
  const std::string desktop = Session->Capture();
  Session->Keys({"M-g"});
  ASSERT_TRUE(Session->WaitFor("Show more..."));
  Session->Keys({"m"});
  ASSERT_TRUE(Session->WaitFor("Show Result"));
  for (int i = 0; i < 5; ++i) Session->Keys({"Down"});
  ASSERT_TRUE(Session->WaitFor("(•) Maximum flow"));
  Session->Keys({"Enter"});
  ASSERT_TRUE(Session->WaitUntil("the picture with its legend", [](const std::string& screen) {
    return screen.find("F1 Help") == std::string::npos && screen.find("Maximum flow") != std::string::npos;
  }));
  const std::string shown = Session->Capture();
  for (const char* text : {"from A", "to G", "flow/capacity", "minimum cut:"})
    EXPECT_NE(shown.find(text), std::string::npos) << text << " in\n" << shown;
  EXPECT_EQ(FlowLabels(shown), 11) << "one flow/capacity label at each edge:\n" << shown;

  Session->Keys({"Space"});
  ASSERT_TRUE(Session->WaitFor(DesktopStatus));
  EXPECT_EQ(Session->Capture(), desktop) << "the desktop as it was";
  Session->Keys({"M-x"});
  EXPECT_TRUE(Session->WaitGone("Graph:"));
}

}  // namespace
