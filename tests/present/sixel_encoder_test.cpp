// The sixel presenter's bytes, drawn by a model terminal: the whole picture
// pixel for pixel, small changes as opaque patches over whole cells, and on
// a small terminal a shrunk picture in which thin lines stay continuous.
#include "present/sixel_encoder.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "graphics_terminal.h"
#include "picture_checks.h"
#include "test_pictures.h"

namespace {

// xterm -ti vt340 at 120 x 40 with its 6 x 13 font: 720 x 520 pixels.
const TTerminalGeometry Xterm120x40{120, 40, 6, 13};
// The same at 80 x 24: 480 x 312 pixels, too small for the screen.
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
  TGraphicsTerminal terminal(Xterm120x40);
  const std::string bytes = Encode(terminal, Xterm120x40);
  EXPECT_TRUE(terminal.Errors().empty()) << testing::PrintToString(terminal.Errors());
  const auto [left, top] = Origin(Xterm120x40);
  EXPECT_TRUE(CanvasShows(terminal, left, top, Frame));
  EXPECT_FALSE(terminal.CursorVisible());
  EXPECT_LE(bytes.size(), 12u * 1024u);
  RecordProperty("full_frame_bytes", static_cast<int>(bytes.size()));
}

TEST_F(SixelEncoder, SmallChangeIsAnOpaquePatchOverWholeCells) {
  TGraphicsTerminal terminal(Xterm120x40);
  Encode(terminal, Xterm120x40);
  DrawCursor(Frame, 400, 235);
  const std::string bytes = Encode(terminal, Xterm120x40);
  EXPECT_TRUE(terminal.Errors().empty()) << testing::PrintToString(terminal.Errors());
  ASSERT_EQ(terminal.SixelImages().size(), 2u);
  const TSixelImage& patch = terminal.SixelImages()[1];
  EXPECT_EQ(patch.Width % Xterm120x40.CellWidth, 0);
  EXPECT_EQ(patch.Height % Xterm120x40.CellHeight, 0);
  // The cursor is 11 pixels wide and high, so it touches at most 3 columns of 6 and 2 rows of 13.
  // The limit of 4 x 2 cells, 624 pixels, leaves one column to spare.
  EXPECT_LE(patch.Width * patch.Height, 4 * 6 * 2 * 13);
  const auto [left, top] = Origin(Xterm120x40);
  EXPECT_TRUE(CanvasShows(terminal, left, top, Frame));
  EXPECT_LE(bytes.size(), 300u);
  RecordProperty("cursor_change_bytes", static_cast<int>(bytes.size()));
}

TEST_F(SixelEncoder, NothingChangedSendsNothingAndResizeSendsAllAgain) {
  TGraphicsTerminal terminal(Xterm120x40);
  Encode(terminal, Xterm120x40);
  EXPECT_EQ(Encode(terminal, Xterm120x40), "");
  const TTerminalGeometry taller{120, 45, 6, 13};
  TGraphicsTerminal resized(taller);
  // Nothing was drawn since the first call, so the new geometry alone must make the encoder send
  // the picture. This terminal starts empty and would show gaps if just a part came.
  Encode(resized, taller);
  const auto [left, top] = Origin(taller);
  EXPECT_TRUE(CanvasShows(resized, left, top, Frame));
  EXPECT_EQ(resized.Clears(), 1);
}

TEST_F(SixelEncoder, LeavingClearsTheScreen) {
  TGraphicsTerminal terminal(Xterm120x40);
  Encode(terminal, Xterm120x40);
  std::string out;
  Encoder.Leave(out);
  terminal.Feed(out);
  EXPECT_EQ(terminal.PixelAt(300, 300), -1);
  EXPECT_EQ(terminal.Clears(), 2);
  // The screen is empty now but the frame has no new changes, so Leave must make the encoder
  // forget what it sent and start over with the whole picture.
  Encode(terminal, Xterm120x40);
  const auto [left, top] = Origin(Xterm120x40);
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
  // 23 rows of 13 pixels lie above the last row, which gives the height of 299; 299 x 640 / 480 is
  // 398.67, cut to 398.
  EXPECT_EQ(layout.Width, 398);
  EXPECT_EQ(layout.Height, 299);
  // A diagonal, a nearly level and a nearly upright line. The last two are one pixel thick with
  // few steps, so shrinking by skipping rows or columns would lose whole pieces of them.
  for (const auto& [from, to] : {std::pair{TPixelPoint{0, 0}, TPixelPoint{639, 479}},
                                 std::pair{TPixelPoint{3, 401}, TPixelPoint{630, 398}},
                                 std::pair{TPixelPoint{321, 2}, TPixelPoint{318, 477}}}) {
    TFrameBuffer frame;
    DrawLine(frame, from.X, from.Y, to.X, to.Y, 11);
    TSixelEncoder encoder;
    TGraphicsTerminal terminal(Xterm80x24);
    std::string out;
    encoder.Encode(frame, frame.TakeChanges(), Xterm80x24, out);
    terminal.Feed(out);
    EXPECT_TRUE(terminal.Errors().empty()) << testing::PrintToString(terminal.Errors());
    const auto lit = LitPixels(terminal, Xterm80x24, 11);
    EXPECT_TRUE(EightConnected(lit)) << from.X << "," << from.Y;
    // The nearly upright line is the shortest: rows 2 to 477 of 480 scale to about rows 1 to 297
    // of 299, with at least one lit pixel in each.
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

struct TLayoutCase {
  const char* Name;
  TTerminalGeometry Geometry;
  int Width, Height;
  TCellRect Cells;
};

void PrintTo(const TLayoutCase& c, std::ostream* os) { *os << c.Name; }

class SixelLayout : public testing::TestWithParam<TLayoutCase> {};

TEST_P(SixelLayout, NeverEnlargedAndAboveTheLastRow) {
  const TLayoutCase& c = GetParam();
  const TSixelEncoder::TLayout layout = TSixelEncoder::Layout(c.Geometry);
  EXPECT_EQ(layout.Width, c.Width);
  EXPECT_EQ(layout.Height, c.Height);
  EXPECT_EQ(layout.Cells, c.Cells);
  EXPECT_LE(layout.Cells.Row + layout.Cells.Rows, c.Geometry.Rows - 1);
}

// In the first case 640 / 6 rounds up to 107 columns and 480 / 13 to 37 rows. Centred in 120
// columns and the 39 rows above the last, that leaves 6 columns to the left and 1 row above.
INSTANTIATE_TEST_SUITE_P(
    Terminals, SixelLayout,
    testing::Values(
        TLayoutCase{"Xterm120x40", {120, 40, 6, 13}, 640, 480, {6, 1, 107, 37}},
        TLayoutCase{"Large", {200, 60, 10, 20}, 640, 480, {68, 17, 64, 24}},
        // 480 x 299 above the last row: 398 x 299.
        TLayoutCase{"Xterm80x24", {80, 24, 6, 13}, 398, 299, {6, 0, 67, 23}},
        // 480 wide, 39 rows of 13: 480 x 360.
        TLayoutCase{"Narrow", {80, 40, 6, 13}, 480, 360, {0, 5, 80, 28}}),
    [](const auto& row) { return std::string(row.param.Name); });

}  // namespace
