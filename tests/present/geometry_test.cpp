// The cell size a presenter works with, from the best source the terminal
// offers.
#include "present/geometry.h"

#include <gtest/gtest.h>

namespace {

// What the terminal answered (Cell, Area, AreaCells), what the window size says (Window), and the
// cell size expected of them.
struct TGeometryCase {
  const char* Name;
  TTermSize Size;
  std::optional<TPixelExtent> Cell, Area;
  std::optional<TTermSize> AreaCells;
  std::optional<TPixelExtent> Window;
  int CellWidth, CellHeight;
};

void PrintTo(const TGeometryCase& c, std::ostream* os) { *os << c.Name; }

class GeometryTable : public testing::TestWithParam<TGeometryCase> {};

TEST_P(GeometryTable, CellSizeFromTheBestSource) {
  const TGeometryCase& c = GetParam();
  TTerminalReplies replies;
  replies.CellPixels = c.Cell;
  replies.TextAreaPixels = c.Area;
  replies.TextAreaCells = c.AreaCells;
  const TTerminalGeometry geometry = GeometryOf(c.Size, replies, c.Window);
  EXPECT_EQ(geometry.Columns, c.Size.Columns);
  EXPECT_EQ(geometry.Rows, c.Size.Rows);
  EXPECT_EQ(geometry.CellWidth, c.CellWidth);
  EXPECT_EQ(geometry.CellHeight, c.CellHeight);
}

// Where sources disagree, the numbers tell which was used. The cell report wins over the others;
// 720 x 520 is divided by the 120 x 40 cells reported with it, giving 6 x 13, and not by the 80 x
// 25 of Size. With the border, 724 / 120 and 524 / 40 are 6.03 and 13.1 and still come to 6 x 13.
// A 1 x 1 cell gives way to 800 / 80 by 475 / 25, and with no usable source 8 x 16 is left.
INSTANTIATE_TEST_SUITE_P(
    Sources, GeometryTable,
    testing::Values(
        TGeometryCase{"CellReport", {80, 25}, TPixelExtent{10, 22}, TPixelExtent{999, 999},
                      std::nullopt, TPixelExtent{1, 1}, 10, 22},
        TGeometryCase{"AreaByAreaCells", {80, 25}, std::nullopt, TPixelExtent{720, 520},
                      TTermSize{120, 40}, std::nullopt, 6, 13},
        TGeometryCase{"AreaByTheTerminalSize", {120, 40}, std::nullopt, TPixelExtent{720, 520},
                      std::nullopt, std::nullopt, 6, 13},
        // xterm's window size holds a border of 2 pixels a side.
        TGeometryCase{"KernelWindowSize", {120, 40}, std::nullopt, std::nullopt, std::nullopt,
                      TPixelExtent{724, 524}, 6, 13},
        TGeometryCase{"NothingKnown", {80, 25}, std::nullopt, std::nullopt, std::nullopt,
                      std::nullopt, 8, 16},
        TGeometryCase{"NonsenseCellPassedOver", {80, 25}, TPixelExtent{1, 1}, std::nullopt,
                      std::nullopt, TPixelExtent{800, 475}, 10, 19},
        TGeometryCase{"NonsenseEverywhere", {80, 25}, TPixelExtent{0, 9000}, TPixelExtent{80, 25},
                      std::nullopt, std::nullopt, 8, 16}),
    [](const auto& row) { return std::string(row.param.Name); });

// Height limits the second case, 570 * 4 / 3 being 760, and width the third, 480 * 3 / 4 being
// 360.
TEST(FitFourByThree, LargestScreenShapeInside) {
  EXPECT_EQ(FitFourByThree(640, 480), (TPixelExtent{640, 480}));
  EXPECT_EQ(FitFourByThree(800, 570), (TPixelExtent{760, 570}));
  EXPECT_EQ(FitFourByThree(480, 900), (TPixelExtent{480, 360}));
}

}  // namespace
