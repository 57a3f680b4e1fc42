#include "display/view_graph.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>

#include "bgi/graphics.h"
#include "display/graphics_mode.h"
#include "present/sixel_encoder.h"
#include "test_support/lent_screen.h"

namespace {

// What a graphics screen went through, kept by the test beyond the screen's
// own life: the frames shown, the key bytes still unread, and when the first
// key was asked for.
struct TScreenRecord {
  std::deque<uint8_t> Keys;
  int Frames = 0;
  int FramesAtFirstRead = -1;
  uint8_t ShownAtNode = 0xFF;  // the colour shown where the test's node sits
  bool Left = false;
};

class TRecordingScreen : public TPresenter {
 public:
  TRecordingScreen(TScreenRecord& record, TPixelPoint watched) : Record(record), Watched(watched) {}
  void Present(TFrameBuffer& frame) override {
    ++Record.Frames;
    Record.ShownAtNode = frame.At(Watched.X, Watched.Y);
    frame.TakeChanges();
  }
  void Leave() override { Record.Left = true; }

 protected:
  std::optional<TScreenEvent> PollEvent() override {
    if (Record.Keys.empty()) return std::nullopt;
    return WaitEvent();
  }
  // The key bytes as ReadKey gives them: 0 and a scan code for an extended key.
  TScreenEvent WaitEvent() override {
    if (Record.FramesAtFirstRead < 0) Record.FramesAtFirstRead = Record.Frames;
    const uint8_t first = Take();
    if (first != 0) return TScreenEvent::OfKey({false, first});
    return TScreenEvent::OfKey({true, Take()});
  }

 private:
  uint8_t Take() {
    if (Record.Keys.empty()) return 27;
    const uint8_t key = Record.Keys.front();
    Record.Keys.pop_front();
    return key;
  }

  TScreenRecord& Record;
  TPixelPoint Watched;
};

// Node 2 of two on the default circle: (441, 235) in the drawing area.
constexpr TPixelPoint NodeTwo = {175 + 441, 4 + 235};

class View : public testing::Test {
 protected:
  void SetUp() override {
    SetGraphicsScreenOpener([this]() -> std::unique_ptr<TPresenter> {
      return std::make_unique<TRecordingScreen>(Record, NodeTwo);
    });
  }
  void TearDown() override {
    CloseGraphics();
    SetGraphicsScreenOpener(nullptr);
  }
  TScreenRecord Record;
};

TEST_F(View, ShowsTheGraphOnTheCircleBeforeWaitingAndEndsAtAKey) {
  auto graph = CreateGraph();
  graph->NodeCount = 2;
  Record.Keys = {' ', 'q'};
  ASSERT_TRUE(ViewGraph(*graph));
  EXPECT_FALSE(InGraphics());
  EXPECT_TRUE(Record.Left) << "the picture is taken off the terminal";
  EXPECT_EQ(Record.FramesAtFirstRead, 1);
  EXPECT_EQ(Record.ShownAtNode, 7) << "node B's square, light grey";
  EXPECT_EQ(Record.Keys, (std::deque<uint8_t>{'q'})) << "one key taken";
  ASSERT_TRUE(graph->NodeX && graph->NodeY) << "the positions stay in the graph";
  EXPECT_EQ((*graph->NodeX)[2], 441);
  EXPECT_EQ((*graph->NodeY)[2], 235);
}

// An arrow key comes as 0 and its scan code: both are taken, so that no
// stray scan code is left for whatever reads keys next.
TEST_F(View, AnExtendedKeyIsTakenWhole) {
  auto graph = CreateGraph();
  Record.Keys = {0, 0x48, 'x'};
  ASSERT_TRUE(ViewGraph(*graph));
  EXPECT_EQ(Record.Keys, (std::deque<uint8_t>{'x'}));
}

TEST_F(View, KeepsPositionsTheGraphHas) {
  auto graph = CreateGraph();
  graph->NodeCount = 2;
  EnsureBlock(graph->NodeX);
  EnsureBlock(graph->NodeY);
  (*graph->NodeX)[2] = 441 - 100;
  (*graph->NodeY)[2] = 235;
  ASSERT_TRUE(ViewGraph(*graph));
  EXPECT_EQ((*graph->NodeX)[2], 341);
  EXPECT_EQ(Record.ShownAtNode, 0) << "nothing where the circle would have put it";
}

// A click ends the view as a key does, off the picture too (sixel leaves
// the last row free), release and all; the mouse's motion and wheel do not.
class ViewByMouse : public testing::Test {
 protected:
  void SetUp() override { SetGraphicsScreenOpener(LendScreen(Screen, Opened)); }
  void TearDown() override {
    CloseGraphics();
    SetGraphicsScreenOpener(nullptr);
  }
  TMemoryPresenter Screen{std::make_unique<TSixelEncoder>()};
  int Opened = 0;
};

TEST_F(ViewByMouse, AClickEndsTheViewWhole) {
  auto graph = CreateGraph();
  graph->NodeCount = 2;
  Screen.FeedBytes("\x1b[<35;40;12M\x1b[<64;40;12M\x1b[<0;41;25M\x1b[<0;41;25mq");
  ASSERT_TRUE(ViewGraph(*graph));
  EXPECT_FALSE(InGraphics());
  EXPECT_EQ(Screen.Frames(), 1);
  EXPECT_TRUE(Screen.Left());
  EXPECT_EQ(Screen.ReadEvent(), TScreenEvent::OfKey({false, 'q'})) << "nothing of the click left";
}

TEST_F(View, FailsWithoutAScreenAndLeavesTheGraphAlone) {
  SetGraphicsScreenOpener([]() -> std::unique_ptr<TPresenter> { return nullptr; });
  auto graph = CreateGraph();
  graph->NodeCount = 3;
  EXPECT_FALSE(ViewGraph(*graph));
  EXPECT_FALSE(InGraphics());
  EXPECT_FALSE(graph->NodeX) << "no positions were made";
}

}  // namespace
