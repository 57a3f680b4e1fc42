// The real program in tmux, as a new user works with a graph file: named
// on the command line, reported with F9 and read in its window, saved
// under a new name typed into the Save as dialog, and quit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_support/files.h"
#include "test_support/tmux_session.h"

namespace fs = std::filesystem;

namespace {

class DocumentInTmux : public ::testing::Test {
protected:
  void SetUp() override {
    if (!TTmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
    ASSERT_TRUE(Session.Started());
    fs::copy_file(ExamplePath("weighted.grf"), Session.Dir() / "weighted.grf");
  }

  // Starts the program on a graph file; the shell says its exit status
  // when it ends.
  void Start(const std::string& graph) {
    Session.TypeLine(std::string(VORNA_PATH) + " " + graph + "; echo \"status=$?\"");
    ASSERT_TRUE(Session.WaitFor("About Vorna"));
    Session.Keys({"Enter"});
    ASSERT_TRUE(Session.WaitGone("About Vorna"));
  }

  TTmuxSession Session;
};

}  // namespace

TEST_F(DocumentInTmux, ReportSaveAsAndQuit) {
  Start("weighted.grf");
  ASSERT_TRUE(Session.WaitFor("│ Graph: weighted.grf"));

  Session.Keys({"F9"});
  ASSERT_TRUE(Session.WaitFor("Create Report"));
  Session.Keys({"Enter"});
  ASSERT_TRUE(Session.WaitFor(" weighted.txt "));
  const std::vector<std::string> lines = Session.CaptureLines();
  ASSERT_GE(lines.size(), 10u);
  const char* const reportTop[] = {"V O R N A   v1.0a", "", "GRAPH REPORT", "============", "",
                                   "Undirected.", "Number of nodes: 7", "Number of edges: 11"};
  for (size_t row = 0; row < std::size(reportTop); ++row) {
    // Inside the window's frame: the text starts in the second column.
    std::string text = lines[row + 2].substr(lines[row + 2].find("║") + 3);
    text = text.substr(0, text.find_last_not_of(" ▲■▒▼") + 1);
    EXPECT_EQ(text, reportTop[row]) << "report line " << row + 1;
  }
  EXPECT_TRUE(fs::exists(Session.Dir() / "weighted.txt"));

  Session.Keys({"M-g"});
  ASSERT_TRUE(Session.WaitFor("Save as..."));
  Session.Keys({"a"});
  ASSERT_TRUE(Session.WaitFor("Save File As"));
  Session.Type("copy");
  Session.Keys({"Enter"});
  ASSERT_TRUE(Session.WaitGone("Save File As"));
  const std::string saved = (Session.Dir() / "copy.grf").string();
  EXPECT_TRUE(Session.WaitFor("│ Graph: " + saved.substr(0, 33)));
  EXPECT_EQ(ReadWholeFile(saved), ReadWholeFile(ExamplePath("weighted.grf")));

  // Nothing is unsaved: Exit asks nothing.
  Session.Keys({"M-x"});
  EXPECT_TRUE(Session.WaitFor("status=0"));
  EXPECT_EQ(Session.Capture().find("Save current graph?"), std::string::npos);
}
