// Lines: the pixels of the fixed rule, the same whichever end comes first
// and wherever the line lies, and clipped without moving.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "bgi_test_support.h"

namespace {

using Lines = GraphicsTest;

// The viewport of the table's lines; their pixels are relative to its
// top-left corner.
constexpr TViewSettings Area{200, 100, 400, 300, true};
constexpr TPixelRect Screen{0, 0, ScreenWidth - 1, ScreenHeight - 1};

struct TLineCase {
  const char* Name;
  int X1, Y1, X2, Y2;
  std::vector<TPixelPoint> Pixels;  // row by row
};

void PrintTo(const TLineCase& c, std::ostream* os) {
  *os << c.Name << " (" << c.X1 << "," << c.Y1 << ")-(" << c.X2 << "," << c.Y2 << ")";
}

std::vector<TPixelPoint> DrawnInArea(int x1, int y1, int x2, int y2) {
  SetViewPort(Area.X1, Area.Y1, Area.X2, Area.Y2, Area.Clip);
  ClearViewPort();
  Line(x1, y1, x2, y2);
  return LitPixels(Screen, {Area.X1, Area.Y1});
}

class LineTable : public GraphicsTest, public testing::WithParamInterface<TLineCase> {};

TEST_P(LineTable, LightsExactlyThesePixels) {
  const TLineCase& c = GetParam();
  EXPECT_EQ(DrawnInArea(c.X1, c.Y1, c.X2, c.Y2), c.Pixels);
}

TEST_P(LineTable, ReversedEndpointsLightTheSamePixels) {
  const TLineCase& c = GetParam();
  EXPECT_EQ(DrawnInArea(c.X2, c.Y2, c.X1, c.Y1), c.Pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineTable,
    testing::Values(
        TLineCase{"Point", 5, 5, 5, 5, {{5, 5}}},
        TLineCase{"Horizontal", 0, 0, 3, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        TLineCase{"Vertical", 2, 1, 2, 4, {{2, 1}, {2, 2}, {2, 3}, {2, 4}}},
        TLineCase{"Diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        TLineCase{"AntiDiagonal", 0, 3, 3, 0, {{3, 0}, {2, 1}, {1, 2}, {0, 3}}},
        // Halves round away from the end with the smaller x.
        TLineCase{"ShallowWithHalves", 0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        TLineCase{"ShallowFalling", 0, 2, 4, 0, {{3, 0}, {4, 0}, {1, 1}, {2, 1}, {0, 2}}},
        TLineCase{"Steep", 0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        TLineCase{"SteepLeaning", 1, 0, 0, 3, {{1, 0}, {1, 1}, {0, 2}, {0, 3}}},
        // Its start lies left of the viewport: the pixels inside are those
        // of the whole line, (3,2) included, not of a line from where it
        // crosses the edge.
        TLineCase{"ClippedAtTheLeftEdge", -5, 0, 5, 3,
                  {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 3}, {5, 3}}},
        TLineCase{"WhollyOutside", -20, -5, -2, 40, {}},
        TLineCase{"AcrossTheCorner", 195, 205, 205, 195, {{200, 200}}}),
    TCaseName());

// The same line moved by whole pixels lights the same pattern moved alike.
TEST_F(Lines, ALineMovedByWholePixelsMovesItsPixelsAlike) {
  const std::vector<TPixelPoint> atOrigin = DrawnInArea(0, 0, 37, 11);
  for (const TPixelPoint shift : {TPixelPoint{1, 0}, TPixelPoint{0, 1}, TPixelPoint{113, 57}}) {
    DrawnInArea(shift.X, shift.Y, 37 + shift.X, 11 + shift.Y);
    EXPECT_EQ(LitPixels(Screen, {Area.X1 + shift.X, Area.Y1 + shift.Y}), atOrigin)
        << "moved by " << shift.X << "," << shift.Y;
  }
}

// Lines crossing a small viewport every way, some with ends far off the
// screen: clipped, each lights exactly the pixels of the unclipped line
// that lie inside the viewport.
TEST_F(Lines, AClippedLineLightsOnlyTheUnclippedLinesPixelsInside) {
  constexpr TPixelRect Box{250, 150, 330, 210};
  struct TEnds {
    int X1, Y1, X2, Y2;
  };
  const TEnds lines[] = {{-40, -30, 639, 479}, {100, 300, 500, 100},  {260, -400, 300, 900},
                         {-1000, 171, 1000, 190}, {255, 100, 500, 300}, {320, 140, 240, 220},
                         {-30000, -20000, 30000, 20001}, {290, 0, 291, 479}};
  for (const TEnds& e : lines) {
    SetViewPort(0, 0, ScreenWidth - 1, ScreenHeight - 1, true);
    ClearViewPort();
    Line(e.X1, e.Y1, e.X2, e.Y2);
    const std::vector<TPixelPoint> unclipped = LitPixels(Box);
    ClearViewPort();
    SetViewPort(Box.Left, Box.Top, Box.Right, Box.Bottom, true);
    Line(e.X1 - Box.Left, e.Y1 - Box.Top, e.X2 - Box.Left, e.Y2 - Box.Top);
    EXPECT_EQ(LitPixels(Screen), unclipped) << e.X1 << "," << e.Y1 << " " << e.X2 << "," << e.Y2;
    EXPECT_FALSE(unclipped.empty());
  }
}

TEST_F(Lines, WithClippingOffALineReachesPastTheViewportToTheScreensEdge) {
  SetViewPort(175, 4, 635, 475, false);
  Line(-10, 5, 500, 5);
  EXPECT_EQ(LitPixels({0, 9, ScreenWidth - 1, 9}).size(), 475u) << "x 165..639";
  EXPECT_EQ(GraphicsFrame().At(165, 9), White);
  EXPECT_EQ(GraphicsFrame().At(164, 9), Black);
}

TEST_F(Lines, LineToDrawsFromTheCurrentPositionAndMovesIt) {
  SetViewPort(100, 100, 300, 300, true);
  MoveTo(5, 6);
  EXPECT_EQ(GetX(), 5);
  EXPECT_EQ(GetY(), 6);
  LineTo(8, 6);
  EXPECT_EQ(GetX(), 8);
  EXPECT_EQ(GetY(), 6);
  EXPECT_EQ(LitPixels(Screen, {100, 100}),
            (std::vector<TPixelPoint>{{5, 6}, {6, 6}, {7, 6}, {8, 6}}));
  Line(0, 0, 1, 1);
  EXPECT_EQ(GetX(), 8) << "Line leaves the current position";
}

TEST_F(Lines, LinesAreDrawnInTheCurrentColour) {
  SetColor(Cyan);
  Line(10, 10, 20, 10);
  SetColor(0x14);
  Line(10, 11, 20, 11);
  EXPECT_EQ(GraphicsFrame().At(15, 10), Cyan);
  EXPECT_EQ(GraphicsFrame().At(15, 11), Red) << "colour numbers are taken modulo 16";
  EXPECT_EQ(GetColor(), Red);
}

TEST_F(Lines, ALineMarksItsBoxChangedAsOneRectangle) {
  GraphicsFrame().TakeChanges();
  SetViewPort(175, 4, 635, 475, true);
  Line(0, 0, 460, 471);
  EXPECT_EQ(GraphicsFrame().TakeChanges(), (std::vector<TPixelRect>{{175, 4, 635, 475}}));
}

}  // namespace
