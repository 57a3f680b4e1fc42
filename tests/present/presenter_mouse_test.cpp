// Mouse reports read through a presenter land on the framebuffer pixel
// under them, wherever each presenter puts its picture on the terminal.
// Every expectation is worked out by hand in the comments: a cell report
// (1-based "column;row") stands for its cell's middle, a pixel report
// (0-based pixels of the text area, where the terminal has pixel reports)
// for its pixel; a terminal pixel p of a picture from origin o spanning n
// pixels is screen pixel (p - o) * 640 / n across and (p - o) * 480 / n
// down, rounded down.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "present/blocks_encoder.h"
#include "present/kitty_encoder.h"
#include "present/memory_presenter.h"
#include "present/sixel_encoder.h"

namespace {

using TEncoderMaker = std::function<std::unique_ptr<TFrameEncoder>()>;

const TEncoderMaker Kitty = [] { return std::make_unique<TKittyEncoder>(); };
const TEncoderMaker Sixel = [] { return std::make_unique<TSixelEncoder>(); };
const TEncoderMaker Blocks = [] { return std::make_unique<TBlocksEncoder>(); };

// The terminals: a cell size is told by the terminal's reply to CSI 16 t;
// without one the memory terminal's cells are 8 x 16.
struct TTerminalCase {
  TTermSize Size;
  const char* CellReply;
};
constexpr TTerminalCase Wide{{100, 31}, ""};                 // 800 x 496 pixels
constexpr TTerminalCase Console{{80, 25}, ""};               // 640 x 400
constexpr TTerminalCase XtermDefault{{80, 24}, "\x1b[6;13;6t"};  // 480 x 312
constexpr TTerminalCase WideConsole{{132, 30}, ""};          // 1056 x 480

struct TMouseCase {
  const char* Name;
  TEncoderMaker Encoder;
  TTerminalCase Terminal;
  TPicturePlace Place;  // where the picture stands, as worked out below
  const char* Report;   // a left button press
  std::optional<TPixelPoint> Expected;
  bool PixelReports = false;  // the terminal has them (as xterm and kitty do)
};

void PrintTo(const TMouseCase& c, std::ostream* os) { *os << c.Name; }

// Kitty on 100 x 31 cells of 8 x 16: the 4:3 shape in 800 x 496 is
// 661 x 496, which rounds to 83 x 31 cells, centred from column 8: origin
// (64, 0), 664 x 496 pixels.
constexpr TPicturePlace KittyWide{{8, 0, 83, 31}, {64, 0}, {664, 496}};
// Kitty on xterm's 80 x 24 of 6 x 13: 416 x 312 fits, 69 x 24 cells from
// column 5: origin (30, 0), 414 x 312 pixels.
constexpr TPicturePlace KittyXterm{{5, 0, 69, 24}, {30, 0}, {414, 312}};
// Sixel keeps the last row free and shrinks the picture to fit above it.
// On 80 x 25 of 8 x 16: 640 x 384 holds 512 x 384, 64 x 24 cells from
// column 8: origin (64, 0), 512 x 384 pixels.
constexpr TPicturePlace SixelConsole{{8, 0, 64, 24}, {64, 0}, {512, 384}};
// On xterm's 80 x 24 of 6 x 13: 480 x 299 holds 398 x 299, 67 x 23 cells
// from column 6: origin (36, 0), 398 x 299 pixels; its last column of cells
// (432..437) is only part picture (up to 433).
constexpr TPicturePlace SixelXterm{{6, 0, 67, 23}, {36, 0}, {398, 299}};
// The blocks take all of 80 x 25 (640 x 400 is between 4:3 and 8:5).
constexpr TPicturePlace BlocksConsole{{0, 0, 80, 25}, {0, 0}, {640, 400}};
// On 132 x 30 (1056 x 480, wider than 8:5) they take 480 * 8 / 5 = 768
// pixels, 96 columns from column 18: origin (144, 0), 768 x 480 pixels.
constexpr TPicturePlace BlocksWide{{18, 0, 96, 30}, {144, 0}, {768, 480}};

const TMouseCase CellCases[] = {
    // Cell (8, 0)'s middle (68, 8): (4 * 640 / 664, 8 * 480 / 496) = (3, 7).
    {"KittyWideFirstCell", Kitty, Wide, KittyWide, "\x1b[<0;9;1M", TPixelPoint{3, 7}},
    // Cell (50, 15)'s middle (404, 248): (340 * 640 / 664, 248 * 480 / 496) = (327, 240).
    {"KittyWideMiddle", Kitty, Wide, KittyWide, "\x1b[<0;51;16M", TPixelPoint{327, 240}},
    // Cell (90, 30)'s middle (724, 488): (660 * 640 / 664, 488 * 480 / 496) = (636, 472).
    {"KittyWideLastCell", Kitty, Wide, KittyWide, "\x1b[<0;91;31M", TPixelPoint{636, 472}},
    // Cell (7, 10)'s middle x 60 is left of 64.
    {"KittyWideLeftOfThePicture", Kitty, Wide, KittyWide, "\x1b[<0;8;11M", std::nullopt},
    // Cell (91, 10)'s middle x 732 is 668 past the origin, beyond 664.
    {"KittyWideRightOfThePicture", Kitty, Wide, KittyWide, "\x1b[<0;92;11M", std::nullopt},
    // Cell (5, 0)'s middle (33, 6): (3 * 640 / 414, 6 * 480 / 312) = (4, 9).
    {"KittyXtermFirstCell", Kitty, XtermDefault, KittyXterm, "\x1b[<0;6;1M", TPixelPoint{4, 9}},
    // Cell (40, 12)'s middle (243, 162): (213 * 640 / 414, 162 * 480 / 312) = (329, 249).
    {"KittyXtermMiddle", Kitty, XtermDefault, KittyXterm, "\x1b[<0;41;13M", TPixelPoint{329, 249}},
    // Cell (73, 23)'s middle (441, 305): (411 * 640 / 414, 305 * 480 / 312) = (635, 469).
    {"KittyXtermLastCell", Kitty, XtermDefault, KittyXterm, "\x1b[<0;74;24M", TPixelPoint{635, 469}},
    // Cell (74, 5)'s middle x 447 is 417 past the origin, beyond 414.
    {"KittyXtermRightOfThePicture", Kitty, XtermDefault, KittyXterm, "\x1b[<0;75;6M", std::nullopt},

    // Cell (8, 0)'s middle (68, 8): (4 * 640 / 512, 8 * 480 / 384) = (5, 10).
    {"SixelConsoleFirstCell", Sixel, Console, SixelConsole, "\x1b[<0;9;1M", TPixelPoint{5, 10}},
    // Cell (40, 12)'s middle (324, 200): (260 * 640 / 512, 200 * 480 / 384) = (325, 250).
    {"SixelConsoleMiddle", Sixel, Console, SixelConsole, "\x1b[<0;41;13M", TPixelPoint{325, 250}},
    // Cell (71, 23)'s middle (572, 376): (508 * 640 / 512, 376 * 480 / 384) = (635, 470).
    {"SixelConsoleLastCell", Sixel, Console, SixelConsole, "\x1b[<0;72;24M", TPixelPoint{635, 470}},
    // Cell (40, 24), the free last row: its middle y 392 is beyond 384.
    {"SixelConsoleLastRow", Sixel, Console, SixelConsole, "\x1b[<0;41;25M", std::nullopt},
    // Cell (6, 0)'s middle (39, 6): (3 * 640 / 398, 6 * 480 / 299) = (4, 9).
    {"SixelXtermFirstCell", Sixel, XtermDefault, SixelXterm, "\x1b[<0;7;1M", TPixelPoint{4, 9}},
    // Cell (40, 11)'s middle (243, 149): (207 * 640 / 398, 149 * 480 / 299) = (332, 239).
    {"SixelXtermMiddle", Sixel, XtermDefault, SixelXterm, "\x1b[<0;41;12M", TPixelPoint{332, 239}},
    // Cell (71, 22)'s middle (429, 292): (393 * 640 / 398, 292 * 480 / 299) = (631, 468).
    {"SixelXtermLastWholeCell", Sixel, XtermDefault, SixelXterm, "\x1b[<0;72;23M",
     TPixelPoint{631, 468}},
    // Cell (72, 22) is the picture's last, but its middle x 435 lies past
    // the picture's end at 433.
    {"SixelXtermPartCell", Sixel, XtermDefault, SixelXterm, "\x1b[<0;73;23M", std::nullopt},

    // Cell (0, 0)'s middle (4, 8): (4, 8 * 480 / 400) = (4, 9).
    {"BlocksConsoleFirstCell", Blocks, Console, BlocksConsole, "\x1b[<0;1;1M", TPixelPoint{4, 9}},
    // Cell (40, 12)'s middle (324, 200): (324, 200 * 480 / 400) = (324, 240).
    {"BlocksConsoleMiddle", Blocks, Console, BlocksConsole, "\x1b[<0;41;13M", TPixelPoint{324, 240}},
    // Cell (79, 24)'s middle (636, 392): (636, 392 * 480 / 400) = (636, 470).
    {"BlocksConsoleLastCell", Blocks, Console, BlocksConsole, "\x1b[<0;80;25M", TPixelPoint{636, 470}},
    // Cell (18, 0)'s middle (148, 8): (4 * 640 / 768, 8) = (3, 8).
    {"BlocksWideFirstCell", Blocks, WideConsole, BlocksWide, "\x1b[<0;19;1M", TPixelPoint{3, 8}},
    // Cell (66, 15)'s middle (532, 248): (388 * 640 / 768, 248) = (323, 248).
    {"BlocksWideMiddle", Blocks, WideConsole, BlocksWide, "\x1b[<0;67;16M", TPixelPoint{323, 248}},
    // Cell (113, 29)'s middle (908, 472): (764 * 640 / 768, 472) = (636, 472).
    {"BlocksWideLastCell", Blocks, WideConsole, BlocksWide, "\x1b[<0;114;30M", TPixelPoint{636, 472}},
    // Cell (17, 10)'s middle x 140 is left of 144.
    {"BlocksWideLeftOfThePicture", Blocks, WideConsole, BlocksWide, "\x1b[<0;18;11M", std::nullopt},
};

// Terminal pixels; the same places as above.
const TMouseCase PixelCases[] = {
    {"KittyWideOrigin", Kitty, Wide, KittyWide, "\x1b[<0;64;0M", TPixelPoint{0, 0}, true},
    // (395, 247): (331 * 640 / 664, 247 * 480 / 496) = (319, 239).
    {"KittyWideMiddle", Kitty, Wide, KittyWide, "\x1b[<0;395;247M", TPixelPoint{319, 239}, true},
    // (727, 495): (663 * 640 / 664, 495 * 480 / 496) = (639, 479).
    {"KittyWideLastPixel", Kitty, Wide, KittyWide, "\x1b[<0;727;495M", TPixelPoint{639, 479}, true},
    {"KittyWideLeftOfThePicture", Kitty, Wide, KittyWide, "\x1b[<0;63;100M", std::nullopt, true},
    {"KittyWideRightOfThePicture", Kitty, Wide, KittyWide, "\x1b[<0;728;100M", std::nullopt, true},
    {"KittyXtermOrigin", Kitty, XtermDefault, KittyXterm, "\x1b[<0;30;0M", TPixelPoint{0, 0}, true},
    // (237, 156): (207 * 640 / 414, 156 * 480 / 312) = (320, 240).
    {"KittyXtermMiddle", Kitty, XtermDefault, KittyXterm, "\x1b[<0;237;156M", TPixelPoint{320, 240},
     true},
    // (443, 311): (413 * 640 / 414, 311 * 480 / 312) = (638, 478).
    {"KittyXtermLastPixel", Kitty, XtermDefault, KittyXterm, "\x1b[<0;443;311M",
     TPixelPoint{638, 478}, true},
    {"KittyXtermLeftOfThePicture", Kitty, XtermDefault, KittyXterm, "\x1b[<0;29;5M", std::nullopt,
     true},

    {"SixelConsoleOrigin", Sixel, Console, SixelConsole, "\x1b[<0;64;0M", TPixelPoint{0, 0}, true},
    // (320, 192): (256 * 640 / 512, 192 * 480 / 384) = (320, 240).
    {"SixelConsoleMiddle", Sixel, Console, SixelConsole, "\x1b[<0;320;192M", TPixelPoint{320, 240},
     true},
    // (575, 383): (511 * 640 / 512, 383 * 480 / 384) = (638, 478).
    {"SixelConsoleLastPixel", Sixel, Console, SixelConsole, "\x1b[<0;575;383M",
     TPixelPoint{638, 478}, true},
    {"SixelConsoleRightOfThePicture", Sixel, Console, SixelConsole, "\x1b[<0;576;10M", std::nullopt,
     true},
    {"SixelConsoleBelowThePicture", Sixel, Console, SixelConsole, "\x1b[<0;100;384M", std::nullopt,
     true},
    {"SixelXtermOrigin", Sixel, XtermDefault, SixelXterm, "\x1b[<0;36;0M", TPixelPoint{0, 0}, true},
    // (235, 149): (199 * 640 / 398, 149 * 480 / 299) = (320, 239).
    {"SixelXtermMiddle", Sixel, XtermDefault, SixelXterm, "\x1b[<0;235;149M", TPixelPoint{320, 239},
     true},
    // (433, 298): (397 * 640 / 398, 298 * 480 / 299) = (638, 478).
    {"SixelXtermLastPixel", Sixel, XtermDefault, SixelXterm, "\x1b[<0;433;298M",
     TPixelPoint{638, 478}, true},
    // (434, 100) lies in the last cells' empty part.
    {"SixelXtermPastThePicture", Sixel, XtermDefault, SixelXterm, "\x1b[<0;434;100M", std::nullopt,
     true},

    {"BlocksConsoleOrigin", Blocks, Console, BlocksConsole, "\x1b[<0;0;0M", TPixelPoint{0, 0}, true},
    // (320, 200): (320, 200 * 480 / 400) = (320, 240).
    {"BlocksConsoleMiddle", Blocks, Console, BlocksConsole, "\x1b[<0;320;200M", TPixelPoint{320, 240},
     true},
    // (639, 399): (639, 399 * 480 / 400) = (639, 478).
    {"BlocksConsoleLastPixel", Blocks, Console, BlocksConsole, "\x1b[<0;639;399M",
     TPixelPoint{639, 478}, true},
    {"BlocksConsolePastTheTerminal", Blocks, Console, BlocksConsole, "\x1b[<0;640;10M", std::nullopt,
     true},
    {"BlocksWideOrigin", Blocks, WideConsole, BlocksWide, "\x1b[<0;144;0M", TPixelPoint{0, 0}, true},
    // (528, 240): (384 * 640 / 768, 240) = (320, 240).
    {"BlocksWideMiddle", Blocks, WideConsole, BlocksWide, "\x1b[<0;528;240M", TPixelPoint{320, 240},
     true},
    // (911, 479): (767 * 640 / 768, 479) = (639, 479).
    {"BlocksWideLastPixel", Blocks, WideConsole, BlocksWide, "\x1b[<0;911;479M", TPixelPoint{639, 479},
     true},
    {"BlocksWideLeftOfThePicture", Blocks, WideConsole, BlocksWide, "\x1b[<0;143;10M", std::nullopt,
     true},
};

// What xterm and kitty answer when asked whether they have pixel reports.
constexpr const char* HasPixelReports = "\x1b[?1016;2$y";

// A blank picture shown by a presenter on a terminal that told its cell
// size and, where it has them, that it has pixel reports.
struct TShownPicture {
  TShownPicture(const TEncoderMaker& encoder, const TTerminalCase& terminal, bool pixelReports)
      : Screen(encoder(), terminal.Size) {
    Screen.FeedBytes(terminal.CellReply);
    if (pixelReports) Screen.FeedBytes(HasPixelReports);
    Screen.Present(Frame);
  }
  // The event of a report the terminal sends now.
  TScreenEvent Read(const char* report) {
    Screen.FeedBytes(report);
    return Screen.ReadEvent();
  }
  TFrameBuffer Frame;  // lives as long as the presenter that shows it
  TMemoryPresenter Screen;
};

class MouseOnThePicture : public testing::TestWithParam<TMouseCase> {};

TEST_P(MouseOnThePicture, LandsOnThePixelUnderIt) {
  const TMouseCase& c = GetParam();
  TShownPicture shown(c.Encoder, c.Terminal, c.PixelReports);
  EXPECT_TRUE(shown.Screen.Term().PixelMouseAsked()) << "asked for while the picture shows";
  ASSERT_EQ(c.Encoder()->PicturePlace(GeometryOf(shown.Screen.Term())), c.Place)
      << "the picture stands elsewhere than worked out";
  const TScreenEvent event = shown.Read(c.Report);
  ASSERT_TRUE(event.IsPress());
  EXPECT_EQ(event.Mouse.Button, TMouseButton::Left);
  EXPECT_EQ(event.Mouse.Pixel, c.Expected);
}

INSTANTIATE_TEST_SUITE_P(CellReports, MouseOnThePicture, testing::ValuesIn(CellCases),
                         [](const auto& row) { return std::string(row.param.Name); });
INSTANTIATE_TEST_SUITE_P(PixelReports, MouseOnThePicture, testing::ValuesIn(PixelCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// What a report may stand for, for a click's hit test: every framebuffer
// pixel its cell or terminal pixel shows part of. Terminal offsets first..last
// of a picture spanning n pixels show screen pixels first * 640 / n rounded
// down to (last + 1) * 640 / n rounded up, less one (480 down).
struct TCoverCase {
  const char* Name;
  TEncoderMaker Encoder;
  TTerminalCase Terminal;
  const char* Report;
  TPixelRect Expected;
  bool PixelReports = false;
};

void PrintTo(const TCoverCase& c, std::ostream* os) { *os << c.Name; }

const TCoverCase CoverCases[] = {
    // Cell (50, 15), pixels 400..407 x 240..255, offsets 336..343 of 664 and
    // 240..255 of 496: 323..331 x 232..247.
    {"KittyWideCell", Kitty, Wide, "\x1b[<0;51;16M", {323, 232, 331, 247}},
    {"KittyWideCellLeftOfThePicture", Kitty, Wide, "\x1b[<0;8;11M", {}},
    // Pixel (237, 156), offsets 207 of 414 and 156 of 312: 320..321 x 240..241.
    {"KittyXtermPixel", Kitty, XtermDefault, "\x1b[<0;237;156M", {320, 240, 321, 241}, true},
    // Cell (40, 12), pixels 320..327 x 192..207, offsets 256..263 of 512 and
    // 192..207 of 384: 320..329 x 240..259.
    {"SixelConsoleCell", Sixel, Console, "\x1b[<0;41;13M", {320, 240, 329, 259}},
    // Cell (72, 22), pixels 432..437 x 286..298, of which offsets 396..397 of
    // 398 show the picture, and 286..298 of 299: 636..639 x 459..479, though
    // the cell's middle is past the picture.
    {"SixelXtermPartCell", Sixel, XtermDefault, "\x1b[<0;73;23M", {636, 459, 639, 479}},
    // Cell (40, 12), pixels 320..327 x 192..207 of 640 x 400: 320..327 x 230..249,
    // 8 x 20 as tmux shows the blocks.
    {"BlocksConsoleCell", Blocks, Console, "\x1b[<0;41;13M", {320, 230, 327, 249}},
    // Pixel (320, 200): 320 x 240..241.
    {"BlocksConsolePixel", Blocks, Console, "\x1b[<0;320;200M", {320, 240, 320, 241}, true},
};

class MouseCovers : public testing::TestWithParam<TCoverCase> {};

TEST_P(MouseCovers, ThePixelsTheReportShows) {
  const TCoverCase& c = GetParam();
  const TScreenEvent event = TShownPicture(c.Encoder, c.Terminal, c.PixelReports).Read(c.Report);
  ASSERT_TRUE(event.IsPress());
  EXPECT_EQ(event.Mouse.Covers, c.Expected);
  if (event.Mouse.Pixel) {
    const TPixelPoint pixel = *event.Mouse.Pixel;
    EXPECT_TRUE(pixel.X >= c.Expected.Left && pixel.X <= c.Expected.Right &&
                pixel.Y >= c.Expected.Top && pixel.Y <= c.Expected.Bottom)
        << "the pixel under the report is among those it covers";
  }
}

INSTANTIATE_TEST_SUITE_P(Reports, MouseCovers, testing::ValuesIn(CoverCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// Pixel reports are asked for while the picture is shown, and no longer
// once it is taken off; the terminal's reports are cells again.
TEST(MouseOnThePicture, PixelReportsOnlyWhileThePictureShows) {
  TMemoryPresenter screen(Sixel(), Console.Size);
  screen.FeedBytes(HasPixelReports);
  EXPECT_FALSE(screen.Term().PixelMouseAsked());
  TFrameBuffer frame;
  screen.Present(frame);
  EXPECT_TRUE(screen.Term().PixelMouseAsked());
  screen.Leave();
  EXPECT_FALSE(screen.Term().PixelMouseAsked());
  // Cell (40, 12) as in SixelConsoleMiddle, not terminal pixel (40, 12).
  screen.FeedBytes("\x1b[<0;41;13M");
  EXPECT_EQ(screen.ReadEvent().Mouse.Pixel, (TPixelPoint{325, 250}));
}

// The picture's place is the one at the moment of the report: after the
// terminal grows, the same cell lands elsewhere.
TEST(MouseOnThePicture, AResizeMovesWhereACellLands) {
  TMemoryPresenter screen(Kitty(), Console.Size);
  TFrameBuffer frame;
  screen.Present(frame);
  // On 80 x 25 of 8 x 16 kitty fills 533 x 400 pixels, 67 x 25 cells from
  // column 6 (origin 48, 536 pixels across): cell (40, 12)'s middle
  // (324, 200) is (276 * 640 / 536, 200 * 480 / 400) = (329, 240).
  screen.FeedBytes("\x1b[<0;41;13M");
  EXPECT_EQ(screen.ReadEvent().Mouse.Pixel, (TPixelPoint{329, 240}));
  // On 100 x 31 (see KittyWide): (260 * 640 / 664, 200 * 480 / 496) = (250, 193).
  screen.Resize(Wide.Size);
  screen.FeedBytes("\x1b[<0;41;13M");
  EXPECT_EQ(screen.ReadEvent().Mouse.Pixel, (TPixelPoint{250, 193}));
}

}  // namespace

namespace {

// Motion without a button is asked of the terminal only while asked for,
// and no longer once the picture is taken off.
TEST(MouseOnThePicture, MotionReportsOnlyWhileAskedAndNotAfterLeaving) {
  TMemoryPresenter screen(Blocks(), Console.Size);
  TFrameBuffer frame;
  screen.Present(frame);
  EXPECT_FALSE(screen.Term().MotionMouseAsked()) << "View and Show read no bare motion";
  screen.ReportMotion(true);
  EXPECT_TRUE(screen.Term().MotionMouseAsked());
  screen.ReportMotion(false);
  EXPECT_FALSE(screen.Term().MotionMouseAsked());
  screen.ReportMotion(true);
  screen.Leave();
  EXPECT_FALSE(screen.Term().MotionMouseAsked());
}

}  // namespace
