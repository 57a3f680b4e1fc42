#include "term/pixel_mouse_mode.h"

#include <gtest/gtest.h>

#include <ostream>

#include "term/memory_terminal.h"
#include "test_support/test_names.h"

namespace {

// What each terminal answered, read off the real ones under Xvfb (xterm
// 379, kitty 0.26.5, mlterm 3.9.0, tmux 3.3a), to the program's start-up
// batch: the kitty keyboard, the pixel mouse and Esc-prefix modes, the
// kitty graphics query, the cell and text area sizes, the device
// attributes.
struct TTerminalCase {
  const char* Name;
  const char* Replies;
  bool Exists;
  const char* Restore;
};

void PrintTo(const TTerminalCase& terminal, std::ostream* os) { *os << terminal.Name; }

const TTerminalCase Terminals[] = {
    {"xterm", "\x1b[?1016;2$y\x1b[?1036;2$y\x1b[?1039;2$y\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c", true,
     "\x1b[?1016l"},
    {"xterm -ti vt340", "\x1b[?1016;2$y\x1b[?1036;2$y\x1b[?1039;2$y\x1b[?63;1;2;4;6;9;15;16;22;28c",
     true, "\x1b[?1016l"},
    {"kitty",
     "\x1b[?0u\x1b[?1016;2$y\x1b[?1036;0$y\x1b[?1039;0$y\x1b_Gi=31;OK\x1b\\\x1b[6;18;9t"
     "\x1b[4;396;639t\x1b[8;22;71t\x1b[?62;c",
     true, "\x1b[?1016l"},
    // mlterm does not know the mode.
    {"mlterm",
     "\x1b[?1016;0$y\x1b[?1036;2$y\x1b[?1039;0$y\x1b[6;19;10t\x1b[4;456;800t\x1b[8;24;80t"
     "\x1b[?63;1;2;3;4;6;7;15;18;22;29c",
     false, ""},
    // tmux answers no mode at all.
    {"tmux", "\x1b[8;80;25t\x1b[?1;2c", false, ""},
    // Not seen in a terminal: one left with the mode on gets it on again.
    {"left on", "\x1b[?1016;1$y\x1b[?62;c", true, "\x1b[?1016h"},
};

class PixelMouseForTerminal : public testing::TestWithParam<TTerminalCase> {};

TEST_P(PixelMouseForTerminal, AskedOnlyWhereTheTerminalHasIt) {
  const TTerminalCase& terminal = GetParam();
  TMemoryTerminal memory;
  memory.FeedBytes(terminal.Replies);
  EXPECT_TRUE(memory.InputEmpty()) << "replies are never typed";
  TPixelMouseMode mode = PixelMouseModeOf(memory.Replies());
  EXPECT_EQ(mode.Exists, terminal.Exists);
  EXPECT_EQ(mode.Setup(), terminal.Exists ? "\x1b[?1016l" : "") << "off for the desktop";
  EXPECT_EQ(mode.Restore(), terminal.Restore);
  mode.On = true;
  EXPECT_EQ(mode.Setup(), terminal.Exists ? "\x1b[?1016h" : "");
  EXPECT_EQ(mode.Restore(), terminal.Restore) << "its own setting back, whatever it stands at";

  // The same report, as pixels (from 0) only where the terminal has them,
  // else as cells (from 1).
  memory.SetPixelMouse(true);
  memory.FeedBytes("\x1b[<0;321;97M");
  const std::optional<TInputEvent> press = memory.ReadInput(0);
  ASSERT_TRUE(press);
  if (terminal.Exists) {
    EXPECT_EQ(press->Pixel, (TTermPixel{321, 97}));
  } else {
    EXPECT_FALSE(press->Pixel);
    EXPECT_EQ(press->Cell, (TCellPoint{320, 96}));
  }
  memory.SetPixelMouse(false);
  memory.FeedBytes("\x1b[<0;11;6m");
  const std::optional<TInputEvent> release = memory.ReadInput(0);
  ASSERT_TRUE(release);
  EXPECT_FALSE(release->Pixel) << "cells again once it is off";
  EXPECT_EQ(release->Cell, (TCellPoint{10, 5}));
}

INSTANTIATE_TEST_SUITE_P(Terminals, PixelMouseForTerminal, testing::ValuesIn(Terminals),
                         TPrintedName());

// A mode that cannot be changed, or a reply to another mode, is no way to
// ask for pixels.
TEST(PixelMouse, PermanentModesAndOtherRepliesDoNotCount) {
  for (const char* replies : {"\x1b[?1016;3$y", "\x1b[?1016;4$y", "\x1b[?1006;2$y", "\x1b[?1016$y"}) {
    TMemoryTerminal memory;
    memory.FeedBytes(replies);
    EXPECT_FALSE(PixelMouseModeOf(memory.Replies()).Exists) << replies + 1;
  }
}

}  // namespace
