// The blocks presenter's bytes replayed on a model text terminal: thin
// lines stay continuous at 80 x 25, texts come out as characters, and only
// changed cells are written.
#include "present/blocks_encoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>

#include "../term/vt_screen.h"
#include "codepage/cp437.h"
#include "picture_checks.h"
#include "test_pictures.h"

namespace {

// The framebuffer's 640 x 480 pixels go onto these cells at 8 pixels a column and 19.2 a row; the
// cell numbers expected below follow from that.
const TTerminalGeometry Screen80x25{80, 25, 8, 16};

constexpr char32_t Blank = U' ';

// Encoder and Screen both keep what was shown before, so the calls of one test build on each
// other.
class BlocksEncoder : public testing::Test {
 protected:
  // Takes the changes out of Frame and feeds the encoder's bytes to Screen; the bytes returned are
  // those of this call alone.
  std::string Encode(const TTerminalGeometry& geometry = Screen80x25) {
    std::string out;
    Encoder.Encode(Frame, Frame.TakeChanges(), geometry, out);
    Screen.Feed(out);
    return out;
  }

  TFrameBuffer Frame;
  TBlocksEncoder Encoder;
  TVtScreen Screen{80, 25};
};

std::set<std::pair<int, int>> ShownCells(const TVtScreen& screen) {
  std::set<std::pair<int, int>> cells;
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 80; ++x)
      if (screen.At(x, y).Char != Blank) cells.insert({x, y});
  return cells;
}

TEST_F(BlocksEncoder, OnePixelLinesStayContinuousAt80x25) {
  DrawLine(Frame, 0, 239, 639, 239, 3);    // across: every column
  Encode();
  EXPECT_TRUE(Screen.Errors().empty()) << testing::PrintToString(Screen.Errors());
  for (int x = 0; x < 80; ++x) EXPECT_NE(Screen.At(x, 12).Char, Blank) << x;
  // Without this wipe the previous line's cells would still be lit and could hide a gap in the
  // next one.
  Frame.Fill({0, 0, 639, 479}, 0);
  DrawLine(Frame, 5, 0, 5, 479, 3);        // down: every row
  Encode();
  for (int y = 0; y < 25; ++y) EXPECT_NE(Screen.At(0, y).Char, Blank) << y;
  Frame.Fill({0, 0, 639, 479}, 0);
  DrawLine(Frame, 0, 3, 639, 470, 3);      // a shallow diagonal
  Encode();
  const auto cells = ShownCells(Screen);
  EXPECT_TRUE(EightConnected(cells));
  // One cell at the least for each of the 80 columns; the ends fall in row 0 (3 / 19.2) and row 24
  // (470 / 19.2 is 24.5).
  EXPECT_GE(cells.size(), 80u);
  EXPECT_TRUE(cells.contains({0, 0}) && cells.contains({79, 24}));
}

// A quarter is 4 pixels wide and 9.6 high: rows 0 to 8 are in the upper half and 10 to 18 in the
// lower.
TEST_F(BlocksEncoder, QuadrantsShowWhichHalfOfACellIsLit) {
  Frame.Fill({0, 0, 3, 8}, 15);  // the upper left quarter of cell 0,0
  Frame.Fill({12, 10, 15, 18}, 15);  // the lower right quarter of cell 1,0
  Encode();
  EXPECT_EQ(Screen.At(0, 0).Char, U'\u2598');
  EXPECT_EQ(Screen.At(1, 0).Char, U'\u2597');
  EXPECT_EQ(Screen.At(0, 0).Fore, 97);
  EXPECT_EQ(Screen.At(0, 0).Back, 40);
}

TEST_F(BlocksEncoder, TextsAreCharactersInTheirColourAtTheirPlace) {
  DrawText(Frame, 300, 200, "A", 7);
  DrawText(Frame, 316, 216, "15", 4);
  Encode();
  // Pixel 304 of 640 in 80 columns, 204 of 480 in 25 rows.
  EXPECT_EQ(Screen.At(38, 10).Char, U'A');
  // The picture's colour numbers have red and blue the other way round from SGR's: 7 is 37 either
  // way, but 4 is red, 31.
  EXPECT_EQ(Screen.At(38, 10).Fore, 37);
  EXPECT_EQ(Screen.At(38, 10).Back, 40);
  EXPECT_EQ(Screen.At(40, 11).Char, U'1');
  EXPECT_EQ(Screen.At(41, 11).Char, U'5');
  EXPECT_EQ(Screen.At(41, 11).Fore, 31);
}

TEST_F(BlocksEncoder, CodePage437TextComesOutAsItsUnicodeCharacters) {
  // In code page 437 the bytes AE and AF are the double angle quotation marks, here characters 5
  // and 7 of a text that starts in column 0.
  DrawText(Frame, 0, 100, "Ctrl \xAE \xAF", 15);
  Encode();
  EXPECT_EQ(Screen.At(0, 5).Char, U'C');
  EXPECT_EQ(Screen.At(5, 5).Char, U'\u00AB');
  EXPECT_EQ(Screen.At(7, 5).Char, U'\u00BB');
}

TEST_F(BlocksEncoder, TextPaintedOverGoesBackToPixels) {
  DrawText(Frame, 300, 200, "A", 7);
  Encode();
  // The fill covers the glyph's whole place; if the text were kept, the letter would still show.
  Frame.Fill({290, 190, 320, 215}, 0);
  Encode();
  EXPECT_EQ(Screen.At(38, 10).Char, Blank);
}

TEST_F(BlocksEncoder, OnlyChangedCellsAreWrittenAndNothingWhenNothingChanged) {
  DrawGraphPicture(Frame);
  Encode();
  Screen.ResetCounters();
  DrawCursor(Frame, 400, 235);
  const std::string bytes = Encode();
  EXPECT_GT(Screen.CellsWritten(), 0);
  EXPECT_LE(Screen.CellsWritten(), 4);
  EXPECT_LE(bytes.size(), 120u);
  // The call before took the changes, so there is nothing left to write.
  EXPECT_EQ(Encode(), "");
}

TEST_F(BlocksEncoder, TextsGivenApartAreShownInsteadOfTheFramebuffers) {
  DrawText(Frame, 300, 200, "A", 7);
  const TTextMark other{{8, 8}, "Q", 14};
  std::string out;
  // This overload takes its texts from the caller: the "A" held by the framebuffer must not appear
  // as a character, while "Q", its middle at 12, 12, goes to column 1 of row 0.
  Encoder.Encode(Frame, Frame.TakeChanges(), std::span(&other, 1), Screen80x25, out);
  Screen.Feed(out);
  EXPECT_EQ(Screen.At(1, 0).Char, U'Q');
  EXPECT_NE(Screen.At(38, 10).Char, U'A');
}

TEST_F(BlocksEncoder, ResizeAndResetWriteTheWholeTerminal) {
  DrawGraphPicture(Frame);
  Encode();
  // Reset makes the encoder forget what the terminal shows: the next call writes all 2000 cells
  // though the picture is unchanged.
  Encoder.Reset();
  Screen.ResetCounters();
  Encode();
  EXPECT_EQ(Screen.CellsWritten(), 80 * 25);
  TVtScreen wide(100, 25);
  std::string out;
  // A new size has the same effect without a Reset.
  Encoder.Encode(Frame, Frame.TakeChanges(), {100, 25, 8, 16}, out);
  wide.Feed(out);
  EXPECT_EQ(wide.CellsWritten(), 100 * 25);
  EXPECT_EQ(Encoder.Cells().size(), 100u * 25u);
}

TEST_F(BlocksEncoder, LeavingBlanksTheScreen) {
  DrawGraphPicture(Frame);
  Encode();
  std::string out;
  Encoder.Leave(out);
  Screen.Feed(out);
  EXPECT_TRUE(ShownCells(Screen).empty());
}

// A terminal of a locale without UTF-8: the C locale (ASCII and the
// line-drawing set) or Latin-1, read back as such a terminal reads bytes.
class BlocksInALocale : public testing::Test {
 protected:
  explicit BlocksInALocale(const char* charset = "ANSI_X3.4-1968")
      : Encoder(TBlocksOptions{TColourMode::Colour16, TBlockGlyphs::Quadrants, TGlyphSet::ForCharset(charset)}) {}
  std::string Encode() {
    std::string out;
    Encoder.Encode(Frame, Frame.TakeChanges(), Screen80x25, out);
    Screen.Feed(out);
    return out;
  }

  TFrameBuffer Frame;
  TBlocksEncoder Encoder;
  TVtScreen Screen{80, 25, TVtText::Latin1};
};

// Cells [x, x + count) of a row as UTF-8.
std::string Cells(const TVtScreen& screen, int y, int x, int count) {
  std::string text;
  for (int i = x; i < x + count; ++i) AppendUtf8(text, screen.At(i, y).Char);
  return text;
}

bool SevenBit(const std::string& bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The picture as characters: a box's corners from the line-drawing set,
// a line through its middle, node squares as the set's diamond, texts as
// the locale has them; no byte above 0x7F, and G0 back at ASCII after the
// frame and after leaving.
TEST_F(BlocksInALocale, TheCLocaleGetsLineDrawingAndAsciiOnly) {
  DrawLine(Frame, 80, 192, 239, 192, 15);
  DrawLine(Frame, 80, 306, 239, 306, 15);
  DrawLine(Frame, 80, 192, 80, 306, 15);
  DrawLine(Frame, 239, 192, 239, 306, 15);
  DrawLine(Frame, 120, 249, 200, 249, 3);
  Frame.Fill({118, 247, 122, 251}, 7);
  Frame.Fill({198, 247, 202, 251}, 7);
  DrawText(Frame, 100, 220, "Weight of A\xAF" "B:", 15);
  const std::string bytes = Encode();
  EXPECT_TRUE(SevenBit(bytes));
  EXPECT_TRUE(Screen.Errors().empty()) << Screen.Errors().front();
  EXPECT_FALSE(Screen.LineDrawing());
  EXPECT_EQ(Cells(Screen, 10, 10, 20), "┌──────────────────┐");
  EXPECT_EQ(Cells(Screen, 11, 10, 20), "│  Weight of A>B:  │");
  EXPECT_EQ(Cells(Screen, 13, 10, 20), "│    ◆─────────◆   │");
  EXPECT_EQ(Cells(Screen, 15, 10, 20), "└──────────────────┘");
  EXPECT_EQ(Screen.At(15, 13).Fore, 37) << "the node's colour";
  EXPECT_EQ(Screen.At(20, 13).Fore, 36) << "the edge's colour";
  std::string out;
  Encoder.Leave(out);
  Screen.Feed(out);
  EXPECT_TRUE(SevenBit(out));
  EXPECT_FALSE(Screen.LineDrawing());
}

class BlocksInLatin1 : public BlocksInALocale {
 protected:
  BlocksInLatin1() : BlocksInALocale("ISO-8859-1") {}
};

TEST_F(BlocksInLatin1, TextsUseTheLocalesOwnLetters) {
  DrawText(Frame, 100, 220, "Weight of A\xAF" "B: \x82", 15);
  Encode();
  EXPECT_TRUE(Screen.Errors().empty()) << Screen.Errors().front();
  EXPECT_EQ(Cells(Screen, 11, 13, 16), "Weight of A»B: é");
}

TEST_F(BlocksInALocale, ACursorStepWritesOnlyChangedCells) {
  DrawGraphPicture(Frame);
  Encode();
  DrawCursor(Frame, 400, 235);
  Encode();
  EXPECT_EQ(Screen.At(50, 12).Char, U'X');
  Screen.ResetCounters();
  DrawCursor(Frame, 400, 235);
  DrawCursor(Frame, 408, 235);
  const std::string bytes = Encode();
  EXPECT_GT(Screen.CellsWritten(), 0);
  EXPECT_LE(Screen.CellsWritten(), 4);
  EXPECT_LE(bytes.size(), 120u);
  EXPECT_FALSE(Screen.LineDrawing());
  EXPECT_EQ(Encode(), "");
}

// Two bright colours in one cell, a bright colour over dark blue.
void DrawColourCells(TFrameBuffer& frame) {
  frame.Fill({0, 0, 7, 9}, 14);
  frame.Fill({0, 10, 7, 19}, 12);
  frame.Fill({8, 0, 15, 9}, 1);
  frame.Fill({8, 10, 15, 19}, 10);
}

// Codes holds foregrounds and backgrounds together, and both cells are checked against the same
// sets.
struct TModeCase {
  const char* Name;
  TBlocksOptions Options;
  std::set<char32_t> Glyphs;  // the glyphs the two cells may show
  std::set<int> Codes;        // the SGR codes they may use
};

void PrintTo(const TModeCase& c, std::ostream* os) { *os << c.Name; }

class BlocksColourModes : public testing::TestWithParam<TModeCase> {};

TEST_P(BlocksColourModes, CellsUseOnlyWhatTheTerminalShows) {
  const TModeCase& c = GetParam();
  TFrameBuffer frame;
  DrawColourCells(frame);
  TBlocksEncoder encoder(c.Options);
  std::string out;
  encoder.Encode(frame, frame.TakeChanges(), Screen80x25, out);
  TVtScreen screen(80, 25);
  screen.Feed(out);
  EXPECT_TRUE(screen.Errors().empty()) << testing::PrintToString(screen.Errors());
  for (int x = 0; x < 2; ++x) {
    const TVtCell& cell = screen.At(x, 0);
    EXPECT_TRUE(c.Glyphs.contains(cell.Char)) << x << ": " << static_cast<int>(cell.Char);
    EXPECT_TRUE(c.Codes.contains(cell.Fore)) << x << ": " << cell.Fore;
    EXPECT_TRUE(c.Codes.contains(cell.Back)) << x << ": " << cell.Back;
  }
}

// In monochrome both halves of each cell are lit, so the cells are full blocks in the terminal's
// default colours, 39 and 49.
INSTANTIATE_TEST_SUITE_P(
    Modes, BlocksColourModes,
    testing::Values(
        // Yellow over light red, light green under blue: both colours exact.
        TModeCase{"Colour16", {TColourMode::Colour16, TBlockGlyphs::Quadrants},
                  {U'\u2580', U'\u2584'}, {93, 101, 92, 44, 34, 102}},
        // The Linux console: half blocks, bright backgrounds only as the
        // foreground (turned around) or darkened.
        TModeCase{"LinuxConsole", {TColourMode::Colour8Bold, TBlockGlyphs::HalfBlocks},
                  {U'\u2580', U'\u2584'}, {33, 31, 32, 34, 41, 44, 43}},
        TModeCase{"Monochrome", {TColourMode::Monochrome, TBlockGlyphs::Quadrants},
                  {U'\u2588'}, {39, 49}}),
    [](const auto& row) { return std::string(row.param.Name); });

struct TPictureCase {
  const char* Name;
  TTerminalGeometry Geometry;
  TCellRect Cells;
};

void PrintTo(const TPictureCase& c, std::ostream* os) { *os << c.Name; }

class BlocksPictureCells : public testing::TestWithParam<TPictureCase> {};

TEST_P(BlocksPictureCells, CoverTheTerminalBetween4To3And8To5) {
  EXPECT_EQ(TBlocksEncoder::PictureCells(GetParam().Geometry), GetParam().Cells);
}

// 640 x 400 pixels are just 8 to 5 and 640 x 475 are near 4 to 3, so the first two are filled.
// Cells left over are shared between two sides: (200 - 160) / 2 is 20 columns, (50 - 30) / 2 is 10
// rows.
INSTANTIATE_TEST_SUITE_P(
    Terminals, BlocksPictureCells,
    testing::Values(TPictureCase{"Screen80x25", {80, 25, 8, 16}, {0, 0, 80, 25}},
                    TPictureCase{"Kitty80x25", {80, 25, 8, 19}, {0, 0, 80, 25}},
                    // 1600 x 800 pixels: 1280 x 800 of them, 160 columns.
                    TPictureCase{"Wide", {200, 50, 8, 16}, {20, 0, 160, 50}},
                    // 640 x 800: 640 x 480, 30 rows.
                    TPictureCase{"Tall", {80, 50, 8, 16}, {0, 10, 80, 30}}),
    [](const auto& row) { return std::string(row.param.Name); });

}  // namespace
