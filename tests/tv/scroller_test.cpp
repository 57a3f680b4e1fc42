// Scroll bars and a scroller in a window: keys, arrow clicks, held buttons,
// the thumb and the wheel move the view over its area.
#include <limits>

#include "tv/scroll_bar.h"
#include "tv/scroller.h"
#include "tv/stream.h"
#include "tv/view_types.h"
#include "tv/window.h"
#include "tv_test_app.h"

namespace {

class ScrollerTest : public ::testing::Test {
protected:
  ScrollerTest() {
    // Screen rows 2..11, columns 0..29; the interior is 28 x 8 and the
    // vertical bar stands in column 29, rows 3..10.
    Window = new TWindow(TRect(0, 1, 30, 11), "S", 1);
    auto* h = Window->StandardScrollBar(sbHorizontal | sbHandleKeyboard);
    auto* v = Window->StandardScrollBar(sbVertical | sbHandleKeyboard);
    TRect inner = Window->GetExtent();
    inner.Grow(-1, -1);
    Scroller = new TScroller(inner, h, v);
    Window->Insert(Scroller);
    DeskTop->Insert(Window);
    Scroller->SetLimit(100, 50);
  }

  TMemoryTerminal Term;
  TTestApp App{Term};
  TWindow* Window = nullptr;
  TScroller* Scroller = nullptr;
};

TEST_F(ScrollerTest, LimitGivesTheBarsTheirRanges) {
  EXPECT_EQ(Scroller->VScrollBar->Max, 50 - 8);
  EXPECT_EQ(Scroller->VScrollBar->PgStep, 7);
  EXPECT_EQ(Scroller->HScrollBar->Max, 100 - 28);
  EXPECT_EQ(Scroller->HScrollBar->PgStep, 27);
}

TEST_F(ScrollerTest, KeysScrollThroughTheBars) {
  struct Case {
    uint16_t Key;
    TPoint Delta;
  };
  const std::vector<Case> cases = {{kbDown, {0, 1}},      {kbPgDn, {0, 8}},
                                   {kbCtrlPgDn, {0, 42}}, {kbUp, {0, 41}},
                                   {kbRight, {1, 41}},    {kbEnd, {72, 41}},
                                   {kbHome, {0, 41}},     {kbCtrlPgUp, {0, 0}}};
  std::vector<TPoint> seen;
  std::vector<std::function<void()>> steps;
  for (const Case& c : cases) {
    steps.push_back([&, c] { App.Key(c.Key); });
    steps.push_back([&] { seen.push_back(Scroller->Delta); });
  }
  App.Script(steps);
  ASSERT_EQ(seen.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(seen[i], cases[i].Delta) << i;
}

// A window stored with its scroller comes back with the scroller tied to
// the copy's own bars, its area and its place, and its keys still scroll.
TEST_F(ScrollerTest, StoredScrollerComesBackWithItsBarsAndPlace) {
  RegisterViewTypes();
  Scroller->ScrollTo(3, 5);
  TOutStream out;
  out.WriteObject(Window);
  TInStream in(out.TakeBytes());
  std::unique_ptr<TWindow> copy = in.ReadObjectAs<TWindow>();
  ASSERT_TRUE(copy);
  ASSERT_TRUE(in.Good());
  TScroller* stored = nullptr;
  std::vector<TScrollBar*> bars;
  for (TView* v : copy->TabOrder()) {
    if (auto* s = dynamic_cast<TScroller*>(v)) stored = s;
    if (auto* b = dynamic_cast<TScrollBar*>(v)) bars.push_back(b);
  }
  ASSERT_TRUE(stored);
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(stored->HScrollBar, bars[0]);
  EXPECT_EQ(stored->VScrollBar, bars[1]);
  EXPECT_EQ(stored->Limit, (TPoint{100, 50}));
  EXPECT_EQ(stored->Delta, (TPoint{3, 5}));

  TWindow* shown = copy.release();
  DeskTop->Insert(shown);
  shown->Select();
  TPoint seen;
  App.Script({[&] { App.Key(kbDown); }, [&] { seen = stored->Delta; }});
  EXPECT_EQ(seen, (TPoint{3, 6}));
}

TEST_F(ScrollerTest, MouseMovesTheView) {
  App.Script({[&] { App.Click(29, 10); },  // the down arrow
              [&] {
                EXPECT_EQ(Scroller->Delta, (TPoint{0, 1}));
                App.Click(29, 9);  // the page below the thumb
              },
              [&] {
                EXPECT_EQ(Scroller->Delta, (TPoint{0, 8}));
                TInputEvent wheel;
                wheel.Kind = TInputKind::MouseWheel;
                wheel.Cell.X = 10;
                wheel.Cell.Y = 5;
                wheel.WheelDelta = 1;
                Term.PushEvent(wheel);
              },
              [&] {
                EXPECT_EQ(Scroller->Delta, (TPoint{0, 11}));
                // Held on the down arrow: one step now, one per repeat.
                App.Mouse(TInputKind::MouseDown, 29, 10, mbLeftButton);
              },
              [&] {
                EXPECT_EQ(Scroller->Delta, (TPoint{0, 12}));
                App.NowMs += RepeatDelay * TickMs;
              },
              [&] {
                EXPECT_EQ(Scroller->Delta, (TPoint{0, 13}));
                App.Mouse(TInputKind::MouseUp, 29, 10, 0);
                // Drag the thumb to the bottom of the track.
                App.Drag(29, 6, 29, 9);  // the thumb stands at row 6 for 13 of 42
              },
              [&] { EXPECT_EQ(Scroller->Delta, (TPoint{0, 42})); }});
}

TEST_F(ScrollerTest, VerticalBarIsDrawnAlongTheRightEdge) {
  App.Script({[&] {
    std::string column;
    for (int y = 3; y <= 10; ++y) column += LineSlice(Term.Line(y), 29, 1);
    EXPECT_EQ(column, "▲■▒▒▒▒▒▼");
  }});
}

// Near the ends of the int range, steps stop at the limits instead of
// wrapping around.
TEST(ScrollBarAtTheIntLimits, StepsStopAtTheEnds) {
  TMemoryTerminal term;
  TTestApp app{term};
  auto* window = new TWindow(TRect(0, 1, 30, 11), "S", 1);
  TScrollBar* bar = window->StandardScrollBar(sbVertical | sbHandleKeyboard);
  DeskTop->Insert(window);
  constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
  app.Script({[&] {
                bar->SetParams(most, least, most, most, 1);
                app.Key(kbDown);
                app.Key(kbPgDn);
              },
              [&] {
                EXPECT_EQ(bar->Value, most);
                app.Click(29, 10);  // the down arrow
              },
              [&] {
                EXPECT_EQ(bar->Value, most);
                bar->SetValue(least);
                app.Key(kbUp);
                app.Key(kbPgUp);
              },
              [&] { EXPECT_EQ(bar->Value, least); }});
}

}  // namespace
