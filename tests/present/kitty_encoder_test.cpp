// The kitty presenter's bytes, read back by a model terminal: the picture
// arrives whole, a small change edits it in place, a resize only moves it.
#include "present/kitty_encoder.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "graphics_terminal.h"
#include "picture_checks.h"
#include "test_pictures.h"

namespace {

// 800 x 570 pixels, room for the 640 x 480 picture without shrinking, so ImageShows can compare it
// with the frame pixel for pixel.
const TTerminalGeometry Kitty100x30{100, 30, 8, 19};

class KittyEncoder : public testing::Test {
 protected:
  // Drawn before any Encode, so a test's first call carries the whole graph and later calls only
  // what the test draws itself.
  KittyEncoder() { DrawGraphPicture(Frame); }

  // Takes the changes since the last call, encodes them and feeds the bytes to the one Terminal,
  // whose image and command list grow over the test. A second call therefore adds command number 1
  // to the list. The bytes are returned for checks of their size and content.
  std::string Encode(const TTerminalGeometry& geometry = Kitty100x30) {
    std::string out;
    const auto changes = Changes(Frame);
    Encoder.Encode(Frame, changes, geometry, out);
    Terminal.Feed(out);
    return out;
  }

  TFrameBuffer Frame;
  TKittyEncoder Encoder;
  TGraphicsTerminal Terminal{Kitty100x30};
};

TEST_F(KittyEncoder, FirstFrameIsTheWholeScreenAsOnePngPlacedQuietly) {
  const std::string bytes = Encode();
  EXPECT_TRUE(Terminal.Errors().empty()) << testing::PrintToString(Terminal.Errors());
  EXPECT_TRUE(ImageShows(Terminal.KittyImage(), Frame));
  ASSERT_EQ(Terminal.KittyCommands().size(), 1u);
  const TKittyCommand& command = Terminal.KittyCommands()[0];
  EXPECT_EQ(command.Keys.at("a"), "T");
  EXPECT_EQ(command.Keys.at("q"), "2");
  EXPECT_EQ(command.Keys.at("C"), "1");
  // Four base64 characters carry three bytes, so a chunk cut at a multiple of 4 decodes by itself;
  // only the last may end elsewhere.
  for (size_t i = 0; i < command.ChunkSizes.size(); ++i) {
    EXPECT_LE(command.ChunkSizes[i], 4096u);
    if (i + 1 < command.ChunkSizes.size()) {
      EXPECT_EQ(command.ChunkSizes[i] % 4, 0u);
    }
  }
  EXPECT_FALSE(Terminal.CursorVisible());
  // The erase has to come before the image: the model drops its image when the screen is erased,
  // and ImageShows above would then fail.
  EXPECT_EQ(Terminal.Clears(), 1);
  RecordProperty("full_frame_bytes", static_cast<int>(bytes.size()));
  EXPECT_LE(bytes.size(), 12u * 1024u);
}

TEST_F(KittyEncoder, SmallChangeIsAFrameEditOfItsRectangleOnly) {
  Encode();
  DrawCursor(Frame, 400, 235);
  const std::string bytes = Encode();
  EXPECT_TRUE(Terminal.Errors().empty()) << testing::PrintToString(Terminal.Errors());
  ASSERT_EQ(Terminal.KittyCommands().size(), 2u);
  const TKittyCommand& edit = Terminal.KittyCommands()[1];
  EXPECT_EQ(edit.Keys.at("a"), "f");
  // The cursor reaches 5 pixels each way from its centre: 400 - 5 = 395, 235 - 5 = 230, and 5 + 1
  // + 5 = 11 for both sides.
  EXPECT_EQ(edit.Keys.at("x"), "395");
  EXPECT_EQ(edit.Keys.at("y"), "230");
  EXPECT_EQ(edit.Keys.at("s"), "11");
  EXPECT_EQ(edit.Keys.at("v"), "11");
  EXPECT_EQ(edit.Keys.at("q"), "2");
  EXPECT_TRUE(ImageShows(Terminal.KittyImage(), Frame));
  // As plain RGB the 121 pixels take 363 bytes, or 484 characters in base64, so this limit holds
  // only while the data is compressed.
  EXPECT_LE(bytes.size(), 300u);
  RecordProperty("cursor_change_bytes", static_cast<int>(bytes.size()));
}

// Kitty (0.26) shows an edit whose data takes more than one chunk out of
// place, the edited rectangle stretched over the whole picture (seen under
// Xvfb after Alt+T drew a complete graph): a detailed change is sent as
// edits of its rows, each within one chunk, that together make it whole.
TEST_F(KittyEncoder, AnEditTooLargeForOneChunkIsSentAsSeveralThatEachFitOne) {
  Encode();
  // Lines of every colour over 260 x 280 pixels: less than a quarter of
  // the screen, which would be sent whole.
  for (int i = 0; i < 40; ++i) {
    DrawLine(Frame, 300, 100 + 7 * i, 559, 379 - 7 * i, static_cast<uint8_t>(1 + i % 15));
    DrawLine(Frame, 300 + 6 * i, 100, 559 - 6 * i, 379, static_cast<uint8_t>(1 + (i + 7) % 15));
  }
  Encode();
  EXPECT_TRUE(Terminal.Errors().empty()) << testing::PrintToString(Terminal.Errors());
  const auto& commands = Terminal.KittyCommands();
  ASSERT_GT(commands.size(), 2u) << "more than one edit";
  for (size_t i = 1; i < commands.size(); ++i) {
    EXPECT_EQ(commands[i].Keys.at("a"), "f");
    EXPECT_EQ(commands[i].ChunkSizes.size(), 1u) << "edit " << i;
  }
  EXPECT_TRUE(ImageShows(Terminal.KittyImage(), Frame));
}

// The result must be wholly empty: even a stray cursor or synchronisation sequence would fail
// here.
TEST_F(KittyEncoder, NothingChangedSendsNothing) {
  Encode();
  EXPECT_EQ(Encode(), "");
}

TEST_F(KittyEncoder, ChangeOverMostOfTheScreenSendsThePictureAgain) {
  Encode();
  // Rectangles include their last row and column, so this fills 401 of 480 rows, about 84 percent.
  // The line from corner to corner then stretches the changed area over the whole screen.
  Frame.Fill({0, 0, 639, 400}, 1);
  DrawLine(Frame, 0, 479, 639, 0, 14);
  Encode();
  ASSERT_EQ(Terminal.KittyCommands().size(), 2u);
  EXPECT_EQ(Terminal.KittyCommands()[1].Keys.at("a"), "T");
  EXPECT_TRUE(ImageShows(Terminal.KittyImage(), Frame));
}

// Nothing is drawn between the calls, so the geometry alone causes the second command. Both
// terminals take the image at 640 x 480, which is why the pixels already sent can stay; only the
// left margin grows, as 95 of 140 columns are used.
TEST_F(KittyEncoder, ResizeMovesThePlacementAndSendsNoPixels) {
  Encode();
  const TTerminalGeometry wider{140, 30, 8, 19};
  const std::string bytes = Encode(wider);
  ASSERT_EQ(Terminal.KittyCommands().size(), 2u);
  EXPECT_EQ(Terminal.KittyCommands()[1].Keys.at("a"), "p");
  EXPECT_LT(bytes.size(), 100u);
  const TCellRect cells = TKittyEncoder::Placement(wider);
  EXPECT_EQ(Terminal.Placement(), cells);
  EXPECT_TRUE(ImageShows(Terminal.KittyImage(), Frame));
}

TEST_F(KittyEncoder, LeavingDeletesEveryImageAndTheNextFrameIsWholeAgain) {
  Encode();
  EXPECT_EQ(Encoder.RestoreBytes(), "\x1b_Ga=d,d=A,q=2\x1b\\");
  std::string out;
  Encoder.Leave(out);
  Terminal.Feed(out);
  EXPECT_NE(out.find("\x1b_Ga=d,d=A,q=2\x1b\\"), std::string::npos);
  EXPECT_FALSE(Terminal.KittyImage());
  EXPECT_EQ(Terminal.Clears(), 2);
  // No pixel has changed since the first frame, so the picture comes back only because Leave made
  // the encoder forget what the terminal holds.
  Encode();
  EXPECT_TRUE(ImageShows(Terminal.KittyImage(), Frame));
}

// Reset writes nothing to the terminal itself. Its effect shows in the next Encode, which sends
// everything although the list of changes is empty.
TEST_F(KittyEncoder, ResetSendsThePictureAgain) {
  Encode();
  Encoder.Reset();
  Encode();
  ASSERT_EQ(Terminal.KittyCommands().size(), 2u);
  EXPECT_EQ(Terminal.KittyCommands()[1].Keys.at("a"), "T");
}

struct TPlacementCase {
  const char* Name;
  TTerminalGeometry Geometry;
  TCellRect Cells;
};

void PrintTo(const TPlacementCase& c, std::ostream* os) { *os << c.Name; }

class KittyPlacement : public testing::TestWithParam<TPlacementCase> {};

// Kitty scales the picture onto the cells: as many as keep it 4:3.
TEST_P(KittyPlacement, FillsTheTerminalKeepingTheScreensShape) {
  EXPECT_EQ(TKittyEncoder::Placement(GetParam().Geometry), GetParam().Cells);
}

// Cells are the left column, top row, columns and rows. A share of a cell is rounded: 533 / 8 =
// 66.6 gives 67 columns, and the 13 left over put the picture at column 6. In the tall terminal
// the 20 spare rows are halved, so it starts at row 10.
INSTANTIATE_TEST_SUITE_P(
    Terminals, KittyPlacement,
    testing::Values(
        // 800 x 570 pixels: 760 x 570 of them, 95 x 30 cells.
        TPlacementCase{"Kitty100x30", {100, 30, 8, 19}, {2, 0, 95, 30}},
        // 640 x 400: 533 x 400, 67 x 25 cells.
        TPlacementCase{"Cells8x16At80x25", {80, 25, 8, 16}, {6, 0, 67, 25}},
        // 640 x 800, tall: 640 x 480, all 80 columns, 30 of 50 rows.
        TPlacementCase{"Tall", {80, 50, 8, 16}, {0, 10, 80, 30}},
        // Twice the screen: the picture is enlarged.
        TPlacementCase{"Large", {160, 60, 8, 16}, {0, 0, 160, 60}}),
    [](const auto& row) { return std::string(row.param.Name); });

}  // namespace

namespace {

// An 80 x 25 terminal of 8 x 16 cells shows 640 x 400 pixels: the picture
// is shrunk to 533 x 400 before it is sent, since kitty's own shrinking
// drops one-pixel lines.
const TTerminalGeometry Small80x25{80, 25, 8, 16};

// Any colour other than the default TRgb counts, so a line pixel that shrinking has darkened is
// still lit.
std::set<std::pair<int, int>> LitPixels(const TRgbImage& image) {
  std::set<std::pair<int, int>> lit;
  for (int y = 0; y < image.Height; ++y)
    for (int x = 0; x < image.Width; ++x)
      if (image.At(x, y) != TRgb{}) lit.insert({x, y});
  return lit;
}

TEST(KittyScaling, SmallTerminalGetsAShrunkImageWhoseThinLinesStayWhole) {
  EXPECT_EQ(TKittyEncoder::ImageSize(Small80x25), (TPixelExtent{533, 400}));
  EXPECT_EQ(TKittyEncoder::ImageSize(Kitty100x30), (TPixelExtent{640, 480})) << "not enlarged";
  for (const auto& [from, to] : {std::pair{TPixelPoint{0, 0}, TPixelPoint{639, 479}},
                                 std::pair{TPixelPoint{3, 401}, TPixelPoint{630, 398}},
                                 std::pair{TPixelPoint{321, 2}, TPixelPoint{318, 477}}}) {
    TFrameBuffer frame;
    DrawLine(frame, from.X, from.Y, to.X, to.Y, 11);
    const TGraphicsTerminal terminal = ShownByFresh(TKittyEncoder(), frame, Small80x25);
    EXPECT_TRUE(terminal.Errors().empty()) << testing::PrintToString(terminal.Errors());
    ASSERT_TRUE(terminal.KittyImage());
    EXPECT_EQ(terminal.KittyImage()->Width, 533);
    EXPECT_EQ(terminal.KittyImage()->Height, 400);
    const auto lit = LitPixels(*terminal.KittyImage());
    EXPECT_TRUE(EightConnected(lit)) << from.X << "," << from.Y;
    EXPECT_GE(lit.size(), 395u) << "the line spans the picture";
  }
}

TEST(KittyScaling, AnEditOfTheShrunkImageLeavesWhatAWholeShrunkFrameShows) {
  TFrameBuffer frame;
  DrawGraphPicture(frame);
  TKittyEncoder encoder;
  TGraphicsTerminal edited(Small80x25);
  std::string out;
  encoder.Encode(frame, frame.TakeChanges(), Small80x25, out);
  DrawCursor(frame, 333, 127);
  std::string edit;
  encoder.Encode(frame, frame.TakeChanges(), Small80x25, edit);
  EXPECT_NE(edit.find("a=f"), std::string::npos) << "an edit, not the whole picture";
  EXPECT_LE(edit.size(), 300u);
  edited.Feed(out + edit);
  TKittyEncoder fresh;
  TGraphicsTerminal whole(Small80x25);
  std::string wholeOut;
  // The changes were taken for the edit, so this list is empty; a new encoder sends the whole
  // picture all the same.
  fresh.Encode(frame, frame.TakeChanges(), Small80x25, wholeOut);
  whole.Feed(wholeOut);
  ASSERT_TRUE(edited.KittyImage() && whole.KittyImage());
  EXPECT_TRUE(edited.KittyImage()->Pixels == whole.KittyImage()->Pixels);
}

TEST(KittyScaling, AResizeThatChangesTheImagesSizeSendsItAnew) {
  TFrameBuffer frame;
  DrawGraphPicture(frame);
  TKittyEncoder encoder;
  std::string out;
  encoder.Encode(frame, frame.TakeChanges(), Kitty100x30, out);
  // The first frame's own a=T is in out and would satisfy the search below.
  out.clear();
  encoder.Encode(frame, {}, Small80x25, out);
  EXPECT_NE(out.find("a=T"), std::string::npos);
}

}  // namespace
