/*
 * Drives TFrameBuffer directly and checks its pixels, its list of changed rectangles and its text
 * marks. Set and Fill record a change at once, while a TPixelBatch gathers its plots and records
 * them when its scope closes, so the tests give a batch a block of its own before asking for
 * changes. TakeChanges hands the list over and empties it. Rectangles include their right and
 * bottom edges.
 */
#include "bgi/framebuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of TPixelRect;
// inside the unnamed namespace below it would not be picked for failure messages.
void PrintTo(const TPixelRect& rect, std::ostream* os) {
  *os << "(" << rect.Left << "," << rect.Top << ")-(" << rect.Right << "," << rect.Bottom << ")";
}

namespace {

TEST(FrameBuffer, StartsBlackAndIgnoresPixelsOffTheScreen) {
  TFrameBuffer frame;
  EXPECT_EQ(frame.At(0, 0), 0);
  frame.Set(-1, 5, 15);
  frame.Set(640, 5, 15);
  frame.Set(5, 480, 15);
  EXPECT_FALSE(frame.HasChanges());
  // 0x1C is 28, and its low four bits are 12, so 0x0C comes back.
  frame.Set(639, 479, 0x1C);
  EXPECT_EQ(frame.At(639, 479), 0x0C) << "only the colour number is kept";
  EXPECT_EQ(frame.At(700, 700), 0);
}

TEST(FrameBuffer, ChangesAreMergedWhereTheyTouchAndKeptApartElsewhere) {
  TFrameBuffer frame;
  for (int x = 10; x <= 20; ++x) frame.Set(x, 30, 3);    // a short line
  frame.Set(100, 100, 5);                                 // a lone pixel far away
  frame.Fill({-5, 470, 3, 490}, 7);                       // clipped to the screen
  const auto changes = frame.TakeChanges();
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_EQ(changes[0], (TPixelRect{10, 30, 20, 30}));
  EXPECT_EQ(changes[1], (TPixelRect{100, 100, 100, 100}));
  EXPECT_EQ(changes[2], (TPixelRect{0, 470, 3, 479}));
  EXPECT_FALSE(frame.HasChanges()) << "taken";
  EXPECT_EQ(frame.At(0, 479), 7);
}

TEST(FrameBuffer, ARectangleJoiningTwoOthersMergesAllThree) {
  TFrameBuffer frame;
  frame.Set(0, 0, 1);
  frame.Set(10, 0, 1);
  // Touching is enough, overlap is not needed: 1..9 joins pixel 0 into 0..9, and that result
  // touches pixel 10, so one merge leads to the next.
  frame.Fill({1, 0, 9, 0}, 1);
  EXPECT_EQ(frame.TakeChanges(), (std::vector<TPixelRect>{{0, 0, 10, 0}}));
}

TEST(FrameBuffer, ManyScatteredChangesStayAFewRectanglesCoveringThemAll) {
  TFrameBuffer frame;
  // Neighbours lie 10 columns and 5 rows apart, so none touch; 40 of them exceed the 32 rectangles
  // allowed, and some must be united.
  for (int i = 0; i < 40; ++i) frame.Set(i * 10, i * 5, 2);
  const auto changes = frame.TakeChanges();
  EXPECT_LE(changes.size(), 32u);
  for (int i = 0; i < 40; ++i) {
    const auto covers = [i](const TPixelRect& r) {
      return r.Left <= i * 10 && i * 10 <= r.Right && r.Top <= i * 5 && i * 5 <= r.Bottom;
    };
    EXPECT_TRUE(std::any_of(changes.begin(), changes.end(), covers)) << i;
  }
}

TEST(FrameBuffer, TextsStayUntilAFillPaintsWhollyOverThem) {
  TFrameBuffer frame;
  frame.AddText({{100, 100}, "AB", 7});  // covers 100..115 x 100..107
  frame.AddText({{300, 50}, "-12", 3});
  frame.Fill({100, 100, 114, 107}, 0);   // one pixel short of the whole text
  EXPECT_EQ(frame.Texts().size(), 2u);
  frame.Fill({100, 100, 115, 107}, 0);
  EXPECT_EQ(frame.Texts(), (std::vector<TTextMark>{{{300, 50}, "-12", 3}}));
}

TEST(FrameBuffer, ABatchMarksTheBoxOfItsPixelsChangedOnceWhenItEnds) {
  TFrameBuffer frame;
  {
    TPixelBatch batch(frame, TPixelBatch::TMode::Copy);
    batch.Plot(10, 20, 3);
    batch.Plot(300, 5, 0x14);
    batch.Plot(-1, 400, 7);   // off the screen: ignored
    batch.Plot(100, 480, 7);
    EXPECT_FALSE(frame.HasChanges()) << "not before the batch ends";
  }
  // The two plots off the screen do not stretch the box: x runs 10..300 and y 5..20.
  EXPECT_EQ(frame.TakeChanges(), (std::vector<TPixelRect>{{10, 5, 300, 20}}));
  EXPECT_EQ(frame.At(10, 20), 3);
  EXPECT_EQ(frame.At(300, 5), 4) << "only the colour number is kept";
}

TEST(FrameBuffer, AnXorBatchCombinesTheColourWithThePixel) {
  TFrameBuffer frame;
  frame.Fill({0, 0, 1, 0}, 6);
  {
    TPixelBatch batch(frame, TPixelBatch::TMode::Xor);
    batch.Plot(0, 0, 15);
    batch.Plot(1, 0, 15);
    batch.Plot(1, 0, 15);
  }
  EXPECT_EQ(frame.At(0, 0), 6 ^ 15);
  EXPECT_EQ(frame.At(1, 0), 6) << "twice: as it was";
}

TEST(FrameBuffer, ABatchWithACoverMarksTheCoversPartOnTheScreen) {
  TFrameBuffer frame;
  {
    TPixelBatch batch(frame, TPixelBatch::TMode::Copy);
    // The change is the cover cut to the screen, not the box of the plots, which would start at
    // (610,475).
    batch.PlotAllInside({600, 470, 700, 500}, 9, [](auto plot) {
      plot(610, 475);
      plot(639, 479);
    });
    batch.PlotAllInside({5, 6, 4, 6}, 9, [](auto) {});  // an empty cover
  }
  EXPECT_EQ(frame.TakeChanges(), (std::vector<TPixelRect>{{600, 470, 639, 479}}));
  EXPECT_EQ(frame.At(610, 475), 9);
}

TEST(FrameBuffer, ABatchThatPlotsNothingOnTheScreenMarksNothing) {
  TFrameBuffer frame;
  { TPixelBatch batch(frame, TPixelBatch::TMode::Copy); batch.Plot(-5, -5, 1); }
  EXPECT_FALSE(frame.HasChanges());
}

}  // namespace
