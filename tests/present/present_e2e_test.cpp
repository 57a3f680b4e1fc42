// The presenters on a real terminal: the demo runs in a tmux pane, where
// the blocks presenter is chosen by itself, and the pane's text is read
// back: node letters and weights as characters among block glyphs, a
// change written in place, and the shell's screen back after leaving.
#include <gtest/gtest.h>

#include <string>

#include "test_support/tmux_session.h"
#include "test_support/files.h"

namespace {

// The column (not the byte) at which text starts in a captured line, -1 when absent.
int ColumnOf(const std::string& line, const std::string& text) {
  const size_t at = line.find(text);
  if (at == std::string::npos) return -1;
  int column = 0;
  for (size_t i = 0; i < at; ++i) column += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
  return column;
}

bool HasQuadrants(const std::string& screen) {
  for (const char* glyph : {"\u2580", "\u2584", "\u258C", "\u2590", "\u2588", "\u2596", "\u2597",
                            "\u2598", "\u259D"})
    if (screen.find(glyph) != std::string::npos) return true;
  return false;
}

class PresentInTmux : public testing::Test {
 protected:
  void SetUp() override {
    if (!TTmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
    ASSERT_TRUE(Session.Started());
  }

  // Waits for the picture itself: the command line typed holds the name too.
  void StartDemo() {
    Session.TypeLine(std::string(PRESENT_DEMO) + " --log " + Dir.File("log"));
    ASSERT_TRUE(Session.WaitUntil("the picture", [](const std::string& screen) {
      return HasQuadrants(screen) && screen.find("present_demo") < screen.find('\n');
    }));
  }

  TTempDir Dir;
  TTmuxSession Session;
};

TEST_F(PresentInTmux, InsideTmuxTheBlocksShowTextsAsCharacters) {
  StartDemo();
  // Node letters and weights stand as characters; weights keep their digits together.
  EXPECT_TRUE(Session.WaitUntil("the screen", [](const std::string& screen) {
    for (const char* text : {"A", "F", "L", "85", "105"})
      if (screen.find(text) == std::string::npos) return false;
    return true;
  }));
  EXPECT_EQ(ColumnOf(Session.CaptureLines()[0], "present_demo"), 1) << Session.Capture();
  EXPECT_NE(ReadWholeFile(Dir.File("log")).find("presenter blocks"), std::string::npos);
}

TEST_F(PresentInTmux, ChangesAreWrittenInPlaceAndLeavingGivesTheShellBack) {
  StartDemo();
  Session.Keys({"t"});
  ASSERT_TRUE(Session.WaitFor("TEXT"));
  EXPECT_NE(Session.CaptureLines()[24].find("TEXT"), std::string::npos) << Session.Capture();
  Session.Keys({"q"});
  // The shell's own screen: the command typed, then the next prompt.
  ASSERT_TRUE(Session.WaitUntil("the screen", [](const std::string& screen) {
    return screen.starts_with("$ ") && screen.find("\n$\n") != std::string::npos;
  }));
  EXPECT_FALSE(HasQuadrants(Session.Capture()));
  const std::string log = ReadWholeFile(Dir.File("log"));
  EXPECT_NE(log.find("frame "), std::string::npos);
}

TEST_F(PresentInTmux, ResizedPaneShowsThePictureAtItsNewSize) {
  StartDemo();
  Session.ResizeWindow(120, 40);
  // 120 x 40 cells keep a 3:2 shape: the picture takes all of them, and the
  // text drawn at pixel (8, 8) stands in column 2 of row 1.
  EXPECT_TRUE(Session.WaitUntil("the screen", [this](const std::string&) {
    const auto lines = Session.CaptureLines();
    return lines.size() >= 40 && ColumnOf(lines[1], "present_demo") == 2;
  }));
}

}  // namespace
