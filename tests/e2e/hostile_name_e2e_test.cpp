// File names that hold terminal controls, given to the real program in
// tmux: the batch messages and the desktop show them without the terminal
// acting on them, and the pane keeps its title.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_support/files.h"
#include "test_support/tmux_session.h"

namespace fs = std::filesystem;

namespace {

// A name that sets the terminal's title, as the file system holds it and
// as the shell is told it (by printf, since /bin/sh may lack $'...').
constexpr const char* TitleName = "\x1b]0;PWNED\x07.grf";
constexpr const char* TypedTitleName = "\"$(printf '\\033]0;PWNED\\007.grf')\"";

class HostileNameInTmux : public testing::Test {
 protected:
  void SetUp() override {
    if (!TTmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
    ASSERT_TRUE(Session.Started());
    Title = Session.Format("#{pane_title}");
  }

  TTmuxSession Session;
  std::string Title;
};

}  // namespace

TEST_F(HostileNameInTmux, BatchMessagesShowTheNamesEscaped) {
  WriteWholeFile(Session.Dir() / TitleName, "junk");
  WriteWholeFile(Session.Dir() / "\x1b[2JCLR.grf", "junk");
  // Shown only once the shell ran it, so a screen cleared later loses it.
  Session.TypeLine("echo FIRST-$((1+1))");
  ASSERT_TRUE(Session.WaitFor("FIRST-2"));
  Session.TypeLine(std::string(VORNA_PATH) + " --report " + TypedTitleName +
                   " \"$(printf '\\033[2JCLR.grf')\"; echo STATUS-$?");
  ASSERT_TRUE(Session.WaitFor("STATUS-1"));
  const std::string screen = Session.Capture();
  EXPECT_NE(screen.find("vorna: \\x1b]0;PWNED\\x07.grf: Error reading file. (not a graph file)\n"),
            std::string::npos)
      << screen;
  EXPECT_NE(screen.find("vorna: \\x1b[2JCLR.grf: Error reading file. (not a graph file)\n"),
            std::string::npos)
      << screen;
  EXPECT_NE(screen.find("FIRST-2"), std::string::npos) << "the screen was cleared";
  EXPECT_EQ(Session.Format("#{pane_title}"), Title);
}

// The desktop puts a name's bytes in its cells, each shown as its code
// page 437 glyph: Esc as an arrow, BEL as a bullet.
TEST_F(HostileNameInTmux, DesktopShowsTheNameAsGlyphs) {
  fs::copy_file(ExamplePath("tree.grf"), Session.Dir() / TitleName);
  Session.TypeLine(std::string(VORNA_PATH) + " " + TypedTitleName);
  ASSERT_TRUE(Session.WaitFor("About Vorna"));
  Session.Keys({"Enter"});
  ASSERT_TRUE(Session.WaitFor("│ Graph: ←]0;PWNED•.grf"));
  Session.Keys({"F9"});
  ASSERT_TRUE(Session.WaitFor("Create Report"));
  Session.Keys({"Enter"});
  ASSERT_TRUE(Session.WaitFor(" ←]0;PWNED•.txt "));
  EXPECT_TRUE(fs::exists(Session.Dir() / "\x1b]0;PWNED\x07.txt"));
  EXPECT_EQ(Session.Format("#{pane_title}"), Title);
  Session.Keys({"M-x"});
  ASSERT_TRUE(Session.WaitGone("│ Graph: "));
  EXPECT_EQ(Session.Format("#{pane_title}"), Title);
}
