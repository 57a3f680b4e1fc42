// The viewport: coordinates relative to it, clipping to it, and clearing it.
#include <gtest/gtest.h>

#include "bgi_test_support.h"

namespace {

using ViewPort = GraphicsTest;

TEST_F(ViewPort, CoordinatesAreRelativeToTheViewport) {
  SetViewPort(175, 4, 635, 475, true);
  Line(0, 0, 0, 0);
  // 460 = 635 - 175 and 471 = 475 - 4: the far corner belongs to the viewport.
  Line(460, 471, 460, 471);
  EXPECT_EQ(LitPixels(), (std::vector<TPixelPoint>{{175, 4}, {635, 475}}));
}

TEST_F(ViewPort, TheViewportIsKeptAsSetAndSettingItMovesToItsOrigin) {
  MoveTo(50, 60);
  SetViewPort(285, 214, 525, 264, false);
  EXPECT_EQ(GetViewSettings(), (TViewSettings{285, 214, 525, 264, false}));
  EXPECT_EQ(GetX(), 0);
  EXPECT_EQ(GetY(), 0);
}

TEST_F(ViewPort, AViewportOffTheScreenOrWithCrossedCornersIsRefused) {
  SetViewPort(175, 4, 635, 475, true);
  const TViewSettings kept = GetViewSettings();
  // The first four pass one edge of the screen by a single pixel; the last two have left beyond
  // right and top beyond bottom.
  const TViewSettings refused[] = {{-1, 0, 10, 10, true},  {0, -1, 10, 10, true},
                                   {0, 0, 640, 10, true},  {0, 0, 10, 480, true},
                                   {20, 0, 10, 10, true},  {0, 20, 10, 10, true}};
  for (const TViewSettings& v : refused) {
    SetViewPort(v.X1, v.Y1, v.X2, v.Y2, v.Clip);
    EXPECT_EQ(GraphResult(), grError) << v.X1 << "," << v.Y1 << "-" << v.X2 << "," << v.Y2;
    EXPECT_EQ(GetViewSettings(), kept);
  }
  // The largest corners still accepted: 639 and 479 themselves are on the screen.
  SetViewPort(0, 0, 639, 479, true);
  EXPECT_EQ(GraphResult(), grOk);
}

TEST_F(ViewPort, ClearViewPortFillsTheViewportAloneWithBlack) {
  SetFillStyle(SolidFill, LightGray);
  Bar(0, 0, 639, 479);
  SetViewPort(175, 4, 635, 475, true);
  MoveTo(7, 7);
  ClearViewPort();
  EXPECT_EQ(LitPixels({175, 4, 635, 475}).size(), 0u);
  // One pixel beyond the left, right, top and bottom edge in turn, where a fill one too wide would
  // show.
  for (const TPixelPoint outside : {TPixelPoint{174, 4}, TPixelPoint{636, 475}, TPixelPoint{175, 3},
                                    TPixelPoint{635, 476}}) {
    EXPECT_EQ(GraphicsFrame().At(outside.X, outside.Y), LightGray);
  }
  EXPECT_EQ(GetX(), 0) << "moved to the viewport's origin";
}

// Clip governs drawing, not what ClearViewPort covers: both corners of 10..20 must go black while
// column 21 keeps the bar's colour.
TEST_F(ViewPort, ClearViewPortClearsTheWholeViewportEvenWithClippingOff) {
  SetFillStyle(SolidFill, LightGray);
  Bar(0, 0, 639, 479);
  SetViewPort(10, 10, 20, 20, false);
  ClearViewPort();
  EXPECT_EQ(GraphicsFrame().At(10, 10), Black);
  EXPECT_EQ(GraphicsFrame().At(20, 20), Black);
  EXPECT_EQ(GraphicsFrame().At(21, 20), LightGray);
}

TEST_F(ViewPort, ClearViewPortDropsTheTextsInsideAndKeepsTheOthers) {
  OutTextXY(5, 10, "HELP");
  SetViewPort(175, 4, 635, 475, true);
  OutTextXY(100, 100, "A");
  ClearViewPort();
  // HELP covers x 5..36, left of the viewport at 175; the A lands at (275,104), inside it, and
  // goes with the clearing.
  EXPECT_EQ(GraphicsFrame().Texts(), (std::vector<TTextMark>{{{5, 10}, "HELP", White}}));
}

}  // namespace
