#include "term/screen_encoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <ostream>
#include <string_view>
#include <vector>

#include "codepage/cp437.h"
#include "frames.h"
#include "vt_screen.h"

namespace {

// Encodes a frame and replays the bytes on the test screen.
struct TEncoderFixture {
  TScreenEncoder Encoder;
  TVtScreen Screen;
  std::string Last;

  explicit TEncoderFixture(TColourMode mode = TColourMode::Colour16, int columns = 80, int rows = 25)
      : Encoder({columns, rows}, mode), Screen(columns, rows) {}
  // A terminal in a locale of the given character set, reading bytes as text does.
  TEncoderFixture(const char* charset, TVtText text, int columns, int rows)
      : Encoder({columns, rows}, TColourMode::Colour16, TGlyphSet::ForCharset(charset)),
        Screen(columns, rows, text) {}

  size_t Show(const TFrame& frame, int cursorX = 0, int cursorY = 0, bool cursor = false) {
    Last.clear();
    Encoder.Encode(frame.Cells, cursorX, cursorY, cursor, Last);
    Screen.ResetCounters();
    Screen.Feed(Last);
    return Last.size();
  }

  // The screen's rows read back as text, with no stray bytes and G0 back at ASCII.
  void ExpectRows(const std::vector<std::string>& rows) {
    EXPECT_TRUE(Screen.Errors().empty()) << Screen.Errors().front();
    EXPECT_FALSE(Screen.LineDrawing());
    for (size_t y = 0; y < rows.size(); ++y) EXPECT_EQ(Screen.Row(static_cast<int>(y)), rows[y]) << y;
  }

  void ExpectScreenShows(const TFrame& frame) {
    EXPECT_TRUE(Screen.Errors().empty()) << Screen.Errors().front();
    for (int y = 0; y < frame.Rows; ++y)
      for (int x = 0; x < frame.Columns; ++x) {
        const uint8_t ch = frame.Cells[y * frame.Columns + x].Char;
        ASSERT_EQ(Screen.At(x, y).Char, ch == 0 ? U' ' : Cp437ToUnicode(ch)) << x << "," << y;
      }
  }
};

// A frame drawn as Unicode text, each character turned into its code page
// 437 byte, in one colour.
TFrame Picture(const std::vector<std::u32string_view>& rows, uint8_t attr = 0x1F) {
  TFrame frame(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x)
      frame.At(static_cast<int>(x), static_cast<int>(y)) = {UnicodeToCp437(rows[y][x]).value_or('?'), attr};
  return frame;
}

// A window on the patterned desktop, with a button and its shadow, and text
// of each kind of glyph.
const std::vector<std::u32string_view> WindowPicture = {
    U"▒▒╔═[■]═ Über ═╗▒▒",
    U"▒▒║ é→ ▲ ½ ≤ ß ║▒▒",
    U"▒▒║ ┌┬┐ Ok ▄   ║▒▒",
    U"▒▒║ └┴┘ ▀▀▀▀   ║▒▒",
    U"▒▒╚════════════╝▒▒",
};

size_t Count(const std::string& text, std::string_view part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

struct TColourRow {
  uint8_t Attr;
  int Fore, Back;
  bool Bold, Reverse;
};

void ExpectPens(TColourMode mode, std::initializer_list<TColourRow> rows) {
  for (const TColourRow& row : rows) {
    TEncoderFixture fixture(mode, 4, 1);
    fixture.Show(TFrame(4, 1, {'x', row.Attr}));
    const TVtCell& cell = fixture.Screen.At(2, 0);
    SCOPED_TRACE(testing::Message() << "attribute 0x" << std::hex << int(row.Attr));
    EXPECT_EQ(cell.Fore, row.Fore);
    EXPECT_EQ(cell.Back, row.Back);
    EXPECT_EQ(cell.Bold, row.Bold);
    EXPECT_EQ(cell.Reverse, row.Reverse);
    EXPECT_TRUE(fixture.Screen.Errors().empty());
  }
}

TEST(ScreenEncoder, PcColoursBecomeTheirAnsiCodes) {
  ExpectPens(TColourMode::Colour16, {
      {0x00, 30, 40, false, false}, {0x01, 34, 40, false, false}, {0x02, 32, 40, false, false},
      {0x03, 36, 40, false, false}, {0x04, 31, 40, false, false}, {0x05, 35, 40, false, false},
      {0x06, 33, 40, false, false}, {0x07, 37, 40, false, false}, {0x08, 90, 40, false, false},
      {0x09, 94, 40, false, false}, {0x0A, 92, 40, false, false}, {0x0B, 96, 40, false, false},
      {0x0C, 91, 40, false, false}, {0x0D, 95, 40, false, false}, {0x0E, 93, 40, false, false},
      {0x0F, 97, 40, false, false}, {0x10, 30, 44, false, false}, {0x20, 30, 42, false, false},
      {0x30, 30, 46, false, false}, {0x40, 30, 41, false, false}, {0x50, 30, 45, false, false},
      {0x60, 30, 43, false, false}, {0x70, 30, 47, false, false}, {0x9E, 93, 44, false, false},
  });
}

TEST(ScreenEncoder, LinuxConsoleShowsBrightColoursAsBold) {
  ExpectPens(TColourMode::Colour8Bold, {
      {0x06, 33, 40, false, false}, {0x0E, 33, 40, true, false}, {0x1F, 37, 44, true, false},
  });
}

TEST(ScreenEncoder, MonochromeUsesOnlyReverseAndBold) {
  ExpectPens(TColourMode::Monochrome, {
      {0x07, 39, 49, false, false}, {0x0F, 39, 49, true, false}, {0x70, 39, 49, false, true},
      {0x7F, 39, 49, true, true}, {0x30, 39, 49, false, true}, {0x1F, 39, 49, true, false},
      {0x20, 39, 49, false, false}, {0x74, 39, 49, false, true},
  });
}

// Dark grey is the disabled colour: shown dim, and leaving dim or bold for
// the other one must not keep both (22 ends either).
TEST(ScreenEncoder, MonochromeShowsDarkGreyDim) {
  TEncoderFixture fixture(TColourMode::Monochrome, 4, 1);
  fixture.Show(TFrame(4, 1, {'x', 0x78}));
  EXPECT_TRUE(fixture.Screen.At(1, 0).Faint);
  EXPECT_TRUE(fixture.Screen.At(1, 0).Reverse);
  EXPECT_FALSE(fixture.Screen.At(1, 0).Bold);
  TFrame mixed(4, 1, {'x', 0x08});
  mixed.Cells[1].Attr = 0x0F;
  mixed.Cells[2].Attr = 0x08;
  mixed.Cells[3].Attr = 0x07;
  fixture.Show(mixed);
  const bool faint[] = {true, false, true, false}, bold[] = {false, true, false, false};
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(fixture.Screen.At(x, 0).Faint, faint[x]) << x;
    EXPECT_EQ(fixture.Screen.At(x, 0).Bold, bold[x]) << x;
    EXPECT_FALSE(fixture.Screen.At(x, 0).Reverse) << x;
  }
  EXPECT_TRUE(fixture.Screen.Errors().empty());
}

TEST(ScreenEncoder, ColourModeFollowsNoColorAndTerm) {
  EXPECT_EQ(ColourModeFor(nullptr, "xterm-256color"), TColourMode::Colour16);
  EXPECT_EQ(ColourModeFor(nullptr, nullptr), TColourMode::Colour16);
  EXPECT_EQ(ColourModeFor("", "xterm"), TColourMode::Monochrome);
  EXPECT_EQ(ColourModeFor("1", "xterm"), TColourMode::Monochrome);
  EXPECT_EQ(ColourModeFor(nullptr, "linux"), TColourMode::Colour8Bold);
  for (const char* mono : {"dumb", "vt100", "vt220", "vt320-w", "xterm-mono", "rxvt-m"})
    EXPECT_EQ(ColourModeFor(nullptr, mono), TColourMode::Monochrome) << mono;
  for (const char* colour : {"screen-256color", "tmux-256color", "rxvt-unicode", "vt", "vtcolor",
                             "vt100-color", "xterm-direct"})
    EXPECT_EQ(ColourModeFor(nullptr, colour), TColourMode::Colour16) << colour;
}

TEST(ScreenEncoder, FullDesktopFrameShowsEveryCellWellUnder8K) {
  TEncoderFixture fixture;
  const TFrame desktop = DesktopFrame();
  const size_t bytes = fixture.Show(desktop);
  fixture.ExpectScreenShows(desktop);
  EXPECT_EQ(fixture.Screen.CellsWritten(), 80 * 25);
  EXPECT_EQ(fixture.Screen.At(2, 0).Fore, 31);  // hot letter, red
  EXPECT_EQ(fixture.Screen.At(40, 10).Back, 44);
  EXPECT_FALSE(fixture.Screen.CursorVisible());
  std::cout << "full 80x25 desktop frame: " << bytes << " bytes\n";
  EXPECT_LT(bytes, 6000u);
}

TEST(ScreenEncoder, UnchangedFrameSendsNothing) {
  TEncoderFixture fixture;
  fixture.Show(DesktopFrame());
  EXPECT_EQ(fixture.Show(DesktopFrame()), 0u);
}

TEST(ScreenEncoder, OneChangedCellCostsAFewDozenBytes) {
  TEncoderFixture fixture;
  TFrame frame = DesktopFrame();
  fixture.Show(frame);
  frame.At(30, 10) = {'#', 0x4F};
  const size_t bytes = fixture.Show(frame);
  fixture.ExpectScreenShows(frame);
  EXPECT_EQ(fixture.Screen.CellsWritten(), 1);
  EXPECT_EQ(fixture.Screen.At(30, 10).Fore, 97);
  EXPECT_EQ(fixture.Screen.At(30, 10).Back, 41);
  std::cout << "one-cell change: " << bytes << " bytes\n";
  EXPECT_LE(bytes, 40u);
}

TEST(ScreenEncoder, HighlightMoveRewritesOnlyTheTwoRuns) {
  TEncoderFixture fixture;
  TFrame frame = DesktopFrame();
  frame.Fill(10, 1, 12, 6, {' ', 0x70});
  frame.Text(11, 2, "Open...", 0x70);
  frame.Text(11, 3, "Save", 0x70);
  frame.Fill(10, 2, 12, 1, {' ', 0x20});
  frame.Text(11, 2, "Open...", 0x20);
  fixture.Show(frame);
  frame.Fill(10, 2, 12, 1, {' ', 0x70});
  frame.Text(11, 2, "Open...", 0x70);
  frame.Fill(10, 3, 12, 1, {' ', 0x20});
  frame.Text(11, 3, "Save", 0x20);
  const size_t bytes = fixture.Show(frame);
  fixture.ExpectScreenShows(frame);
  EXPECT_EQ(fixture.Screen.CellsWritten(), 24);
  // The first run has the pen the status line left behind.
  EXPECT_EQ(fixture.Screen.SgrCount(), 1);
  std::cout << "highlight move (2 runs of 12 cells): " << bytes << " bytes\n";
  EXPECT_LE(bytes, 80u);
}

TEST(ScreenEncoder, RunsOfOneColourNeedOneColourChange) {
  TEncoderFixture fixture;
  TFrame frame(80, 25, {'.', 0x1F});
  frame.Fill(10, 5, 10, 1, {'#', 0x70});
  fixture.Show(frame);
  EXPECT_EQ(fixture.Screen.SgrCount(), 3);
  // Only the part of the pen that differs is sent.
  frame.At(40, 12).Attr = 0x1E;
  fixture.Show(frame);
  EXPECT_NE(fixture.Last.find("\x1b[93m"), std::string::npos) << fixture.Last;
}

TEST(ScreenEncoder, ChangedCellsFarApartAreWrittenAloneAndGapsNearbyRewritten) {
  TEncoderFixture fixture;
  TFrame frame = DesktopFrame();
  fixture.Show(frame);
  frame.At(1, 1).Char = 'a';
  frame.At(70, 12).Char = 'b';
  frame.At(40, 10).Char = 'c';
  frame.At(42, 10).Char = 'd';  // one blank between: rewriting it is shortest
  fixture.Show(frame);
  fixture.ExpectScreenShows(frame);
  EXPECT_EQ(fixture.Screen.CellsWritten(), 5);
}

TEST(ScreenEncoder, ResizeAndInvalidateSendTheWholeFrame) {
  TEncoderFixture fixture;
  const TFrame frame = DesktopFrame();
  fixture.Show(frame);
  fixture.Encoder.Resize({80, 25});
  fixture.Show(frame);
  EXPECT_EQ(fixture.Screen.CellsWritten(), 80 * 25);
  fixture.Encoder.Invalidate();
  fixture.Show(frame);
  EXPECT_EQ(fixture.Screen.CellsWritten(), 80 * 25);
}

TEST(ScreenEncoder, CursorIsPlacedAndShownOnlyWhenAsked) {
  TEncoderFixture fixture;
  const TFrame frame = DesktopFrame();
  fixture.Show(frame, 12, 7, true);
  EXPECT_TRUE(fixture.Screen.CursorVisible());
  EXPECT_EQ(fixture.Screen.CursorX(), 12);
  EXPECT_EQ(fixture.Screen.CursorY(), 7);
  fixture.Show(frame, 30, 8, true);
  EXPECT_EQ(fixture.Screen.CursorX(), 30);
  EXPECT_EQ(fixture.Screen.CursorY(), 8);
  EXPECT_EQ(fixture.Last.find("?25"), std::string::npos);
  fixture.Show(frame, 30, 8, false);
  EXPECT_FALSE(fixture.Screen.CursorVisible());
}

TEST(ScreenEncoder, CodePageGlyphsGoOutAsUtf8AndNulAsBlank) {
  TEncoderFixture fixture(TColourMode::Colour16, 4, 1);
  TFrame frame(4, 1);
  frame.At(0, 0).Char = 0xC9;
  frame.At(1, 0).Char = 0x01;
  frame.At(2, 0).Char = 0x00;
  frame.At(3, 0).Char = 0xE1;
  fixture.Show(frame);
  EXPECT_NE(fixture.Last.find("\xe2\x95\x94\xe2\x98\xba \xc3\x9f"), std::string::npos);
  EXPECT_EQ(fixture.Last.find("\x1b("), std::string::npos) << "no character set switch";
}

struct TLocaleCase {
  const char* Name;
  const char* Charset;
  bool SevenBit;                  // no byte from 0x80 up, so no UTF-8 at all
  std::vector<std::string> Rows;  // what a terminal of that locale shows
};

void PrintTo(const TLocaleCase& testCase, std::ostream* os) { *os << testCase.Name; }

class WindowInALocale : public testing::TestWithParam<TLocaleCase> {};

// Without UTF-8 the terminal has its locale's characters and the
// line-drawing set: frames come in that set (double lines as single ones,
// shades as its checkerboard), letters the locale has as they are, the rest
// as readable ASCII.
TEST_P(WindowInALocale, ShowsFramesInTheLineDrawingSetAndTextInTheLocalesCharacters) {
  const TLocaleCase& c = GetParam();
  TEncoderFixture fixture(c.Charset, TVtText::Latin1, 18, 5);
  fixture.Show(Picture(WindowPicture));
  fixture.ExpectRows(c.Rows);
  const bool high = std::any_of(fixture.Last.begin(), fixture.Last.end(),
                                [](char b) { return static_cast<unsigned char>(b) >= 0x80; });
  EXPECT_EQ(high, !c.SevenBit);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, WindowInALocale,
    testing::Values(TLocaleCase{"CLocale", "ANSI_X3.4-1968", true,
                                {"▒▒┌─[◆]─ Uber ─┐▒▒",
                                 "▒▒│ e> ^ % < B │▒▒",
                                 "▒▒│ ┌┬┐ Ok ⎽   │▒▒",
                                 "▒▒│ └┴┘ ⎺⎺⎺⎺   │▒▒",
                                 "▒▒└────────────┘▒▒"}},
                    TLocaleCase{"Latin1", "ISO-8859-1", false,
                                {"▒▒┌─[◆]─ Über ─┐▒▒",
                                 "▒▒│ é> ^ ½ < ß │▒▒",
                                 "▒▒│ ┌┬┐ Ok ⎽   │▒▒",
                                 "▒▒│ └┴┘ ⎺⎺⎺⎺   │▒▒",
                                 "▒▒└────────────┘▒▒"}}));

// The set is switched only where a run of line-drawing glyphs starts or
// ends; spaces and capitals look the same in both and need no switch.
TEST(ScreenEncoder, LineDrawingIsSwitchedOnlyAroundItsRuns) {
  TEncoderFixture fixture("ANSI_X3.4-1968", TVtText::Latin1, 18, 1);
  fixture.Show(Picture({WindowPicture[0]}));
  EXPECT_NE(fixture.Last.find("\x1b(0aalq[`]q U\x1b(Bber \x1b(0qkaa\x1b(B"), std::string::npos)
      << fixture.Last;
  EXPECT_EQ(Count(fixture.Last, "\x1b("), 4u);
}

TEST(ScreenEncoder, FullDesktopInTheCLocaleSwitchesOncePerRun) {
  TEncoderFixture fixture("ANSI_X3.4-1968", TVtText::Latin1, 80, 25);
  fixture.Show(DesktopFrame());
  EXPECT_TRUE(fixture.Screen.Errors().empty());
  EXPECT_EQ(fixture.Screen.Row(3),
            "▒▒▒▒▒┌────────────────────── REPORT.TXT ────────────────────┐▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒");
  // The pattern's rows, the window's top and bottom and its sides run on
  // across lines; the title, the window's text and the status line break them.
  EXPECT_EQ(Count(fixture.Last, "\x1b(0"), 15u);
  EXPECT_EQ(Count(fixture.Last, "\x1b(B"), 15u);
}

// Every frame ends with G0 back at ASCII, even one that changed nothing but
// frame pieces, so whatever writes next (the shell) writes text.
TEST(ScreenEncoder, EveryFrameEndsWithAsciiDesignated) {
  TEncoderFixture fixture("ANSI_X3.4-1968", TVtText::Latin1, 18, 5);
  TFrame frame = Picture(WindowPicture);
  fixture.Show(frame);
  frame.At(4, 2).Char = 0xC5;  // ┼
  fixture.Show(frame);
  EXPECT_EQ(fixture.Screen.CellsWritten(), 1);
  EXPECT_FALSE(fixture.Screen.LineDrawing());
  EXPECT_EQ(fixture.Screen.Row(2), "▒▒│ ┼┬┐ Ok ⎽   │▒▒");
  EXPECT_EQ(fixture.Last.find("\x1b(B"), fixture.Last.size() - 3 - 8) << "just before ?2026l";
}

// Passing over an unchanged cell by rewriting it is only done when the
// glyph shows right in the set the terminal holds at that moment.
TEST(ScreenEncoder, RewritingAGapKeepsEachGlyphInItsSet) {
  TEncoderFixture fixture("ANSI_X3.4-1968", TVtText::Latin1, 3, 1);
  fixture.Show(Picture({U"a═b"}));
  fixture.Show(Picture({U"c═d"}));
  fixture.ExpectRows({"c─d"});
  EXPECT_EQ(fixture.Screen.CellsWritten(), 2);
}

struct TFullBlockCase {
  const char* Name;
  TColourMode Mode;
  uint8_t Attr;
  int Back;        // the background the blank shows
  bool Reverse;
};

void PrintTo(const TFullBlockCase& c, std::ostream* os) { *os << c.Name; }

class FullBlockInTheCLocale : public testing::TestWithParam<TFullBlockCase> {};

// A full block (a colour swatch) is a solid cell of its colour, not the
// line-drawing set's checkerboard: a blank on that colour.
TEST_P(FullBlockInTheCLocale, IsABlankOnItsColour) {
  const TFullBlockCase& c = GetParam();
  TScreenEncoder encoder({3, 1}, c.Mode, TGlyphSet::ForCharset("ANSI_X3.4-1968"));
  TFrame frame(3, 1, {'x', 0x07});
  frame.At(1, 0) = {0xDB, c.Attr};
  std::string out;
  encoder.Encode(frame.Cells, 0, 0, false, out);
  TVtScreen screen(3, 1, TVtText::Latin1);
  screen.Feed(out);
  EXPECT_TRUE(screen.Errors().empty());
  EXPECT_EQ(screen.At(1, 0).Char, U' ');
  EXPECT_EQ(screen.At(1, 0).Back, c.Back);
  EXPECT_EQ(screen.At(1, 0).Reverse, c.Reverse);
  EXPECT_EQ(out.find("\x1b(0"), std::string::npos) << "no switch to the line-drawing set";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FullBlockInTheCLocale,
    testing::Values(TFullBlockCase{"Red", TColourMode::Colour16, 0x74, 41, false},
                    TFullBlockCase{"BrightYellow", TColourMode::Colour16, 0x1E, 103, false},
                    TFullBlockCase{"BrightOnTheLinuxConsole", TColourMode::Colour8Bold, 0x7E, 43, false},
                    TFullBlockCase{"Monochrome", TColourMode::Monochrome, 0x0F, 49, true},
                    TFullBlockCase{"MonochromeOnALightBackground", TColourMode::Monochrome, 0x70, 49,
                                   false}),
    [](const auto& row) { return std::string(row.param.Name); });

// With UTF-8 the block stays the block character.
TEST(ScreenEncoder, FullBlockInUtf8IsTheBlockCharacter) {
  TEncoderFixture fixture(TColourMode::Colour16, 3, 1);
  TFrame frame(3, 1, {'x', 0x07});
  frame.At(1, 0) = {0xDB, 0x74};
  fixture.Show(frame);
  EXPECT_EQ(fixture.Screen.At(1, 0).Char, U'\u2588');
  EXPECT_EQ(fixture.Screen.At(1, 0).Fore, 31);
  EXPECT_EQ(fixture.Screen.At(1, 0).Back, 47);
}

TEST(ScreenEncoder, ShortOrLongCellVectorsAreSafe) {
  TScreenEncoder encoder({10, 3});
  std::string out;
  encoder.Encode(std::vector<TCell>(5, TCell{'x', 0x07}), 99, -4, true, out);
  encoder.Encode(std::vector<TCell>(500, TCell{'y', 0x07}), 0, 0, false, out);
  TVtScreen screen(10, 3);
  screen.Feed(out);
  EXPECT_TRUE(screen.Errors().empty());
  EXPECT_EQ(screen.At(9, 2).Char, U'y');
}

}  // namespace
