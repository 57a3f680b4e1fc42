/*
 * Checks TMemoryTerminal, which needs no tty: frames given to Present can be read back as text,
 * attributes and byte counts, and ReadInput returns what the test scripted with FeedBytes, PushKey
 * or Resize. Frames are sent as differences from the one before, so the byte counts depend on the
 * order of calls, and Resize or Suspend and Resume make the next frame a full one.
 */
#include "term/memory_terminal.h"

#include <gtest/gtest.h>

#include "frames.h"
#include "term/keys.h"

namespace {

TEST(MemoryTerminal, ShowsThePresentedFrameAsTextAndAttributes) {
  TMemoryTerminal terminal({80, 25});
  const TFrame desktop = DesktopFrame();
  terminal.Present(desktop.Cells, 7, 4, true);
  EXPECT_EQ(terminal.Line(0).substr(0, 20), "  File  Graph  Optio");
  // Line gives UTF-8, where these nine glyphs take three bytes each, hence 27. RawLine below has
  // one code page byte per cell, so there column 5 is simply index 5.
  EXPECT_EQ(terminal.Line(3).substr(0, 27), "░░░░░╔═══");
  EXPECT_NE(terminal.Line(3).find("═ REPORT.TXT ═"), std::string::npos);
  EXPECT_EQ(terminal.RawLine(3).substr(5, 3), "\xc9\xcd\xcd");
  EXPECT_EQ(terminal.AttrAt(2, 0), 0x74);
  EXPECT_EQ(terminal.AttrAt(40, 10), 0x1E);
  // A position outside the screen gives a default cell.
  EXPECT_EQ(terminal.CellAt(200, 200), TCell{});
  EXPECT_TRUE(terminal.CursorVisible());
  EXPECT_EQ(terminal.CursorX(), 7);
  EXPECT_EQ(terminal.Lines().size(), 25u);
  EXPECT_EQ(terminal.Text().substr(0, terminal.Line(0).size() + 1), terminal.Line(0) + "\n");
}

TEST(MemoryTerminal, CountsTheBytesARealTerminalWouldReceive) {
  TMemoryTerminal terminal({80, 25});
  TFrame frame = DesktopFrame();
  terminal.Present(frame.Cells, 0, 0, false);
  const size_t full = terminal.BytesSent();
  // 80 x 25 is 2000 cells of at least one byte each, and colours and cursor moves come on top.
  EXPECT_GT(full, 2000u);
  EXPECT_EQ(terminal.LastFrameBytes(), full);
  terminal.Present(frame.Cells, 0, 0, false);
  EXPECT_EQ(terminal.LastFrameBytes(), 0u);
  frame.At(10, 10).Char = 'x';
  terminal.Present(frame.Cells, 0, 0, false);
  EXPECT_GT(terminal.LastFrameBytes(), 0u);
  EXPECT_LT(terminal.LastFrameBytes(), 40u);
  EXPECT_EQ(terminal.BytesSent(), full + terminal.LastFrameBytes());
  // The unchanged frame counts as presented although it sent no bytes.
  EXPECT_EQ(terminal.FramesPresented(), 3);
}

TEST(MemoryTerminal, ScriptedBytesAndEventsComeBackInOrder) {
  TMemoryTerminal terminal;
  terminal.FeedBytes("a\x1b[15;5~");
  terminal.PushKey(kbAltX, ShiftAlt);
  terminal.FeedBytes("\x1b[<0;3;2M\x1b");  // the lone Esc at the end counts as timed out
  std::vector<uint16_t> keys;
  std::vector<TInputKind> kinds;
  while (auto event = terminal.ReadInput(100)) {
    kinds.push_back(event->Kind);
    keys.push_back(event->KeyCode);
  }
  // The 0 belongs to the mouse event, which has no key code; it is the fourth event, checked as
  // kinds[3] below.
  EXPECT_EQ(keys, (std::vector<uint16_t>{0x1E61, kbCtrlF5, kbAltX, 0, kbEsc}));
  EXPECT_EQ(kinds[3], TInputKind::MouseDown);
  EXPECT_TRUE(terminal.InputEmpty());
  // Even a wait without limit returns empty once the script is used up, so a test cannot hang
  // here.
  EXPECT_FALSE(terminal.ReadInput(-1));
}

TEST(MemoryTerminal, ResizeReportsAndForcesAFullFrame) {
  TMemoryTerminal terminal({80, 25});
  terminal.Present(std::vector<TCell>(80 * 25, TCell{'x', 0x07}), 0, 0, false);
  terminal.Resize({100, 30});
  EXPECT_EQ(terminal.Size(), (TTermSize{100, 30}));
  auto event = terminal.ReadInput(0);
  ASSERT_TRUE(event);
  EXPECT_EQ(event->Kind, TInputKind::Resize);
  terminal.Present(std::vector<TCell>(100 * 30, TCell{'x', 0x07}), 0, 0, false);
  // Every cell is still 'x' in the same colour, so only a full frame can reach 3000 bytes.
  EXPECT_GE(terminal.LastFrameBytes(), 100u * 30u);
  EXPECT_EQ(terminal.Line(29), std::string(100, 'x'));
}

TEST(MemoryTerminal, SuspendResumeAndRawOutputAreRecorded) {
  TMemoryTerminal terminal({10, 2});
  terminal.Present(std::vector<TCell>(20), 0, 0, false);
  terminal.Suspend();
  EXPECT_TRUE(terminal.Suspended());
  terminal.Resume();
  EXPECT_FALSE(terminal.Suspended());
  terminal.Present(std::vector<TCell>(20), 0, 0, false);
  EXPECT_GE(terminal.LastFrameBytes(), 20u);  // the screen was lost: sent in full
  terminal.WriteRaw("\x1b_Gq=2\x1b\\");
  // Raw output is kept apart from frames: the two presented above leave nothing in it.
  EXPECT_EQ(terminal.RawOutput(), "\x1b_Gq=2\x1b\\");
}

TEST(MemoryTerminal, RepliesAmongTheScriptedBytesAreKeptNotRead) {
  TMemoryTerminal terminal;
  terminal.FeedBytes("\x1b[6;16;8ta\x1b[?62;4c");
  // Replies can be read before the first ReadInput. The report names height first, so 6;16;8 is 8
  // wide and 16 high.
  EXPECT_EQ(terminal.Replies().CellPixels, (TPixelExtent{8, 16}));
  EXPECT_EQ(terminal.Replies().DeviceAttributeParams, "?62;4");
  auto key = terminal.ReadInput(0);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->KeyCode, 0x1E61);
  EXPECT_FALSE(terminal.ReadInput(0));
}

}  // namespace
