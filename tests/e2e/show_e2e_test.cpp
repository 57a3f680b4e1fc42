// Show in a real terminal (tmux): a graph named on the command line, F8,
// two letters typed into the dialog, and the path drawn in magenta in block
// characters until a key brings the desktop back as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "test_support/files.h"
#include "desktop_start.h"
#include "test_support/tmux_session.h"

namespace {

// Whether the pane's escaped text sets a magenta foreground or background.
bool ShowsMagenta(const std::string& escaped) {
  for (const char* sgr : {"[35m", ";35m", "[45m", ";45m"})
    if (escaped.find(sgr) != std::string::npos) return true;
  return false;
}

// Whether the text holds quadrant block characters, which the blocks
// presenter draws the picture with.
bool ShowsBlocks(const std::string& text) {
  for (const char* block : {"▖", "▗", "▘", "▙", "▚", "▛", "▜", "▝", "▞", "▟", "▀", "▄"})
    if (text.find(block) != std::string::npos) return true;
  return false;
}

class ShowInTmux : public ::testing::Test {
protected:
  void SetUp() override {
    if (!TTmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
    Session = std::make_unique<TTmuxSession>();
    ASSERT_TRUE(Session->Started());
  }
  std::unique_ptr<TTmuxSession> Session;
};

// The tree example's path from A to H is A C G H, weights 1, 6 and 2.
TEST_F(ShowInTmux, TypedLettersShowThePathInMagentaAndAKeyBringsTheDesktopBack) {
  Session->TypeLine(std::string(VORNA_PATH) + " " + ExamplePath("tree.grf").string());
  ASSERT_TRUE(Session->WaitFor("About Vorna"));
  Session->Keys({"Enter"});
  ASSERT_TRUE(Session->WaitGone("About Vorna"));
  ASSERT_TRUE(Session->WaitFor(DesktopStatus));
  const std::string desktop = Session->Capture();
  EXPECT_FALSE(ShowsMagenta(Session->CaptureEscaped())) << "no magenta on the desktop";

  Session->Keys({"F8"});
  ASSERT_TRUE(Session->WaitFor("From node"));
  Session->Type("a");
  Session->Keys({"Tab"});
  Session->Type("h");
  Session->Keys({"Enter"});
  ASSERT_TRUE(Session->WaitUntil("the picture instead of the desktop", [](const std::string& screen) {
    return screen.find("F1 Help") == std::string::npos && ShowsBlocks(screen);
  }));
  const std::string shown = Session->Capture();
  for (const char* text : {"A", "C", "G", "H", "1", "6", "2"})
    EXPECT_NE(shown.find(text), std::string::npos) << text << " in\n" << shown;
  EXPECT_TRUE(ShowsMagenta(Session->CaptureEscaped())) << shown;

  Session->Keys({"Space"});
  ASSERT_TRUE(Session->WaitFor(DesktopStatus));
  EXPECT_EQ(Session->Capture(), desktop) << "the desktop as it was";
  Session->Keys({"M-x"});
  EXPECT_TRUE(Session->WaitGone("Graph:"));
}

}  // namespace
