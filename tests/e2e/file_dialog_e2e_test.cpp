// The real program in tmux, as a new user opens text files: File, Open
// Textfile, a file picked in the list by keyboard and then by a double
// click, and its text on the screen.
#include <gtest/gtest.h>

#include <string>

#include "test_support/files.h"
#include "test_support/tmux_session.h"

namespace {

// An SGR mouse report of the left button at a 0-based cell.
std::string SgrLeft(int x, int y, bool press) {
  return "\x1b[<0;" + std::to_string(x + 1) + ";" + std::to_string(y + 1) + (press ? "M" : "m");
}

// The open dialog, 49 by 19, centred on the 80 x 25 desktop: its file
// list's first column starts at x 18, its first row at y 9.
constexpr int ListX = 19, ListY = 9;

class FileDialogInTmux : public ::testing::Test {
protected:
  void SetUp() override {
    if (!TTmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
    ASSERT_TRUE(Session.Started());
    WriteWholeFile(Session.Dir() / "first.txt", "The first file's only line\n");
    WriteWholeFile(Session.Dir() / "Second.TXT", "Second file, line one\nline two\n");
    WriteWholeFile(Session.Dir() / "graph.grf", "not listed\n");
    Session.TypeLine(VORNA_PATH);
    ASSERT_TRUE(Session.WaitFor("About Vorna"));
    Session.Keys({"Enter"});
    ASSERT_TRUE(Session.WaitGone("About Vorna"));
  }

  void OpenTextfile() {
    Session.Keys({"M-f"});
    ASSERT_TRUE(Session.WaitFor("Open Textfile..."));
    Session.Keys({"o"});
    ASSERT_TRUE(Session.WaitFor("Open a File"));
    ASSERT_TRUE(Session.WaitFor("first.txt"));
  }

  TTmuxSession Session;
};

}  // namespace

TEST_F(FileDialogInTmux, OpenTextfilePicksAFileByKeyboardAndByMouse) {
  OpenTextfile();
  EXPECT_EQ(Session.Capture().find("graph.grf"), std::string::npos);
  // Alt+F reaches the list; ".." comes first, then first.txt.
  Session.Keys({"M-f", "Down", "Enter"});
  ASSERT_TRUE(Session.WaitFor("The first file's only line"));
  EXPECT_TRUE(Session.WaitGone("Open a File"));

  OpenTextfile();
  // Second.TXT is the list's third entry; a double click opens it.
  const std::string click = SgrLeft(ListX, ListY + 2, true) + SgrLeft(ListX, ListY + 2, false);
  Session.Bytes(click + click);
  ASSERT_TRUE(Session.WaitFor("Second file, line one"));
  EXPECT_TRUE(Session.WaitFor("line two"));
  EXPECT_TRUE(Session.WaitGone("Open a File"));
  EXPECT_NE(Session.Capture().find((Session.Dir() / "Second.TXT").string()), std::string::npos);
  Session.Keys({"M-x"});
}
