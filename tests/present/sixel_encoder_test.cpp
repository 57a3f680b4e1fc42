// The sixel presenter's bytes, drawn by a model terminal: the whole picture
// pixel for pixel, small changes as opaque patches over whole cells, on a
// small terminal a shrunk picture in which thin lines stay continuous, and
// on a large one an enlarged picture that fills it.
#include "present/sixel_encoder.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "graphics_terminal.h"
#include "picture_checks.h"
#include "test_pictures.h"

namespace {

// 100 x 31 cells of 8 x 16 pixels: above the last row, 800 x 480 pixels,
// room for the screen pixel for pixel.
const TTerminalGeometry Room640x480{100, 31, 8, 16};
// xterm -ti vt340 at 80 x 24 with its 6 x 13 font: 480 x 312 pixels, too
// small for the screen.
const TTerminalGeometry Xterm80x24{80, 24, 6, 13};

// Each test starts with the graph picture drawn, its changes still pending, and an encoder that
// has sent nothing. The encoder keeps state between calls, so the order of calls within a test
// matters.
class SixelEncoder : public testing::Test {
 protected:
  SixelEncoder() { DrawGraphPicture(Frame); }

  // Returns the bytes of this call alone, since out starts empty, and feeds them to the terminal,
  // which keeps what earlier calls drew. A test can thus measure one update and still check the
  // picture that all of them leave.
  std::string Encode(TGraphicsTerminal& terminal, const TTerminalGeometry& geometry) {
    std::string out;
    const auto changes = Changes(Frame);
    Encoder.Encode(Frame, changes, geometry, out);
    terminal.Feed(out);
    return out;
  }

  // Turns the layout's top left cell into pixels: at 120 x 40 the picture starts at column 6 and
  // row 1 with cells of 6 x 13, so at pixel (36, 13).
  std::pair<int, int> Origin(const TTerminalGeometry& geometry) const {
    const TCellRect cells = TSixelEncoder::Layout(geometry).Cells;
    return {cells.Column * geometry.CellWidth, cells.Row * geometry.CellHeight};
  }

  TFrameBuffer Frame;
  TSixelEncoder Encoder;
};

TEST_F(SixelEncoder, WholePictureIsEveryPixelUnscaled) {
  TGraphicsTerminal terminal(Room640x480);
  const std::string bytes = Encode(terminal, Room640x480);
  EXPECT_TRUE(terminal.Errors().empty()) << testing::PrintToString(terminal.Errors());
  const auto [left, top] = Origin(Room640x480);
  EXPECT_TRUE(CanvasShows(terminal, left, top, Frame));
  EXPECT_FALSE(terminal.CursorVisible());
  EXPECT_LE(bytes.size(), 12u * 1024u);
  RecordProperty("full_frame_bytes", static_cast<int>(bytes.size()));
}

TEST_F(SixelEncoder, SmallChangeIsAnOpaquePatchOverWholeCells) {
  TGraphicsTerminal terminal(Room640x480);
  Encode(terminal, Room640x480);
  DrawCursor(Frame, 400, 235);
  const std::string bytes = Encode(terminal, Room640x480);
  EXPECT_TRUE(terminal.Errors().empty()) << testing::PrintToString(terminal.Errors());
  ASSERT_EQ(terminal.SixelImages().size(), 2u);
  const TSixelImage& patch = terminal.SixelImages()[1];
  EXPECT_EQ(patch.Width % Room640x480.CellWidth, 0);
  EXPECT_EQ(patch.Height % Room640x480.CellHeight, 0);
  EXPECT_LE(patch.Width * patch.Height, 2 * 8 * 2 * 16);
  const auto [left, top] = Origin(Room640x480);
  EXPECT_TRUE(CanvasShows(terminal, left, top, Frame));
  EXPECT_LE(bytes.size(), 300u);
  RecordProperty("cursor_change_bytes", static_cast<int>(bytes.size()));
}

TEST_F(SixelEncoder, NothingChangedSendsNothingAndResizeSendsAllAgain) {
  TGraphicsTerminal terminal(Room640x480);
  Encode(terminal, Room640x480);
  EXPECT_EQ(Encode(terminal, Room640x480), "");
  const TTerminalGeometry wider{110, 31, 8, 16};
  TGraphicsTerminal resized(wider);
  Encode(resized, wider);
  const auto [left, top] = Origin(wider);
  EXPECT_TRUE(CanvasShows(resized, left, top, Frame));
  EXPECT_EQ(resized.Clears(), 1);
}

TEST_F(SixelEncoder, LeavingClearsTheScreen) {
  TGraphicsTerminal terminal(Room640x480);
  Encode(terminal, Room640x480);
  std::string out;
  Encoder.Leave(out);
  terminal.Feed(out);
  EXPECT_EQ(terminal.PixelAt(300, 300), -1);
  EXPECT_EQ(terminal.Clears(), 2);
  Encode(terminal, Room640x480);
  const auto [left, top] = Origin(Room640x480);
  EXPECT_TRUE(CanvasShows(terminal, left, top, Frame));
}

// Every pixel the shrunk picture shows lit, each 8-connected to the next.
std::set<std::pair<int, int>> LitPixels(const TGraphicsTerminal& terminal,
                                        const TTerminalGeometry& geometry, int colour) {
  std::set<std::pair<int, int>> lit;
  for (int y = 0; y < geometry.PixelHeight(); ++y)
    for (int x = 0; x < geometry.PixelWidth(); ++x)
      if (terminal.PixelAt(x, y) == colour) lit.insert({x, y});
  return lit;
}

TEST(SixelScaling, SmallTerminalShrinksThePictureAndThinLinesStayWhole) {
  const TSixelEncoder::TLayout layout = TSixelEncoder::Layout(Xterm80x24);
  EXPECT_EQ(layout.Width, 398);
  EXPECT_EQ(layout.Height, 299);
  for (const auto& [from, to] : {std::pair{TPixelPoint{0, 0}, TPixelPoint{639, 479}},
                                 std::pair{TPixelPoint{3, 401}, TPixelPoint{630, 398}},
                                 std::pair{TPixelPoint{321, 2}, TPixelPoint{318, 477}}}) {
    TFrameBuffer frame;
    DrawLine(frame, from.X, from.Y, to.X, to.Y, 11);
    const TGraphicsTerminal terminal = ShownByFresh(TSixelEncoder(), frame, Xterm80x24);
    EXPECT_TRUE(terminal.Errors().empty()) << testing::PrintToString(terminal.Errors());
    const auto lit = LitPixels(terminal, Xterm80x24, 11);
    EXPECT_TRUE(EightConnected(lit)) << from.X << "," << from.Y;
    EXPECT_GE(lit.size(), 297u) << "the line spans the picture";
  }
}

TEST(SixelScaling, ShrunkPatchLeavesWhatAWholeShrunkFrameShows) {
  TFrameBuffer frame;
  DrawGraphPicture(frame);
  TSixelEncoder encoder;
  TGraphicsTerminal patched(Xterm80x24);
  std::string out;
  encoder.Encode(frame, frame.TakeChanges(), Xterm80x24, out);
  DrawCursor(frame, 333, 127);
  // Encode appends, so out now holds the whole frame followed by the patch, and one Feed plays
  // both in order.
  encoder.Encode(frame, frame.TakeChanges(), Xterm80x24, out);
  patched.Feed(out);
  TSixelEncoder fresh;
  TGraphicsTerminal whole(Xterm80x24);
  std::string wholeOut;
  // Nothing was drawn since the last TakeChanges, yet an encoder that has sent nothing must send
  // the whole frame.
  fresh.Encode(frame, frame.TakeChanges(), Xterm80x24, wholeOut);
  whole.Feed(wholeOut);
  EXPECT_EQ(patched.SixelImages().size(), 2u);
  EXPECT_TRUE(SameCanvas(patched, whole, Xterm80x24));
}

// 1280 x 960 pixels, 944 above the last row: the picture is enlarged to
// 1258 x 944, from the second column, each screen pixel a block of one or
// two pixels a side.
TEST(SixelScaling, LargeTerminalEnlargesThePictureToFillItsRoom) {
  const TTerminalGeometry window{160, 60, 8, 16};
  TFrameBuffer frame;
  DrawLine(frame, 0, 0, 639, 479, 11);
  DrawLine(frame, 3, 401, 630, 398, 14);
  DrawLine(frame, 321, 2, 318, 477, 12);
  frame.Fill({100, 100, 104, 104}, 7);
  const TGraphicsTerminal terminal = ShownByFresh(TSixelEncoder(), frame, window);
  EXPECT_TRUE(terminal.Errors().empty()) << testing::PrintToString(terminal.Errors());
  ASSERT_EQ(terminal.SixelImages().size(), 1u);
  EXPECT_EQ(terminal.SixelImages()[0].Width, 1258);
  EXPECT_EQ(terminal.SixelImages()[0].Height, 944);
  for (int y = 0; y < 944; ++y)
    for (int x = 0; x < 1258; ++x)
      ASSERT_EQ(terminal.PixelAt(8 + x, y), frame.At(x * 640 / 1258, y * 480 / 944)) << x << "," << y;
  EXPECT_EQ(terminal.PixelAt(7, 100), -1);
  EXPECT_EQ(terminal.PixelAt(8 + 1258, 100), -1);
  EXPECT_EQ(terminal.PixelAt(100, 944), -1) << "the last row stays free";
}

// xterm at 200 x 70 draws no image wider than 1000 pixels: of 1200 x 897
// above the last row, 1000 x 750, in 167 x 58 cells, centred in 200 x 69.
TEST(SixelLayoutLimit, KeepsWithinTheLargestImageTheTerminalDraws) {
  const TSixelEncoder::TLayout layout = TSixelEncoder::Layout({200, 70, 6, 13}, TPixelExtent{1000, 910});
  EXPECT_EQ(layout.Width, 1000);
  EXPECT_EQ(layout.Height, 750);
  EXPECT_EQ(layout.Cells, (TCellRect{16, 5, 167, 58}));
}

struct TLayoutCase {
  const char* Name;
  TTerminalGeometry Geometry;
  int Width, Height;
  TCellRect Cells;
};

void PrintTo(const TLayoutCase& c, std::ostream* os) { *os << c.Name; }

class SixelLayout : public testing::TestWithParam<TLayoutCase> {};

TEST_P(SixelLayout, FillsTheRoomAboveTheLastRow) {
  const TLayoutCase& c = GetParam();
  const TSixelEncoder::TLayout layout = TSixelEncoder::Layout(c.Geometry);
  EXPECT_EQ(layout.Width, c.Width);
  EXPECT_EQ(layout.Height, c.Height);
  EXPECT_EQ(layout.Cells, c.Cells);
  EXPECT_LE(layout.Cells.Row + layout.Cells.Rows, c.Geometry.Rows - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, SixelLayout,
    testing::Values(
        // 800 x 480 pixels above the last row: the screen's own size, 80
        // of the 100 columns.
        TLayoutCase{"Room640x480", {100, 31, 8, 16}, 640, 480, {10, 0, 80, 30}},
        // 720 x 507: 676 x 507, in 113 of the 120 columns.
        TLayoutCase{"Xterm120x40", {120, 40, 6, 13}, 676, 507, {3, 0, 113, 39}},
        // 2000 x 1180: 1573 x 1180, 158 columns.
        TLayoutCase{"Large", {200, 60, 10, 20}, 1573, 1180, {21, 0, 158, 59}},
        // 1280 x 944: 1258 x 944, 158 columns.
        TLayoutCase{"Window1280x960", {160, 60, 8, 16}, 1258, 944, {1, 0, 158, 59}},
        // mlterm's 10 x 22 cells in a window of 1018 x 752: 1010 x 726,
        // 968 x 726 of it, 97 columns.
        TLayoutCase{"Mlterm101x34", {101, 34, 10, 22}, 968, 726, {2, 0, 97, 33}},
        // 480 x 299 above the last row: 398 x 299.
        TLayoutCase{"Xterm80x24", {80, 24, 6, 13}, 398, 299, {6, 0, 67, 23}},
        // 480 wide, 39 rows of 13: 480 x 360.
        TLayoutCase{"Narrow", {80, 40, 6, 13}, 480, 360, {0, 5, 80, 28}}),
    [](const auto& row) { return std::string(row.param.Name); });

}  // namespace
