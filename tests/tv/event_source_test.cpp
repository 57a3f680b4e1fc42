// Terminal input turned into framework events: double clicks timed by
// DoubleDelay, swapped buttons, auto-repeat while a button is held, pasted
// text as one event, and screen changes.
#include <gtest/gtest.h>

#include "term/keys.h"
#include "term/memory_terminal.h"
#include "test_support/memory_input.h"
#include "tv/event_source.h"
#include "tv/globals.h"

namespace {

class EventSourceTest : public ::testing::Test {
protected:
  // Both settings are globals that outlast the fixture. Putting them back here works even when a
  // test stops early, and 8 is the value the double-click times below are worked out from.
  ~EventSourceTest() override {
    MouseReverse = false;
    DoubleDelay = 8;
  }
  // Presses and releases at a point at a given time; the press event.
  TEvent ClickAt(uint64_t ms, int x, int y) {
    // The clock is set first because the source asks for the time through its lambda. The second
    // Read takes the release, so the next call finds no old input waiting.
    Now = ms;
    PushClick(Term, x, y, mbLeftButton);
    TEvent down = Source.Read(0);
    Source.Read(0);
    return down;
  }

  TMemoryTerminal Term;
  uint64_t Now = 0;
  TEventSource Source{Term, [this] { return Now; }};
};

TEST_F(EventSourceTest, SecondPressWithinDoubleDelayIsADoubleClick) {
  struct Case {
    const char* Name;
    uint64_t SecondAt;
    int SecondX;
    bool Double;
  };
  // DoubleDelay 8 ticks of 55 ms: 440 ms.
  for (const Case& c : {Case{"quick", 1300, 5, true}, Case{"at the limit", 1440, 5, true},
                        Case{"too slow", 1441, 5, false}, Case{"elsewhere", 1100, 6, false}}) {
    // A new source for each case keeps its first press from pairing with the last press of the
    // case before.
    TEventSource source(Term, [this] { return Now; });
    Now = 1000;
    PushMouse(Term, TInputKind::MouseDown, 5, 5, mbLeftButton);
    PushMouse(Term, TInputKind::MouseUp, 5, 5, 0);
    source.Read(0);
    source.Read(0);
    // The first press was at 1000, so 1440 is exactly 440 ms later and still counts, while 1441 is
    // one too many. The press at 1100 is early enough but one column away.
    Now = c.SecondAt;
    PushMouse(Term, TInputKind::MouseDown, c.SecondX, 5, mbLeftButton);
    TEvent second = source.Read(0);
    EXPECT_EQ(second.What, evMouseDown);
    EXPECT_EQ((second.Mouse.EventFlags & meDoubleClick) != 0, c.Double) << c.Name;
    PushMouse(Term, TInputKind::MouseUp, c.SecondX, 5, 0);
    source.Read(0);
  }
}

TEST_F(EventSourceTest, ThirdQuickPressStartsAfresh) {
  EXPECT_FALSE(ClickAt(1000, 1, 1).Mouse.EventFlags & meDoubleClick);
  EXPECT_TRUE(ClickAt(1100, 1, 1).Mouse.EventFlags & meDoubleClick);
  // Only 100 ms have passed since the second press, but that press already completed a pair, so
  // this one counts as a first press again.
  EXPECT_FALSE(ClickAt(1200, 1, 1).Mouse.EventFlags & meDoubleClick);
}

TEST_F(EventSourceTest, DoubleDelayChangesTheLimit) {
  DoubleDelay = 1;  // 55 ms
  ClickAt(1000, 1, 1);
  // The presses are 100 ms apart, which is within the usual 440 ms but beyond the 55 ms set here.
  EXPECT_FALSE(ClickAt(1100, 1, 1).Mouse.EventFlags & meDoubleClick);
}

TEST_F(EventSourceTest, MouseReverseSwapsTheButtons) {
  MouseReverse = true;
  PushMouse(Term, TInputKind::MouseDown, 2, 3, mbRightButton);
  TEvent e = Source.Read(0);
  EXPECT_EQ(e.Mouse.Buttons, mbLeftButton);
  EXPECT_EQ(e.Mouse.Where, (TPoint{2, 3}));
}

TEST_F(EventSourceTest, HeldButtonRepeatsAfterTheRepeatDelay) {
  Now = 1000;
  PushMouse(Term, TInputKind::MouseDown, 4, 4, mbLeftButton);
  PushMouse(Term, TInputKind::MouseMove, 6, 4, mbLeftButton);
  EXPECT_EQ(Source.Read(0).What, evMouseDown);
  EXPECT_EQ(Source.Read(0).What, evMouseMove);
  // One millisecond short of the delay gives nothing; the next millisecond brings the first
  // repeat, so the limit itself is included.
  Now = 1000 + RepeatDelay * TickMs - 1;
  EXPECT_EQ(Source.Read(0).What, evNothing);
  Now += 1;
  TEvent repeat = Source.Read(0);
  EXPECT_EQ(repeat.What, evMouseAuto);
  // The repeat carries the position of the last move, (6, 4), and not that of the press.
  EXPECT_EQ(repeat.Mouse.Where, (TPoint{6, 4}));
  // Reading again at the same time gives nothing: after the first repeat, one more follows for
  // each further tick, not for each call.
  EXPECT_EQ(Source.Read(0).What, evNothing);
  Now += TickMs;
  EXPECT_EQ(Source.Read(0).What, evMouseAuto);
  PushMouse(Term, TInputKind::MouseUp, 6, 4, 0);
  EXPECT_EQ(Source.Read(0).What, evMouseUp);
  // Ten ticks would be enough for another repeat if the button still counted as held, so this
  // shows that the release ended it.
  Now += 10 * TickMs;
  EXPECT_EQ(Source.Read(0).What, evNothing);
}

TEST_F(EventSourceTest, KeysKeepTheirShiftState) {
  Term.PushKey(kbRight, ShiftLeft);
  TEvent key = Source.Read(0);
  EXPECT_EQ(key.What, evKeyDown);
  EXPECT_EQ(key.KeyDown.KeyCode, kbRight);
  EXPECT_EQ(key.KeyDown.ControlKeyState, ShiftLeft);
}

// A paste is one event with its text, line ends and all, and no keys
// follow it; an empty one is nothing.
TEST_F(EventSourceTest, PasteIsOneEventHoldingItsTextAndNeverKeys) {
  // ESC[200~ and ESC[201~ are the terminal's marks around pasted text. The input holds a paste
  // with a line end, an empty paste and then a typed q.
  Term.FeedBytes("\x1b[200~ab\r\nx\x1b[201~\x1b[200~\x1b[201~q");
  TEvent paste = Source.Read(0);
  EXPECT_EQ(paste.What, evPaste);
  EXPECT_EQ(paste.PasteText, "ab\r\nx");
  // The empty paste uses up one Read and gives no event, so the q arrives only with the next.
  EXPECT_EQ(Source.Read(0).What, evNothing);
  TEvent typed = Source.Read(0);
  EXPECT_EQ(typed.What, evKeyDown);
  EXPECT_EQ(typed.KeyDown.CharCode(), 'q');
}

TEST_F(EventSourceTest, ResizeIsReportedToTheProgram) {
  Term.Resize({100, 30});
  // A new size doesn't come back as an event. Read returns evNothing and sets ResizePending, which
  // the program has to look at itself.
  EXPECT_EQ(Source.Read(0).What, evNothing);
  EXPECT_TRUE(Source.ResizePending);
}

}  // namespace
