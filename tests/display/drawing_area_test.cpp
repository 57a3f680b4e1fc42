// The one conversion between drawing-area points and screen pixels, both
// ways, at the area's corners, its centre and beyond its edges.
#include "display/drawing_area.h"

#include <gtest/gtest.h>

#include <ostream>

#include "test_support/test_names.h"

namespace {

struct TConversionCase {
  const char* Name;
  TAreaPoint Area;
  TPixelPoint Screen;
};

void PrintTo(const TConversionCase& c, std::ostream* os) { *os << c.Name; }

const TConversionCase ConversionCases[] = {
    {"TheAreasTopLeftCorner", {0, 0}, {175, 4}},
    {"TheAreasBottomRightCorner", {460, 471}, {635, 475}},
    {"TheAreasCentre", {230, 235}, {405, 239}},
    {"TheScreensTopLeftCornerLiesLeftOfAndAboveTheArea", {-175, -4}, {0, 0}},
    {"TheScreensBottomRightCornerLiesPastTheArea", {464, 475}, {639, 479}},
    {"TheHelpPanelLiesLeftOfTheArea", {-170, 100}, {5, 104}},
};

class AreaConversion : public testing::TestWithParam<TConversionCase> {};

TEST_P(AreaConversion, GoesBothWays) {
  const TConversionCase& c = GetParam();
  EXPECT_EQ(ScreenPixelOf(c.Area), c.Screen);
  EXPECT_EQ(AreaPointOf(c.Screen), c.Area);
}

INSTANTIATE_TEST_SUITE_P(Cases, AreaConversion, testing::ValuesIn(ConversionCases), TPrintedName());

TEST(DrawingAreaOnTheScreen, RunsFrom175And4To635And475) {
  EXPECT_EQ((TPixelRect{DrawAreaLeft, DrawAreaTop, DrawAreaRight, DrawAreaBottom}),
            (TPixelRect{175, 4, 635, 475}));
}

}  // namespace
