#include "display/graphics_mode.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bgi/graphics.h"
#include "present/memory_presenter.h"

namespace {

// Records the order in which the switch stops and starts the desktop.
class TRecordedServices : public TDesktopServices {
 public:
  // Grows over the whole test and is not cleared in between, so later checks compare everything
  // since the start.
  std::vector<std::string> Calls;
  void DoneSysError() override { Calls.push_back("DoneSysError"); }
  void DoneEvents() override { Calls.push_back("DoneEvents"); }
  void DoneVideo() override { Calls.push_back("DoneVideo"); }
  void DoneMemory() override { Calls.push_back("DoneMemory"); }
  void InitMemory() override { Calls.push_back("InitMemory"); }
  void InitVideo() override { Calls.push_back("InitVideo"); }
  void InitEvents() override { Calls.push_back("InitEvents"); }
  void InitSysError() override { Calls.push_back("InitSysError"); }
  void Redraw() override { Calls.push_back("Redraw"); }
};

using TCalls = std::vector<std::string>;
const TCalls ShutDown = {"DoneSysError", "DoneEvents", "DoneVideo", "DoneMemory"};
const TCalls StartUp = {"InitMemory", "InitVideo", "InitEvents", "InitSysError", "Redraw"};

// Takes the first list by value, so the constant passed in stays as it is.
TCalls Then(TCalls first, const TCalls& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

class GraphicsMode : public testing::Test {
 protected:
  void SetUp() override {
    SetDesktopServices(&Services);
    SetGraphicsScreenOpener([this]() -> std::unique_ptr<TPresenter> {
      ++Opened;
      if (!ScreenAvailable) return nullptr;
      auto screen = std::make_unique<TMemoryPresenter>();
      // Only an observer: the screen belongs to whoever receives the unique_ptr, so this pointer
      // must not be followed after graphics is closed.
      LastScreen = screen.get();
      return screen;
    });
  }
  void TearDown() override {
    CloseGraphics();
    // The simulated failure is global as well and would make the next test's start fail.
    SetInitGraphFailure(grOk);
    SetGraphicsScreenOpener(nullptr);
    SetDesktopServices(nullptr);
  }
  TRecordedServices Services;
  bool ScreenAvailable = true;
  int Opened = 0;
  TMemoryPresenter* LastScreen = nullptr;
};

TEST_F(GraphicsMode, EnterStopsTheDesktopAndLeaveStartsItAgainInReverse) {
  ASSERT_TRUE(EnterGraphics());
  EXPECT_TRUE(InGraphics());
  EXPECT_EQ(GraphicsScreen(), LastScreen);
  EXPECT_EQ(Services.Calls, ShutDown);
  LeaveGraphics();
  EXPECT_EQ(GraphicsScreen(), nullptr) << "the screen is closed";
  EXPECT_FALSE(InGraphics());
  EXPECT_EQ(Services.Calls, Then(ShutDown, StartUp));
  EXPECT_EQ(GraphResult(), grOk);
}

TEST_F(GraphicsMode, EnteringAgainWhileInGraphicsTouchesNothing) {
  ASSERT_TRUE(EnterGraphics());
  // A mark in the frame: a second start would begin with a blank one and lose it.
  GraphicsFrame().Set(10, 10, 14);
  ASSERT_TRUE(EnterGraphics());
  EXPECT_EQ(Services.Calls, ShutDown);
  EXPECT_EQ(Opened, 1);
  EXPECT_EQ(GraphicsFrame().At(10, 10), 14) << "graphics not started afresh";
}

TEST_F(GraphicsMode, AFailedStartBringsTheDesktopBackWithoutClosingGraphics) {
  // Stays in force until TearDown, which is why the second try below fails too.
  SetInitGraphFailure(grNotDetected);
  EXPECT_FALSE(EnterGraphics());
  EXPECT_FALSE(InGraphics());
  EXPECT_EQ(Services.Calls, Then(ShutDown, StartUp));
  // A second try goes through the same again.
  EXPECT_FALSE(EnterGraphics());
  // Two failed tries give 2 * (4 + 5) = 18 calls.
  EXPECT_EQ(Services.Calls.size(), 2 * (ShutDown.size() + StartUp.size()));
}

TEST_F(GraphicsMode, NoScreenToShowGraphicsOnIsAFailedStart) {
  ScreenAvailable = false;
  EXPECT_FALSE(EnterGraphics());
  EXPECT_FALSE(InGraphics());
  EXPECT_EQ(GraphicsScreen(), nullptr);
  EXPECT_EQ(Services.Calls, Then(ShutDown, StartUp));
}

TEST_F(GraphicsMode, CloseAtTheEndLeavesGraphicsWithoutTheDesktop) {
  ASSERT_TRUE(EnterGraphics());
  CloseGraphics();
  EXPECT_FALSE(InGraphics());
  EXPECT_EQ(Services.Calls, ShutDown) << "the desktop is going away";
  CloseGraphics();  // not in graphics: nothing
  EXPECT_EQ(Services.Calls, ShutDown);
}

TEST_F(GraphicsMode, TheBuiltInDriverIsAccepted) { EXPECT_TRUE(RegisterGraphicsDriver()); }

// What ends the wait of View and Show, and that it takes nothing beyond
// the key or click that ended it: the key "q" after it is the next event.
struct TWaitCase {
  const char* Name;
  const char* Bytes;  // before the "q"
};

void PrintTo(const TWaitCase& c, std::ostream* os) { *os << c.Name; }

class WaitForKeyTable : public testing::TestWithParam<TWaitCase> {};

TEST_P(WaitForKeyTable, EndsAndLeavesTheNextKey) {
  TMemoryPresenter screen;
  screen.FeedBytes(GetParam().Bytes);
  screen.FeedBytes("q");
  WaitForKey(screen);
  EXPECT_EQ(screen.ReadEvent(), TScreenEvent::OfKey({false, 'q'}));
}

INSTANTIATE_TEST_SUITE_P(
    Input, WaitForKeyTable,
    testing::Values(
        TWaitCase{"AKey", "x"},
        TWaitCase{"AnExtendedKeyWhole", "\x1b[A"},
        TWaitCase{"ALeftClick", "\x1b[<0;40;12M\x1b[<0;40;12m"},
        TWaitCase{"ARightClickInTheCorner", "\x1b[<2;1;1M\x1b[<2;1;1m"},
        TWaitCase{"AMiddleClickWithCtrl", "\x1b[<17;80;25M\x1b[<17;80;25m"},
        TWaitCase{"AClickWithItsDrag", "\x1b[<0;40;12M\x1b[<32;41;12M\x1b[<32;42;13M\x1b[<0;42;13m"},
        TWaitCase{"AClickInTheOldEncoding", "\x1b[M !!\x1b[M#!!"},
        // Only the key after them ends the wait.
        TWaitCase{"MotionAndTheWheelThenAKey",
                  "\x1b[<35;10;10M\x1b[<64;10;10M\x1b[<65;10;10M\x1b[<35;11;10Mx"},
        // A release alone (of a click begun on the desktop) ends nothing.
        TWaitCase{"AReleaseAloneThenAKey", "\x1b[<0;10;10m\x1b[M#!!x"}),
    [](const auto& row) { return std::string(row.param.Name); });

// A key typed before the click's release comes is left to be read; the
// release follows it.
TEST(WaitForKey, AKeyBeforeTheReleaseStays) {
  TMemoryPresenter screen;
  screen.FeedBytes("\x1b[<0;40;12Mq\x1b[<0;40;12m");
  WaitForKey(screen);
  EXPECT_EQ(screen.ReadEvent(), TScreenEvent::OfKey({false, 'q'}));
  EXPECT_TRUE(screen.ReadEvent().IsMouse(TMouseAction::Release));
}

}  // namespace
