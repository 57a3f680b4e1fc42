// The character a cell's source pixels look like, where the terminal has
// no block characters: pictures drawn on the framebuffer, one cell of an
// 80 x 25 terminal (8 x 19 pixels, x 80..87, y 192..210) read with the
// pixels around it, as the blocks presenter reads it.
#include "present/cell_shapes.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "test_pictures.h"

namespace {

// Cell (column, row) of 80 x 25 with its ring, as the presenter reads it.
TBlockCell ShapeOf(const TFrameBuffer& frame, int column, int row,
                   TColourMode mode = TColourMode::Colour16) {
  const int left = column * 8, top = row * ScreenHeight / 25, bottom = (row + 1) * ScreenHeight / 25;
  TCellPixels pixels(8, bottom - top);
  for (int y = -CellShapeMargin; y < pixels.Height() + CellShapeMargin; ++y)
    for (int x = -CellShapeMargin; x < 8 + CellShapeMargin; ++x) pixels.Set(x, y, frame.At(left + x, top + y));
  return ShapeCell(pixels, mode);
}

struct TShapeCase {
  const char* Name;
  std::function<void(TFrameBuffer&)> Draw;
  TBlockCell Cell;  // what cell (10, 10) shows
};

void PrintTo(const TShapeCase& c, std::ostream* os) { *os << c.Name; }

class CellShapes : public testing::TestWithParam<TShapeCase> {};

TEST_P(CellShapes, ShowWhatThePixelsLookLike) {
  TFrameBuffer frame;
  GetParam().Draw(frame);
  EXPECT_EQ(ShapeOf(frame, 10, 10), GetParam().Cell);
}

void Box(TFrameBuffer& frame, int left, int top, int right, int bottom) {
  DrawLine(frame, left, top, right, top, 15);
  DrawLine(frame, left, bottom, right, bottom, 15);
  DrawLine(frame, left, top, left, bottom, 15);
  DrawLine(frame, right, top, right, bottom, 15);
}

// A cell is 8 pixels wide and 19.2 high: a diagonal of the character grid
// rises 2.4 pixels for each pixel across, and a line at 45 degrees in
// pixels looks nearly flat there.
INSTANTIATE_TEST_SUITE_P(
    Pictures, CellShapes,
    testing::Values(
        TShapeCase{"Nothing", [](TFrameBuffer&) {}, {U' ', 0, 0}},
        TShapeCase{"Horizontal", [](TFrameBuffer& f) { DrawLine(f, 0, 200, 639, 200, 3); }, {U'─', 3, 0}},
        TShapeCase{"Vertical", [](TFrameBuffer& f) { DrawLine(f, 83, 0, 83, 479, 3); }, {U'│', 3, 0}},
        TShapeCase{"FallingDiagonalOfTheGrid", [](TFrameBuffer& f) { DrawLine(f, 44, 105, 124, 297, 5); },
                   {U'\\', 5, 0}},
        TShapeCase{"RisingDiagonalOfTheGrid", [](TFrameBuffer& f) { DrawLine(f, 44, 297, 124, 105, 4); },
                   {U'/', 4, 0}},
        TShapeCase{"ShallowInPixelsIsFlatInCells",
                   [](TFrameBuffer& f) { DrawLine(f, 0, 134, 200, 294, 3); }, {U'─', 3, 0}},
        TShapeCase{"SteepInPixelsIsUprightInCells",
                   [](TFrameBuffer& f) { DrawLine(f, 60, 41, 110, 441, 3); }, {U'│', 3, 0}},
        TShapeCase{"TopLeftCorner", [](TFrameBuffer& f) { Box(f, 82, 195, 300, 400); }, {U'┌', 15, 0}},
        TShapeCase{"TopRightCorner", [](TFrameBuffer& f) { Box(f, 10, 195, 85, 400); }, {U'┐', 15, 0}},
        TShapeCase{"BottomLeftCorner", [](TFrameBuffer& f) { Box(f, 82, 20, 300, 205); }, {U'└', 15, 0}},
        TShapeCase{"BottomRightCorner", [](TFrameBuffer& f) { Box(f, 10, 20, 85, 205); }, {U'┘', 15, 0}},
        // The editor's help panel and frame, two pixels apart: their top
        // lines and sides make one tee.
        TShapeCase{"PanelBesideFrame",
                   [](TFrameBuffer& f) {
                     Box(f, 0, 192, 81, 400);
                     Box(f, 83, 192, 639, 400);
                   },
                   {U'┬', 15, 0}},
        // A line ending on another at the cell's last column still makes a
        // tee: the other goes on in the next cell.
        TShapeCase{"TeeAtTheCellsEdge",
                   [](TFrameBuffer& f) {
                     DrawLine(f, 0, 195, 639, 195, 15);
                     DrawLine(f, 87, 0, 87, 195, 15);
                   },
                   {U'┴', 15, 0}},
        TShapeCase{"LeftTee",
                   [](TFrameBuffer& f) {
                     DrawLine(f, 0, 200, 84, 200, 15);
                     DrawLine(f, 84, 0, 84, 479, 15);
                   },
                   {U'┤', 15, 0}},
        TShapeCase{"Crossing",
                   [](TFrameBuffer& f) {
                     DrawLine(f, 0, 200, 639, 200, 3);
                     DrawLine(f, 84, 0, 84, 479, 3);
                   },
                   {U'┼', 3, 0}},
        TShapeCase{"NodeSquare", [](TFrameBuffer& f) { f.Fill({82, 198, 86, 202}, 7); }, {U'■', 7, 0}},
        // Edges end in the middle of their nodes' squares, under them.
        TShapeCase{"NodeWithEdges",
                   [](TFrameBuffer& f) {
                     DrawLine(f, 84, 200, 300, 200, 3);
                     DrawLine(f, 84, 200, 44, 104, 3);
                     f.Fill({82, 198, 86, 202}, 7);
                   },
                   {U'■', 7, 0}},
        TShapeCase{"WhollyFilled", [](TFrameBuffer& f) { f.Fill({70, 180, 100, 220}, 12); }, {U' ', 12, 12}},
        TShapeCase{"EditorsCursor", [](TFrameBuffer& f) { DrawCursor(f, 84, 201); }, {U'X', 15, 0}},
        // Two diagonals of the grid crossing in the cell's middle, and two
        // spreading from its left edge, as a node's edges leave it.
        TShapeCase{"DiagonalsCrossing",
                   [](TFrameBuffer& f) {
                     DrawLine(f, 44, 105, 124, 297, 3);
                     DrawLine(f, 44, 297, 124, 105, 3);
                   },
                   {U'X', 3, 0}},
        TShapeCase{"DiagonalsSpreadingFromAPoint",
                   [](TFrameBuffer& f) {
                     DrawLine(f, 80, 201, 160, 393, 3);
                     DrawLine(f, 80, 201, 160, 9, 3);
                   },
                   {U' ', 0, 0}},
        TShapeCase{"DiagonalsMeetingBelow",
                   [](TFrameBuffer& f) {
                     DrawLine(f, 44, 20, 84, 210, 3);
                     DrawLine(f, 124, 20, 84, 210, 3);
                   },
                   {U' ', 0, 0}}),
    [](const auto& row) { return std::string(row.param.Name); });

// A node's square across two cells is marked in one of them, the one
// holding the more of it, and the other shows nothing of it.
TEST(CellShapes, ANodeAcrossTwoCellsIsMarkedOnce) {
  TFrameBuffer frame;
  frame.Fill({86, 198, 90, 202}, 7);
  EXPECT_EQ(ShapeOf(frame, 10, 10), (TBlockCell{}));
  EXPECT_EQ(ShapeOf(frame, 11, 10), (TBlockCell{U'■', 7, 0}));
}

// A flat line crossing from one row of cells into the next within a
// column is drawn in the cell holding most of it, so it stays one
// character thick.
TEST(CellShapes, ALineIsOneCharacterThick) {
  TFrameBuffer frame;
  DrawLine(frame, 0, 168, 170, 253, 3);  // at x 80..84 in row 10, 85..87 in row 11
  EXPECT_EQ(ShapeOf(frame, 10, 10).Glyph, U'─');
  EXPECT_EQ(ShapeOf(frame, 10, 11).Glyph, U' ');
}

struct TModeCase {
  const char* Name;
  TColourMode Mode;
  TBlockCell Filled;  // a cell wholly filled with light red
  TBlockCell Line;    // a light red line
};

void PrintTo(const TModeCase& c, std::ostream* os) { *os << c.Name; }

class CellShapeModes : public testing::TestWithParam<TModeCase> {};

TEST_P(CellShapeModes, UseTheColoursTheTerminalHas) {
  TFrameBuffer filled, line;
  filled.Fill({70, 180, 100, 220}, 12);
  DrawLine(line, 0, 200, 639, 200, 12);
  EXPECT_EQ(ShapeOf(filled, 10, 10, GetParam().Mode), GetParam().Filled);
  EXPECT_EQ(ShapeOf(line, 10, 10, GetParam().Mode), GetParam().Line);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, CellShapeModes,
    testing::Values(TModeCase{"Colour16", TColourMode::Colour16, {U' ', 12, 12}, {U'─', 12, 0}},
                    // No bright backgrounds on the Linux console.
                    TModeCase{"LinuxConsole", TColourMode::Colour8Bold, {U' ', 12, 4}, {U'─', 12, 0}},
                    // No colour: a filled cell as the checkerboard.
                    TModeCase{"Monochrome", TColourMode::Monochrome, {U'█', 7, 0}, {U'─', 7, 0}}),
    [](const auto& row) { return std::string(row.param.Name); });

}  // namespace
