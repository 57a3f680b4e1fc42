// Entering and leaving graphics mode, its failures and GraphResult.
#include <gtest/gtest.h>

#include <ostream>

#include "bgi_test_support.h"

namespace {

using GraphModeScreen = GraphicsTest;

TEST(GraphMode, TheBuiltInDriverRegistersAndAnUnknownOneDoesNot) {
  EXPECT_GE(RegisterBGIdriver(EgaVgaDriver), 0);
  EXPECT_LT(RegisterBGIdriver(TBgiDriver{3}), 0);
  EXPECT_EQ(GraphResult(), grInvalidDriver);
}

// Moves the settings away from their defaults and leaves a line and a text behind, so that
// anything InitGraph failed to reset shows in the comparisons below. A setting added later needs a
// line in both halves.
TEST_F(GraphModeScreen, InitGraphClearsTheScreenAndStartsEverySettingAfresh) {
  SetViewPort(10, 10, 20, 20, false);
  SetColor(Red);
  SetFillStyle(EmptyFill, Blue);
  SetTextJustify(CenterText, CenterText);
  SetWriteMode(XorPut);
  Line(0, 0, 5, 5);
  MoveTo(3, 4);
  OutTextXY(0, 0, "A");
  int driver = VGA, mode = VGAHi;
  InitGraph(driver, mode, "");
  EXPECT_EQ(GraphResult(), grOk);
  EXPECT_TRUE(LitPixels().empty());
  EXPECT_TRUE(GraphicsFrame().Texts().empty());
  EXPECT_EQ(GetViewSettings(), (TViewSettings{0, 0, 639, 479, true}));
  EXPECT_EQ(GetColor(), White);
  EXPECT_EQ(GetFillSettings(), (TFillSettings{SolidFill, White}));
  EXPECT_EQ(GetTextSettings(), (TTextSettings{DefaultFont, HorizDir, 1, LeftText, TopText}));
  EXPECT_EQ(GetLineSettings(), (TLineSettings{SolidLn, 0xFFFF, NormWidth}));
  EXPECT_EQ(GetX(), 0);
  EXPECT_EQ(GetY(), 0);
  // Two equal lines tell the write modes apart: left in XorPut, the second would cancel the first
  // and the pixel would be Black.
  Line(0, 0, 0, 0);
  Line(0, 0, 0, 0);
  EXPECT_EQ(GraphicsFrame().At(0, 0), White) << "CopyPut again";
}

TEST_F(GraphModeScreen, DetectChoosesVgaHi) {
  int driver = Detect, mode = 0;
  InitGraph(driver, mode, "");
  EXPECT_EQ(driver, VGA);
  EXPECT_EQ(mode, VGAHi);
  EXPECT_EQ(GraphResult(), grOk);
}

struct TFailureCase {
  const char* Name;
  int Driver;
  int Mode;
  int Refusal;  // what SetInitGraphFailure was given
  int Error;
};

void PrintTo(const TFailureCase& c, std::ostream* os) { *os << c.Name; }

// The refusal stays set until it is changed, so TearDown lifts it with grOk; otherwise later tests
// could not enter graphics mode.
class InitGraphFailure : public testing::TestWithParam<TFailureCase> {
 protected:
  void TearDown() override { SetInitGraphFailure(grOk); }
};

TEST_P(InitGraphFailure, SetsTheDriverToTheErrorAndGraphResultReportsItOnce) {
  const TFailureCase& c = GetParam();
  CloseGraph();
  SetInitGraphFailure(c.Refusal);
  int driver = c.Driver, mode = c.Mode;
  InitGraph(driver, mode, "");
  EXPECT_EQ(driver, c.Error);
  EXPECT_EQ(GraphResult(), c.Error);
  EXPECT_EQ(GraphResult(), grOk) << "read once";
  // Fill works on the frame itself and needs no graphics mode, so the pixel is known to be Black
  // before Line tries to draw on it.
  GraphicsFrame().Fill({0, 0, 0, 0}, Black);
  Line(0, 0, 0, 0);
  EXPECT_EQ(GraphicsFrame().At(0, 0), Black) << "not in graphics mode: nothing is drawn";
}

// The first two cases are refused through Refusal, even with good arguments; the last two pass
// grOk there and fail on the driver or the mode itself.
INSTANTIATE_TEST_SUITE_P(
    Failures, InitGraphFailure,
    testing::Values(TFailureCase{"NoScreenToShowItOn", VGA, VGAHi, grNotDetected, grNotDetected},
                    TFailureCase{"RefusedEvenWhenDetecting", Detect, 0, grNotDetected, grNotDetected},
                    TFailureCase{"UnknownDriver", 3, 0, grOk, grInvalidDriver},
                    TFailureCase{"VgaWithoutItsHighMode", VGA, VGAMed, grOk, grInvalidMode}),
    TCaseName());

TEST_F(GraphModeScreen, InitGraphSucceedsAgainOnceTheFailureIsLifted) {
  SetInitGraphFailure(grNotDetected);
  int driver = VGA, mode = VGAHi;
  InitGraph(driver, mode, "");
  EXPECT_EQ(driver, grNotDetected);
  SetInitGraphFailure(grOk);
  // The failed call overwrote driver with the error code, so VGA has to be put back before trying
  // again.
  driver = VGA;
  InitGraph(driver, mode, "");
  EXPECT_EQ(driver, VGA);
  EXPECT_EQ(GraphResult(), grOk);
}

TEST_F(GraphModeScreen, AfterCloseGraphNothingIsDrawnAndThePictureStays) {
  Line(0, 0, 9, 0);
  CloseGraph();
  Line(0, 1, 9, 1);
  Rectangle(0, 2, 9, 4);
  SetFillStyle(SolidFill, Red);
  Bar(0, 5, 9, 9);
  OutTextXY(0, 10, "M");
  ClearViewPort();
  // x 0..9 is 10 pixels: a smaller count would mean that ClearViewPort still cleared, a larger one
  // that a later call still drew.
  EXPECT_EQ(LitPixels().size(), 10u) << "the first line only";
  EXPECT_TRUE(GraphicsFrame().Texts().empty());
}

}  // namespace
