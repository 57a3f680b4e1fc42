// The graphics screen's input over the terminal's decoder: characters, 0
// and a scan code for extended keys through ReadKey, mouse reports as
// screen events on the pixel the presenter finds under them, nothing for
// pastes and replies.
#include "present/event_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "present/presenter.h"
#include "term/memory_terminal.h"

namespace {

// A presenter with no picture over a reader of the terminal's input. It
// stands the picture over 50 x 20 cells, each cell for the framebuffer
// pixel ten times its column and row and for the 10 x 10 pixels around it
// (a pixel report for itself), so that where an event lands shows which
// report it came from.
class TReaderScreen : public TPresenter {
 public:
  explicit TReaderScreen(TMemoryTerminal& terminal, TMouseSettings mouse = {})
      : Reader([&terminal](int timeoutMs) { return terminal.ReadInput(timeoutMs); },
               [this](const TInputEvent& event) { ScreenEvents.push_back(event.Kind); },
               [](const TInputEvent& report) { return SpotOf(report); }, std::move(mouse)) {}
  void Present(TFrameBuffer&) override {}
  void Leave() override {}

  std::vector<TInputKind> ScreenEvents;  // handed to the presenter

 protected:
  std::optional<TScreenEvent> PollEvent() override { return Reader.Poll(); }
  TScreenEvent WaitEvent() override { return Reader.Wait(); }

 private:
  static TEventReader::TMouseSpot SpotOf(const TInputEvent& mouse) {
    if (mouse.Pixel) {
      const int x = mouse.Pixel->X, y = mouse.Pixel->Y;
      return {TPixelPoint{x, y}, {x, y, x, y}};
    }
    if (mouse.Cell.X >= 50 || mouse.Cell.Y >= 20) return {};
    const int x = mouse.Cell.X * 10, y = mouse.Cell.Y * 10;
    return {TPixelPoint{x, y}, {x - 5, y - 5, x + 4, y + 4}};
  }

  TEventReader Reader;
};

struct TKeyCase {
  const char* Name;
  const char* Bytes;              // what the terminal sends
  std::vector<uint8_t> Expected;  // what ReadKey gives
};

void PrintTo(const TKeyCase& c, std::ostream* os) { *os << c.Name; }

class ReadKeyTable : public testing::TestWithParam<TKeyCase> {};

TEST_P(ReadKeyTable, GivesTheseBytes) {
  TMemoryTerminal terminal;
  terminal.FeedBytes(GetParam().Bytes);
  TReaderScreen reader(terminal);
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < GetParam().Expected.size(); ++i) bytes.push_back(reader.ReadKey());
  EXPECT_EQ(bytes, GetParam().Expected);
  EXPECT_FALSE(reader.KeyPressed());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ReadKeyTable,
    testing::Values(
        TKeyCase{"Letter", "c", {'c'}},
        TKeyCase{"CapitalLetter", "S", {'S'}},
        TKeyCase{"Digit", "7", {'7'}},
        TKeyCase{"Space", " ", {' '}},
        TKeyCase{"Enter", "\r", {13}},
        TKeyCase{"Esc", "\x1b[27u", {27}},
        TKeyCase{"Backspace", "\x7f", {8}},
        TKeyCase{"Tab", "\t", {9}},
        TKeyCase{"Up", "\x1b[A", {0, 0x48}},
        TKeyCase{"Down", "\x1b[B", {0, 0x50}},
        TKeyCase{"Left", "\x1bOD", {0, 0x4B}},
        TKeyCase{"Right", "\x1b[C", {0, 0x4D}},
        TKeyCase{"PgUp", "\x1b[5~", {0, 0x49}},
        TKeyCase{"PgDn", "\x1b[6~", {0, 0x51}},
        TKeyCase{"Home", "\x1b[H", {0, 0x47}},
        TKeyCase{"End", "\x1b[F", {0, 0x4F}},
        TKeyCase{"Ins", "\x1b[2~", {0, 0x52}},
        TKeyCase{"Del", "\x1b[3~", {0, 0x53}},
        TKeyCase{"CtrlLeft", "\x1b[1;5D", {0, 0x73}},
        TKeyCase{"CtrlRight", "\x1b[1;5C", {0, 0x74}},
        TKeyCase{"CtrlHome", "\x1b[1;5H", {0, 0x77}},
        TKeyCase{"ShiftTab", "\x1b[Z", {0, 0x0F}},
        TKeyCase{"ShiftUpIsUp", "\x1b[1;2A", {0, 0x48}},
        TKeyCase{"AltU", "\x1bu", {0, 0x16}},
        TKeyCase{"AltG", "\x1bg", {0, 0x22}},
        TKeyCase{"AltT", "\x1bT", {0, 0x14}},
        TKeyCase{"AltPInKitty", "\x1b[112;3u", {0, 0x19}},
        TKeyCase{"F1", "\x1bOP", {0, 0x3B}},
        TKeyCase{"TwoKeysInTurn", "x\x1b[B", {'x', 0, 0x50}},
        TKeyCase{"MouseAndPasteAreDropped",
                 "\x1b[<0;5;5M\x1b[<0;5;5m\x1b[<64;3;3M\x1b[200~12\x1b[201~q", {'q'}}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST(KeyReader, KeyPressedNeverWaitsAndKeepsTheKey) {
  TMemoryTerminal terminal;
  TReaderScreen reader(terminal);
  EXPECT_FALSE(reader.KeyPressed());
  terminal.FeedBytes("\x1b[<0;1;1M");  // a click is no key
  EXPECT_FALSE(reader.KeyPressed());
  terminal.FeedBytes("\x1b[D");
  EXPECT_TRUE(reader.KeyPressed());
  EXPECT_TRUE(reader.KeyPressed());
  EXPECT_EQ(reader.ReadKey(), 0);
  EXPECT_TRUE(reader.KeyPressed()) << "the scan code is still to come";
  EXPECT_EQ(reader.ReadKey(), 0x4B);
  EXPECT_FALSE(reader.KeyPressed());
}

TEST(KeyReader, WithoutInputReadKeyGivesEsc) {
  TMemoryTerminal terminal;
  TReaderScreen reader(terminal);
  EXPECT_EQ(reader.ReadKey(), 27);
  EXPECT_EQ(reader.ReadEvent(), TScreenEvent::OfKey({false, 27}));
}

TEST(KeyReader, ResizeAndRedrawGoToTheScreenNotTheKeys) {
  TMemoryTerminal terminal;
  TReaderScreen reader(terminal);
  terminal.Resize({100, 30});
  TInputEvent redraw;
  redraw.Kind = TInputKind::Redraw;
  terminal.PushEvent(redraw);
  terminal.FeedBytes("z");
  EXPECT_EQ(reader.ReadKey(), 'z');
  EXPECT_EQ(reader.ScreenEvents, (std::vector<TInputKind>{TInputKind::Resize, TInputKind::Redraw}));
}

// Whatever the terminal answers late, replies never reach ReadKey.
TEST(KeyReader, TerminalRepliesAreNeverKeys) {
  TMemoryTerminal terminal;
  terminal.FeedBytes("\x1b_Gi=31;OK\x1b\\\x1b[6;16;8t\x1b[4;400;640t\x1b[8;25;80t\x1b[?62;4c");
  TReaderScreen reader(terminal);
  EXPECT_FALSE(reader.KeyPressed());
  EXPECT_EQ(reader.ReadKey(), 27);
}

using enum TMouseAction;
using enum TMouseButton;

struct TMouseCase {
  const char* Name;
  const char* Bytes;  // one report, after a press of the left button at (1, 1)
  TScreenMouse Expected;
};

void PrintTo(const TMouseCase& c, std::ostream* os) { *os << c.Name; }

class MouseEventTable : public testing::TestWithParam<TMouseCase> {};

TEST_P(MouseEventTable, GivesThisEvent) {
  TMemoryTerminal terminal;
  terminal.FeedBytes("\x1b[<0;2;2M");
  terminal.FeedBytes(GetParam().Bytes);
  TReaderScreen reader(terminal);
  ASSERT_TRUE(reader.ReadEvent().IsPress());
  const TScreenEvent event = reader.ReadEvent();
  ASSERT_EQ(event.Kind, TScreenEventKind::Mouse);
  EXPECT_EQ(event.Mouse.Action, GetParam().Expected.Action);
  EXPECT_EQ(event.Mouse.Button, GetParam().Expected.Button);
  EXPECT_EQ(event.Mouse.Modifiers, GetParam().Expected.Modifiers);
  EXPECT_EQ(event.Mouse.Pixel, GetParam().Expected.Pixel);
  EXPECT_EQ(event.Mouse.Covers, GetParam().Expected.Covers);
  EXPECT_FALSE(event.Mouse.Double) << "only a press after the first makes a double click";
  EXPECT_FALSE(reader.EventWaiting());
}

// SGR reports count cells from 1: cell (4, 2) is "5;3".
INSTANTIATE_TEST_SUITE_P(
    Reports, MouseEventTable,
    testing::Values(
        TMouseCase{"LeftRelease", "\x1b[<0;5;3m", {Release, Left, {}, TPixelPoint{40, 20}, {35, 15, 44, 24}}},
        TMouseCase{"RightPress", "\x1b[<2;5;3M", {Press, Right, {}, TPixelPoint{40, 20}, {35, 15, 44, 24}}},
        TMouseCase{"MiddlePress", "\x1b[<1;5;3M", {Press, Middle, {}, TPixelPoint{40, 20}, {35, 15, 44, 24}}},
        TMouseCase{"DragWithLeft", "\x1b[<32;6;3M", {Motion, Left, {}, TPixelPoint{50, 20}, {45, 15, 54, 24}}},
        TMouseCase{"MotionWithoutButton", "\x1b[<35;6;3M", {Motion, None, {}, TPixelPoint{50, 20}, {45, 15, 54, 24}}},
        TMouseCase{"WheelUp", "\x1b[<64;5;3M", {WheelUp, None, {}, TPixelPoint{40, 20}, {35, 15, 44, 24}}},
        TMouseCase{"WheelDown", "\x1b[<65;5;3M", {WheelDown, None, {}, TPixelPoint{40, 20}, {35, 15, 44, 24}}},
        // 4 Shift, 8 Alt, 16 Ctrl.
        TMouseCase{"ShiftPress", "\x1b[<6;5;3M", {Press, Right, {true, false, false}, TPixelPoint{40, 20}, {35, 15, 44, 24}}},
        TMouseCase{"CtrlAltPress", "\x1b[<25;5;3M", {Press, Middle, {false, true, true}, TPixelPoint{40, 20}, {35, 15, 44, 24}}},
        TMouseCase{"ShiftCtrlAltDrag", "\x1b[<60;1;1M", {Motion, Left, {true, true, true}, TPixelPoint{0, 0}, {-5, -5, 4, 4}}},
        TMouseCase{"OffThePicture", "\x1b[<2;51;3M", {Press, Right, {}, std::nullopt, {}}},
        // The old encoding's release names no button.
        TMouseCase{"LegacyRelease", "\x1b[M#%#", {Release, None, {}, TPixelPoint{40, 20}, {35, 15, 44, 24}}}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST(EventReader, KeysAndTheMouseComeInTheOrderSent) {
  TMemoryTerminal terminal;
  terminal.FeedBytes("a\x1b[<0;3;4M\x1b[A\x1b[<0;3;4m");
  TReaderScreen reader(terminal);
  EXPECT_EQ(reader.ReadEvent(), TScreenEvent::OfKey({false, 'a'}));
  EXPECT_TRUE(reader.EventWaiting());
  EXPECT_TRUE(reader.EventWaiting()) << "asking takes nothing";
  const TScreenEvent press = reader.ReadEvent();
  EXPECT_TRUE(press.IsPress());
  EXPECT_EQ(press.Mouse.Pixel, (TPixelPoint{20, 30}));
  EXPECT_EQ(reader.ReadEvent(), TScreenEvent::OfKey({true, 0x48}));
  EXPECT_TRUE(reader.ReadEvent().IsMouse(Release));
  EXPECT_FALSE(reader.EventWaiting());
}

// A key says whether Shift was held where the terminal tells: kitty's
// keyboard protocol sends Ctrl+Shift+Z apart from Ctrl+Z, a plain control
// byte cannot.
TEST(EventReader, KeysCarryShiftWhereTheTerminalTellsIt) {
  TMemoryTerminal terminal;
  terminal.FeedBytes("\x1b[122;6u\x1b[122;5u\x1a\x1b[Z");
  TReaderScreen reader(terminal);
  EXPECT_EQ(reader.ReadEvent(), TScreenEvent::OfKey({false, 0x1A, true}));
  EXPECT_EQ(reader.ReadEvent(), TScreenEvent::OfKey({false, 0x1A, false}));
  EXPECT_EQ(reader.ReadEvent(), TScreenEvent::OfKey({false, 0x1A, false}));
  EXPECT_EQ(reader.ReadEvent(), TScreenEvent::OfKey({true, 15, true})) << "Shift+Tab";
}

// A key that KeyPressed saw behind mouse events is the next event too; the
// mouse events before it are gone.
TEST(EventReader, KeyPressedPassesTheMouseOverAndKeepsTheKeyForReadEvent) {
  TMemoryTerminal terminal;
  terminal.FeedBytes("\x1b[<0;3;4M\x1b[<32;4;4M\x1b[<0;4;4mz");
  TReaderScreen reader(terminal);
  EXPECT_TRUE(reader.KeyPressed());
  EXPECT_EQ(reader.ReadEvent(), TScreenEvent::OfKey({false, 'z'}));
  EXPECT_FALSE(reader.EventWaiting());
}

// A report in the terminal's pixels lands where the presenter maps it.
TEST(EventReader, PixelReportsAreMappedAsPixels) {
  TMemoryTerminal terminal;
  TInputEvent drag;
  drag.Kind = TInputKind::MouseMove;
  drag.Button = MouseButtonLeft;
  drag.Buttons = MouseButtonLeft;
  drag.Pixel = TTermPixel{123, 45};
  terminal.PushEvent(drag);
  TReaderScreen reader(terminal);
  const TScreenEvent event = reader.ReadEvent();
  EXPECT_TRUE(event.IsDrag());
  EXPECT_EQ(event.Mouse.Pixel, (TPixelPoint{123, 45}));
}

}  // namespace

namespace {

// Presses timed by a clock that a test sets: each press on the picture
// reads the next of the times given, in milliseconds.
struct TClickCase {
  const char* Name;
  std::vector<const char*> Reports;  // all read in turn; presses among them read the clock
  std::vector<uint64_t> PressTimes;
  std::vector<bool> Doubles;  // for each press, whether it made a double click
};

void PrintTo(const TClickCase& c, std::ostream* os) { *os << c.Name; }

class DoubleClickTable : public testing::TestWithParam<TClickCase> {};

// The desktop's default double-click time, 8 ticks of 55 ms: 440 ms.
TEST_P(DoubleClickTable, TimesThePresses) {
  const TClickCase& c = GetParam();
  size_t read = 0;
  const TMouseSettings settings{8 * 55, false, [&c, &read] {
                                  EXPECT_LT(read, c.PressTimes.size()) << "the clock read once a press";
                                  return read < c.PressTimes.size() ? c.PressTimes[read++] : 0;
                                }};
  TMemoryTerminal terminal;
  for (const char* report : c.Reports) terminal.FeedBytes(report);
  TReaderScreen reader(terminal, settings);
  std::vector<bool> doubles;
  for (size_t i = 0; i < c.Reports.size(); ++i) {
    const TScreenEvent event = reader.ReadEvent();
    ASSERT_EQ(event.Kind, TScreenEventKind::Mouse);
    if (event.IsPress()) doubles.push_back(event.Mouse.Double);
    else EXPECT_FALSE(event.Mouse.Double) << "only a press is a double click";
  }
  EXPECT_EQ(doubles, c.Doubles);
  EXPECT_EQ(read, c.PressTimes.size());
}

constexpr const char* LeftDown = "\x1b[<0;5;3M";  // cell (4, 2): pixel (40, 20)
constexpr const char* LeftUp = "\x1b[<0;5;3m";
constexpr const char* RightDown = "\x1b[<2;5;3M";
constexpr const char* RightUp = "\x1b[<2;5;3m";

INSTANTIATE_TEST_SUITE_P(
    Presses, DoubleClickTable,
    testing::Values(
        TClickCase{"QuickSecondPress", {LeftDown, LeftUp, LeftDown, LeftUp}, {1000, 1100}, {false, true}},
        TClickCase{"JustInTime", {LeftDown, LeftUp, LeftDown}, {1000, 1440}, {false, true}},
        TClickCase{"TooSlowIsTwoClicks", {LeftDown, LeftUp, LeftDown}, {1000, 1441}, {false, false}},
        // The slow second press starts a double click of its own.
        TClickCase{"SlowThenQuick", {LeftDown, LeftUp, LeftDown, LeftUp, LeftDown}, {0, 600, 700},
                   {false, false, true}},
        // After a double click the next press starts again.
        TClickCase{"ThreeQuickPressesAreADoubleAndAClick",
                   {LeftDown, LeftUp, LeftDown, LeftUp, LeftDown, LeftUp, LeftDown},
                   {0, 100, 200, 300},
                   {false, true, false, true}},
        TClickCase{"AnotherButtonIsNoDouble", {LeftDown, LeftUp, RightDown}, {0, 100}, {false, false}},
        TClickCase{"RightDoubleClick", {RightDown, RightUp, RightDown}, {0, 100}, {false, true}},
        // The next cell's pixel lies 10 pixels on, 6 past the cell's pixels.
        TClickCase{"TheNextCellIsElsewhere", {LeftDown, LeftUp, "\x1b[<0;6;3M"}, {0, 100}, {false, false}},
        // Motion between the two presses does not matter, where it ends does.
        TClickCase{"MovedAwayAndBack", {LeftDown, LeftUp, "\x1b[<35;20;10M", "\x1b[<35;5;3M", LeftDown},
                   {0, 200}, {false, true}},
        // A press off the picture is no click to double, nor timed.
        TClickCase{"OffThePictureBreaksIt", {LeftDown, LeftUp, "\x1b[<0;60;3M", "\x1b[<0;60;3m", LeftDown},
                   {0, 200}, {false, false, false}}),
    [](const auto& row) { return std::string(row.param.Name); });

// Pixel reports: a second press within 3 framebuffer pixels of the first
// report's pixels still doubles it, one further away does not.
TEST(DoubleClick, PixelReportsAllowAHandThatShakesALittle) {
  for (const auto& [second, expected] :
       {std::pair{TTermPixel{103, 50}, true}, {TTermPixel{100, 47}, true}, {TTermPixel{104, 50}, false},
        {TTermPixel{100, 54}, false}}) {
    uint64_t now = 0;
    TMemoryTerminal terminal;
    TReaderScreen reader(terminal, {440, false, [&now] { return now += 100; }});
    for (const TTermPixel at : {TTermPixel{100, 50}, second}) {
      TInputEvent press;
      press.Kind = TInputKind::MouseDown;
      press.Button = press.Buttons = MouseButtonLeft;
      press.Pixel = at;
      terminal.PushEvent(press);
    }
    EXPECT_FALSE(reader.ReadEvent().Mouse.Double);
    EXPECT_EQ(reader.ReadEvent().Mouse.Double, expected) << second.X << "," << second.Y;
  }
}

// With the buttons swapped each report names the other button, drags and
// releases too; the middle one stays.
TEST(DoubleClick, ReversedButtonsAreSwappedInEveryReport) {
  TMemoryTerminal terminal;
  terminal.FeedBytes("\x1b[<0;5;3M\x1b[<32;6;3M\x1b[<0;6;3m\x1b[<2;5;3M\x1b[<2;5;3m\x1b[<1;5;3M");
  TReaderScreen reader(terminal, {440, true, [] { return uint64_t{0}; }});
  std::vector<TMouseButton> buttons;
  for (int i = 0; i < 6; ++i) buttons.push_back(reader.ReadEvent().Mouse.Button);
  EXPECT_EQ(buttons, (std::vector<TMouseButton>{Right, Right, Right, Left, Left, Middle}));
}

}  // namespace
