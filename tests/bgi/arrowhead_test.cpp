// Arrowheads: the same pixels as the two wing lines drawn by hand, and a
// mark of the arrow kept beside them, dropped by a fill over it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>

#include "bgi_test_support.h"

namespace {

constexpr double Pi = std::numbers::pi;
constexpr int Length = 10;
constexpr double Opening = 0.8 * Pi;

struct TArrowCase {
  const char* Name;
  int X, Y;
  double Angle;
};

void PrintTo(const TArrowCase& c, std::ostream* os) { *os << c.Name; }

class ArrowheadPixels : public GraphicsTest, public testing::WithParamInterface<TArrowCase> {};

// The wings' ends worked out here with the rounding the drawing has always
// used (halves away from zero), and drawn as MoveTo, LineTo, LineTo.
TEST_P(ArrowheadPixels, AreThoseOfItsWingLines) {
  const TArrowCase& c = GetParam();
  SetViewPort(175, 4, 635, 475, true);
  SetColor(Cyan);
  const auto end = [&](double angle) {
    return TPixelPoint{c.X + static_cast<int>(std::lround(Length * std::cos(angle))),
                       c.Y + static_cast<int>(std::lround(Length * std::sin(angle)))};
  };
  const TPixelPoint first = end(c.Angle - Opening), second = end(c.Angle + Opening);
  MoveTo(first.X, first.Y);
  LineTo(c.X, c.Y);
  LineTo(second.X, second.Y);
  const std::vector<uint8_t> byHand = ScreenPixels();
  ClearViewPort();
  Arrowhead(c.X, c.Y, c.Angle, Length, Opening);
  EXPECT_EQ(ScreenPixels(), byHand);
  EXPECT_EQ(GetX(), second.X);
  EXPECT_EQ(GetY(), second.Y);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, ArrowheadPixels,
    testing::Values(TArrowCase{"Right", 200, 150, 0}, TArrowCase{"Down", 200, 150, Pi / 2},
                    TArrowCase{"Left", 200, 150, Pi}, TArrowCase{"Up", 200, 150, -Pi / 2},
                    TArrowCase{"UpRight", 100, 155, -0.8951}, TArrowCase{"DownLeft", 300, 80, 2.4669},
                    TArrowCase{"AtTheAreasEdge", 0, 0, Pi / 4}),
    TCaseName());

using Arrowheads = GraphicsTest;

TEST_F(Arrowheads, AreKeptInScreenCoordinatesWithTheirWayAndColour) {
  SetViewPort(175, 4, 635, 475, true);
  SetColor(Magenta);
  Arrowhead(100, 155, 0, Length, Opening);
  ASSERT_EQ(GraphicsFrame().Arrows().size(), 1u);
  const TArrowMark& mark = GraphicsFrame().Arrows()[0];
  EXPECT_EQ(mark.Tip, (TPixelPoint{275, 159}));
  EXPECT_EQ(mark.Wings[0], (TPixelPoint{267, 153}));  // 10 at -0.8 pi: (-8.09, -5.88)
  EXPECT_EQ(mark.Wings[1], (TPixelPoint{267, 165}));
  EXPECT_EQ(mark.Direction, 0);
  EXPECT_EQ(mark.Colour, Magenta);
  EXPECT_EQ(mark.Box, (TPixelRect{267, 153, 275, 165}));
}

// A mark reaching past the viewport would outlive its ClearViewPort; one
// whose tip is clipped away has no character to show.
TEST_F(Arrowheads, KeepOnlyWhatTheClipShowsAndGoWithAFillOverThem) {
  SetViewPort(175, 4, 635, 475, true);
  Arrowhead(3, 200, Pi, Length, Opening);  // the wings reach left of the area
  ASSERT_EQ(GraphicsFrame().Arrows().size(), 1u);
  EXPECT_EQ(GraphicsFrame().Arrows()[0].Box, (TPixelRect{178, 198, 186, 210}));
  Arrowhead(-3, 200, 0, Length, Opening);  // the tip left of the area
  EXPECT_EQ(GraphicsFrame().Arrows().size(), 1u);
  Bar(0, 190, 20, 205);  // covers only part of it
  EXPECT_EQ(GraphicsFrame().Arrows().size(), 1u);
  ClearViewPort();
  EXPECT_TRUE(GraphicsFrame().Arrows().empty());
}

TEST_F(Arrowheads, ANonFiniteWayDrawsNothing) {
  Arrowhead(100, 100, std::nan(""), Length, Opening);
  Arrowhead(100, 100, INFINITY, Length, Opening);
  EXPECT_TRUE(LitPixels().empty());
  EXPECT_TRUE(GraphicsFrame().Arrows().empty());
}

TEST_F(Arrowheads, OutsideGraphicsModeAreNotKept) {
  CloseGraph();
  Arrowhead(100, 100, 0, Length, Opening);
  EXPECT_TRUE(GraphicsFrame().Arrows().empty());
}

}  // namespace
