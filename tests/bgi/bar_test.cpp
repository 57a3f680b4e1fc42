// Bars: filled boxes in the fill style, clipped to the viewport.
#include <gtest/gtest.h>

#include <ostream>

#include "bgi_test_support.h"

namespace {

using Bars = GraphicsTest;

struct TFillCase {
  const char* Name;
  int Pattern;
  int Colour;
  uint8_t Painted;  // the colour the bar's pixels get
};

// GoogleTest finds this overload by its argument type and shows the case's name in its messages
// instead of raw bytes.
void PrintTo(const TFillCase& c, std::ostream* os) { *os << c.Name; }

class BarFill : public GraphicsTest, public testing::WithParamInterface<TFillCase> {};

TEST_P(BarFill, PaintsTheBoxBothCornersIncludedAndNothingElse) {
  const TFillCase& c = GetParam();
  // No row paints yellow, so a pixel the bar missed stands out even when the bar itself paints
  // black.
  GraphicsFrame().Fill({0, 0, ScreenWidth - 1, ScreenHeight - 1}, Yellow);
  SetFillStyle(c.Pattern, c.Colour);
  EXPECT_EQ(GraphResult(), grOk);
  EXPECT_EQ(GetFillSettings(), (TFillSettings{c.Pattern, c.Colour}));
  Bar(10, 20, 14, 22);
  // The loops reach one pixel beyond the 5 by 3 box on each side, so a bar that is too large fails
  // as well as one that is too small.
  for (int y = 19; y <= 23; ++y) {
    for (int x = 9; x <= 15; ++x) {
      const bool inside = x >= 10 && x <= 14 && y >= 20 && y <= 22;
      EXPECT_EQ(GraphicsFrame().At(x, y), inside ? c.Painted : Yellow) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Patterns, BarFill,
                         testing::Values(TFillCase{"Solid", SolidFill, Red, Red},
                                         TFillCase{"EmptyPaintsTheBackground", EmptyFill, White, Black},
                                         TFillCase{"HatchedPaintsSolid", HatchFill, Magenta, Magenta}),
    TCaseName());

TEST_F(Bars, BarIsClippedToTheViewportAndTakesCornersEitherWay) {
  SetViewPort(175, 4, 635, 475, true);
  SetFillStyle(SolidFill, Red);
  // The corners come in reverse and count from the viewport's origin. Put in order they span -2..4
  // by -2..2; clipping at 0 leaves 5 by 3 pixels. The area read back starts outside the viewport,
  // so a pixel painted there would show up with a negative coordinate.
  Bar(4, 2, -2, -2);
  EXPECT_EQ(LitPixels({170, 0, 185, 10}, {175, 4}),
            (std::vector<TPixelPoint>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0},
                                      {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1},
                                      {0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}));
}

TEST_F(Bars, BarPaintsInXorModeToo) {
  GraphicsFrame().Fill({0, 0, 9, 9}, Cyan);
  SetWriteMode(XorPut);
  SetFillStyle(SolidFill, Red);
  Bar(0, 0, 9, 9);
  // Combining red (4) with the cyan (3) beneath by XOR would give 7; plain red shows that the
  // write mode does not affect bars.
  EXPECT_EQ(GraphicsFrame().At(5, 5), Red);
}

TEST_F(Bars, BarDropsTheTextsItCoversWhollyAndKeepsTheOthers) {
  OutTextXY(100, 100, "AB");  // 100..115 x 100..107
  OutTextXY(200, 100, "C");
  SetFillStyle(EmptyFill, White);
  // The box 98..116 by 99..108 encloses all of "AB" but does not touch "C" at 200, so only the
  // mark of "AB" goes.
  Bar(98, 99, 116, 108);
  EXPECT_EQ(GraphicsFrame().Texts(), (std::vector<TTextMark>{{{200, 100}, "C", White}}));
}

TEST_F(Bars, AnUnknownFillPatternIsRefusedAndTheStyleStays) {
  SetFillStyle(SolidFill, Green);
  // A refused call must change neither part of the style: Green has to survive along with the
  // pattern.
  SetFillStyle(13, Red);
  EXPECT_EQ(GraphResult(), grError);
  EXPECT_EQ(GetFillSettings(), (TFillSettings{SolidFill, Green}));
}

}  // namespace
