// The Mouse command: the stored mouse dialog run over the framework's mouse
// settings, the delay bar acting at once, Cancel taking it back, the button
// swap applied on OK, and double clicks on the test text timed by the delay.
#include <ostream>

#include "shell_test_app.h"
#include "tv/globals.h"

namespace {

// The dialog, 34 by 12, centred on the 80 by 25 screen's desktop.
constexpr int DialogX = 23, DialogY = 6;
constexpr int CloseIconX = DialogX + 3, TitleRow = DialogY;
constexpr int TestTextX = DialogX + 5, TestTextRow = DialogY + 3;
constexpr int BarLeftPageX = DialogX + 4, BarRightPageX = DialogX + 28, BarRow = DialogY + 4;
constexpr int CheckBoxX = DialogX + 6, CheckBoxRow = DialogY + 6;
constexpr int OkX = DialogX + 12, CancelX = DialogX + 24, ButtonRow = DialogY + 9;
constexpr int FileMenuX = 3;

// The test text's colours: the dialog's label colours of the colour palette.
constexpr uint8_t TestTextNormal = 0x70;
constexpr uint8_t TestTextClicked = 0x7F;

class MouseCommand : public ::testing::Test {
protected:
  void TearDown() override {
    DoubleDelay = 8;
    MouseReverse = false;
  }
  // Closes the About box, then chooses Options, Mouse.
  std::function<void()> CloseAbout() {
    return [this] { App.Key(kbEnter); };
  }
  std::function<void()> OpenMouseDialog() {
    return [this] {
      App.Key(kbAltO);
      App.Key('m');
    };
  }
  TMemoryTerminal Term;
  TShellTestApp App{Term};
};


const TDialogEnding Endings[] = {
    {"OK button clicked", true, [](TShellTestApp& app) { app.Click(OkX, ButtonRow); }},
    {"Enter on the default button", true, [](TShellTestApp& app) { app.Key(kbEnter); }},
    {"Cancel button clicked", false, [](TShellTestApp& app) { app.Click(CancelX, ButtonRow); }},
    {"Esc", false, [](TShellTestApp& app) { app.Key(kbEsc); }},
    {"close icon clicked", false, [](TShellTestApp& app) { app.Click(CloseIconX, TitleRow); }},
};

}  // namespace

TEST_F(MouseCommand, OpensCentredWithTheBarAtTheDelayInForce) {
  DoubleDelay = 13;
  std::string dialog;
  App.Script({CloseAbout(), OpenMouseDialog(), [&] {
                dialog = ScreenRegion(Term, DialogX, DialogY, 34, 12);
                App.Key(kbEsc);
              }});
  EXPECT_EQ(dialog, R"(
╔═[■]════ Mouse options ═════════╗
║                                ║
║  Mouse double click            ║
║  Fast       Medium      Slow   ║
║  ◄▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒■▒▒▒▒▒▒▒▒▒►   ║
║                                ║
║   [ ] Reverse mouse buttons    ║
║                                ║
║                                ║
║           OK    ▄   Cancel  ▄  ║
║         ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀  ║
╚════════════════════════════════╝
)");
}

class MouseDelayEnding : public MouseCommand, public ::testing::WithParamInterface<TDialogEnding> {};

TEST_P(MouseDelayEnding, BarActsAtOnceAndOnlyOkKeepsIt) {
  uint16_t whileOpen = 0;
  App.Script({CloseAbout(), OpenMouseDialog(),
              [&] {
                // The bar has the focus: two steps right, one back.
                App.Key(kbRight);
                App.Key(kbRight);
                App.Key(kbLeft);
              },
              [&] {
                whileOpen = DoubleDelay;
                GetParam().End(App);
              },
              [&] { EXPECT_FALSE(Shows(Term, "Mouse options")); }});
  EXPECT_EQ(whileOpen, 9);
  EXPECT_EQ(DoubleDelay, GetParam().Keeps ? 9 : 8);
}

TEST_P(MouseDelayEnding, ReverseButtonsIsAppliedOnlyOnOk) {
  App.Script({CloseAbout(), OpenMouseDialog(),
              [&] { App.Click(CheckBoxX, CheckBoxRow); },
              [&] {
                EXPECT_TRUE(Shows(Term, "[X] Reverse mouse buttons"));
                EXPECT_FALSE(MouseReverse) << "applied before the dialog ended";
                GetParam().End(App);
              }});
  EXPECT_EQ(MouseReverse, GetParam().Keeps);
}

INSTANTIATE_TEST_SUITE_P(Endings, MouseDelayEnding, ::testing::ValuesIn(Endings));

TEST_F(MouseCommand, DialogShowsTheButtonsSwappedAndUnchecksThem) {
  MouseReverse = true;
  App.Script({CloseAbout(), OpenMouseDialog(),
              [&] {
                EXPECT_TRUE(Shows(Term, "[X] Reverse mouse buttons"));
                // The physical right button is the one that presses now.
                App.Click(CheckBoxX, CheckBoxRow, MouseButtonRight);
              },
              [&] {
                EXPECT_TRUE(Shows(Term, "[ ] Reverse mouse buttons"));
                App.Key(kbEnter);
              }});
  EXPECT_FALSE(MouseReverse);
}

TEST_F(MouseCommand, AfterReversingTheRightButtonOpensMenusAndTheLeftDoesNot) {
  bool leftOpened = true, rightOpened = false;
  App.Script({CloseAbout(), OpenMouseDialog(),
              [&] {
                App.Click(CheckBoxX, CheckBoxRow);
                App.Click(OkX, ButtonRow);
              },
              [&] { App.Click(FileMenuX, 0, MouseButtonLeft); },
              [&] {
                leftOpened = TheTopView != nullptr;
                App.Click(FileMenuX, 0, MouseButtonRight);
              },
              [&] {
                rightOpened = Shows(Term, "Exit");
                App.Key(kbEsc);
              },
              [&] { App.Key(kbEsc); }});
  EXPECT_FALSE(leftOpened);
  EXPECT_TRUE(rightOpened);
}

// Two clicks on the test text some time apart, after the bar was clicked to
// one end: whether they make a double click, seen by the text's colour.
struct TClickCase {
  const char* Name;
  int BarX;
  uint64_t GapMs;
  bool Double;
};

void PrintTo(const TClickCase& c, std::ostream* out) { *out << c.Name; }

class MouseClickTest : public MouseCommand, public ::testing::WithParamInterface<TClickCase> {};

TEST_P(MouseClickTest, TestTextSwitchesColourOnADoubleClickTimedByTheBar) {
  const TClickCase& c = GetParam();
  uint8_t before = 0, after = 0;
  App.Script({CloseAbout(), OpenMouseDialog(),
              [&] { App.Click(c.BarX, BarRow); },
              [&] {
                before = Term.AttrAt(TestTextX, TestTextRow);
                App.Click(TestTextX, TestTextRow);
              },
              [&] {
                App.NowMs += c.GapMs;
                App.Click(TestTextX, TestTextRow);
              },
              [&] {
                after = Term.AttrAt(TestTextX, TestTextRow);
                App.Key(kbEsc);
              }});
  EXPECT_EQ(before, TestTextNormal);
  EXPECT_EQ(after, c.Double ? TestTextClicked : TestTextNormal);
}

// The bar's ends: 1 tick (55 ms) at the left, 20 ticks (1100 ms) at the right.
const TClickCase ClickCases[] = {
    {"fast, quick clicks", BarLeftPageX, 50, true},
    {"fast, clicks 100 ms apart", BarLeftPageX, 100, false},
    {"slow, clicks 1000 ms apart", BarRightPageX, 1000, true},
    {"slow, clicks 1200 ms apart", BarRightPageX, 1200, false},
};

INSTANTIATE_TEST_SUITE_P(Delays, MouseClickTest, ::testing::ValuesIn(ClickCases));

TEST_F(MouseCommand, EachDoubleClickOnTheTestTextSwitchesItsColourBack) {
  std::vector<uint8_t> colours;
  App.Script({CloseAbout(), OpenMouseDialog(),
              [&] { App.Click(TestTextX, TestTextRow); },
              [&] { App.Click(TestTextX, TestTextRow); },
              [&] {
                colours.push_back(Term.AttrAt(TestTextX, TestTextRow));
                // Long after the last press: this one starts a new pair.
                App.NowMs += 1000;
                App.Click(TestTextX, TestTextRow);
              },
              [&] { App.Click(TestTextX, TestTextRow); },
              [&] {
                colours.push_back(Term.AttrAt(TestTextX, TestTextRow));
                App.Key(kbEsc);
              }});
  EXPECT_EQ(colours, (std::vector<uint8_t>{TestTextClicked, TestTextNormal}));
}
