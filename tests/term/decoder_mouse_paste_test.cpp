#include <gtest/gtest.h>

#include <vector>

#include "decode_bytes.h"
#include "term/input_decoder.h"
#include "term/keys.h"
#include "test_support/test_names.h"

namespace {

// A report and the single event expected from it. Buttons is the mask of held buttons, not the
// report's button number, and is 0 for the wheel, where Wheel gives the direction: -1 for code 64
// and 1 for code 65.
struct TMouseRow {
  const char* Bytes;
  TInputKind Kind;
  uint8_t Buttons;
  int X, Y, Wheel;
  uint8_t Shift;
};

// SGR reports are 1-based; events are 0-based cells.
const TMouseRow MouseRows[] = {
    {"\x1b[<0;11;6M", TInputKind::MouseDown, MouseButtonLeft, 10, 5, 0, 0},
    {"\x1b[<1;1;1M", TInputKind::MouseDown, MouseButtonMiddle, 0, 0, 0, 0},
    {"\x1b[<2;80;25M", TInputKind::MouseDown, MouseButtonRight, 79, 24, 0, 0},
    {"\x1b[<32;12;6M", TInputKind::MouseMove, MouseButtonLeft, 11, 5, 0, 0},
    {"\x1b[<34;2;2M", TInputKind::MouseMove, MouseButtonRight, 1, 1, 0, 0},
    {"\x1b[<64;5;7M", TInputKind::MouseWheel, 0, 4, 6, -1, 0},
    {"\x1b[<65;5;7M", TInputKind::MouseWheel, 0, 4, 6, 1, 0},
    {"\x1b[<16;1;1M", TInputKind::MouseDown, MouseButtonLeft, 0, 0, 0, ShiftCtrl},
    {"\x1b[<4;1;1M", TInputKind::MouseDown, MouseButtonLeft, 0, 0, 0, ShiftLeft},
    {"\x1b[<8;1;1M", TInputKind::MouseDown, MouseButtonLeft, 0, 0, 0, ShiftAlt},
    {"\x1b[<0;300;100M", TInputKind::MouseDown, MouseButtonLeft, 299, 99, 0, 0},
    {"\x1b[<0;0;0M", TInputKind::MouseDown, MouseButtonLeft, 0, 0, 0, 0},
    // The old encoding: CSI M and three bytes of 32 + value.
    {"\x1b[M !!", TInputKind::MouseDown, MouseButtonLeft, 0, 0, 0, 0},
    {"\x1b[M\"+&", TInputKind::MouseDown, MouseButtonRight, 10, 5, 0, 0},
};

class DecoderMouseTable : public testing::TestWithParam<TMouseRow> {};

// A fresh decoder for each row keeps a button pressed in one row from showing as held in the next.
// The move rows have no press before them, so their button must come from the report: 34 is 32 for
// motion plus 2 for the right button. A coordinate of 0 gives cell 0, not -1.
TEST_P(DecoderMouseTable, ReportGivesMouseEvent) {
  const TMouseRow& row = GetParam();
  TInputDecoder decoder;
  const auto events = Decode(decoder, row.Bytes);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Kind, row.Kind);
  EXPECT_EQ(events[0].Buttons, row.Buttons);
  EXPECT_EQ(events[0].Cell.X, row.X);
  EXPECT_EQ(events[0].Cell.Y, row.Y);
  EXPECT_EQ(events[0].WheelDelta, row.Wheel);
  EXPECT_EQ(events[0].ShiftState, row.Shift);
  EXPECT_FALSE(decoder.HasPending());
}

// The bytes name the test, and gtest wants unique names, so no two rows may hold the same report.
INSTANTIATE_TEST_SUITE_P(Reports, DecoderMouseTable, testing::ValuesIn(MouseRows),
                         [](const auto& testCase) { return BytesName(testCase.param.Bytes); });

// In pixel mode the same reports count pixels of the terminal's text area
// from 0: xterm 379 sent these for clicks on its window's pixels (2, 2),
// (358, 255) and (1, 1), inside its border of 2, which is no place at all.
TEST(DecoderMouse, PixelModeReportsThePixelNotACell) {
  TInputDecoder decoder;
  decoder.SetPixelMouse(true);
  const auto events =
      Decode(decoder, "\x1b[<0;0;0M\x1b[<0;0;0m\x1b[<0;356;253M\x1b[<0;356;253m\x1b[<0;-1;-1Mz");
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].Kind, TInputKind::MouseDown);
  EXPECT_EQ(events[0].Pixel, (TTermPixel{0, 0}));
  EXPECT_EQ(events[0].Cell, (TCellPoint{0, 0}));
  EXPECT_EQ(events[1].Kind, TInputKind::MouseUp);
  EXPECT_EQ(events[2].Pixel, (TTermPixel{356, 253}));
  EXPECT_EQ(events[4].Kind, TInputKind::Key) << "the border's report is dropped whole";
  EXPECT_EQ(events[4].KeyCode & 0xFF, 'z');
  decoder.SetPixelMouse(false);
  const auto cells = Decode(decoder, "\x1b[<0;11;6M");
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0].Cell, (TCellPoint{10, 5}));
  EXPECT_FALSE(cells[0].Pixel.has_value());
}

TEST(DecoderMouse, PressDragReleaseTracksHeldButtons) {
  TInputDecoder decoder;
  const auto events = Decode(decoder, "\x1b[<0;5;5M\x1b[<2;5;5M\x1b[<32;6;5M\x1b[<0;6;5m"
                                      "\x1b[<34;7;5M\x1b[<2;7;5m");
  ASSERT_EQ(events.size(), 6u);
  EXPECT_EQ(events[1].Buttons, MouseButtonLeft | MouseButtonRight);
  EXPECT_EQ(events[2].Buttons, MouseButtonLeft | MouseButtonRight);
  EXPECT_EQ(events[3].Kind, TInputKind::MouseUp);
  EXPECT_EQ(events[3].Buttons, MouseButtonRight);  // still held
  EXPECT_EQ(events[4].Buttons, MouseButtonRight);
  EXPECT_EQ(events[5].Kind, TInputKind::MouseUp);
  EXPECT_EQ(events[5].Buttons, 0);
  EXPECT_EQ(events[5].Cell.X, 6);
  // Each report names the one button it is about: pressed, dragged with,
  // released.
  const std::vector<uint8_t> named = {MouseButtonLeft, MouseButtonRight, MouseButtonLeft,
                                      MouseButtonLeft, MouseButtonRight, MouseButtonRight};
  for (size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i].Button, named[i]) << i;
}

TEST(DecoderMouse, ReleaseOfAButtonNotHeldIsDropped) {
  TInputDecoder decoder;
  EXPECT_TRUE(Decode(decoder, "\x1b[<0;3;4m\x1b[<2;3;4m").empty());
  // The left release in the middle has no press of its own and gives nothing, nor does it disturb
  // the held right button, whose release still arrives.
  const auto events = Decode(decoder, "\x1b[<2;3;4M\x1b[<0;3;4m\x1b[<2;3;4m");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].Kind, TInputKind::MouseUp);
  EXPECT_EQ(events[1].Buttons, 0);
  EXPECT_EQ(events[1].Cell.X, 2);
}

TEST(DecoderMouse, OldEncodingReleaseReleasesEveryHeldButton) {
  TInputDecoder decoder;
  // The first byte after M is 32 plus the code: '"' is 2 (right), a space is 0 (left), and '#' is
  // 3, a release that does not say which button. The last press must show the left button alone,
  // which proves that the release cleared both.
  const auto events = Decode(decoder, "\x1b[M\"!!\x1b[M !!\x1b[M#!!\x1b[M !!");
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[1].Buttons, MouseButtonLeft | MouseButtonRight);
  EXPECT_EQ(events[2].Kind, TInputKind::MouseUp);
  EXPECT_EQ(events[2].Buttons, 0);
  EXPECT_EQ(events[3].Buttons, MouseButtonLeft);
}

TEST(DecoderMouse, SidewaysWheelAndExtraButtonsAreDropped) {
  TInputDecoder decoder;
  EXPECT_TRUE(Decode(decoder, "\x1b[<66;1;1M\x1b[<67;1;1M\x1b[<128;1;1M").empty());
}

TEST(DecoderPaste, BracketedPasteIsOneEventInCodePage437) {
  TInputDecoder decoder;
  // Box drawing, an e acute, a tab and CR LF stay; the euro sign, an emoji
  // and stray control bytes have no glyph and go.
  const auto events = Decode(decoder,
                             "\x1b[200~\xe2\x94\x9c\xe2\x94\x80 caf\xc3\xa9\t1\r\n"
                             "\xe2\x82\xac\xf0\x9f\x98\x80\x07\x1b" "x\x1b[201~q");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].Kind, TInputKind::Paste);
  // Three-byte box characters become the single bytes C3 and C4, and the two-byte e acute becomes
  // 82. The Esc before x is dropped without taking the x along.
  EXPECT_EQ(events[0].Text, "\xc3\xc4 caf\x82\t1\r\nx");
  // The q after the end marker is a key again, with the character 0x71 in the low byte.
  EXPECT_EQ(events[1].KeyCode, 0x1071);
}

TEST(DecoderPaste, KeySequencesInsidePasteAreText) {
  TInputDecoder decoder;
  // The text ends in a broken-off end marker directly before the real one. Its bytes come back as
  // text, less the Esc: "[A[20".
  const auto events = Decode(decoder, "\x1b[200~\x1b[A\x1b[20\x1b[201~");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Text, "[A[20");
}

// A paste that stalls gives its text so far; what comes after the stall is
// pasted text too (a line end never presses a button).
TEST(DecoderPaste, StalledPasteIsDeliveredAndItsRestIsStillText) {
  TInputDecoder decoder;
  EXPECT_TRUE(Decode(decoder, "\x1b[200~ab").empty());
  EXPECT_EQ(decoder.PendingTimeoutMs(), TInputDecoder::PasteTimeoutMs);
  // Delivers the text so far but leaves the decoder inside the paste, now with the longer timeout.
  decoder.Flush();
  auto first = decoder.Next();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Kind, TInputKind::Paste);
  EXPECT_EQ(first->Text, "ab");
  EXPECT_EQ(decoder.PendingTimeoutMs(), TInputDecoder::PasteGiveUpMs);
  const auto rest = Decode(decoder, "c\r\x1b[201~");
  ASSERT_EQ(rest.size(), 1u);
  EXPECT_EQ(rest[0].Kind, TInputKind::Paste);
  EXPECT_EQ(rest[0].Text, "c\r");
  EXPECT_FALSE(decoder.HasPending());
}

// A paste whose end never comes ends after the longer silence that follows
// its stall; keys are keys again.
TEST(DecoderPaste, PasteWithoutEndEndsAfterTheSilenceThatFollowsItsStall) {
  TInputDecoder decoder;
  // The last four bytes could still grow into the end marker, so the first Flush holds them back
  // and gives only "abc". The second gives up on the marker and releases them without the Esc.
  EXPECT_TRUE(Decode(decoder, "\x1b[200~abc\x1b[20").empty());
  decoder.Flush();
  auto first = decoder.Next();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Text, "abc");
  EXPECT_TRUE(decoder.HasPending());
  decoder.Flush();
  auto last = decoder.Next();
  ASSERT_TRUE(last);
  EXPECT_EQ(last->Kind, TInputKind::Paste);
  EXPECT_EQ(last->Text, "[20");
  EXPECT_FALSE(decoder.HasPending());
  EXPECT_EQ(Decode(decoder, "\x1b[B")[0].KeyCode, kbDown);
}

TEST(DecoderPaste, EmptyPasteIsAnEmptyEvent) {
  TInputDecoder decoder;
  const auto events = Decode(decoder, "\x1b[200~\x1b[201~");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Kind, TInputKind::Paste);
  EXPECT_TRUE(events[0].Text.empty());
}

TEST(DecoderPaste, HugePasteComesInPiecesWithNothingLost) {
  TInputDecoder decoder;
  const std::string body(200000, 'z');
  const auto events = Decode(decoder, "\x1b[200~" + body + "\x1b[201~");
  // At least two events are required, so the decoder must hand over a long paste before its end
  // arrives. Joining the pieces in order shows that none is lost, doubled or swapped.
  ASSERT_GE(events.size(), 2u);
  std::string joined;
  for (const auto& event : events) {
    EXPECT_EQ(event.Kind, TInputKind::Paste);
    joined += event.Text;
  }
  EXPECT_EQ(joined, body);
}

}  // namespace
