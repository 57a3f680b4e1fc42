// The answers a graphics presenter asks for (kitty graphics, cell and text
// area sizes, the largest sixel image) are recorded as replies and never become keys, whatever
// bytes they hold.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "term/input_decoder.h"
#include "term/keys.h"

namespace {

std::vector<TInputEvent> Decode(TInputDecoder& decoder, std::string_view bytes) {
  decoder.Feed(bytes);
  std::vector<TInputEvent> events;
  while (auto event = decoder.Next()) events.push_back(*event);
  return events;
}

TEST(GraphicsReplies, KittyGraphicsAnswerAndWindowReportsAreRecorded) {
  TInputDecoder decoder;
  const auto events = Decode(decoder,
                             "\x1b_Gi=31;OK\x1b\\"  // kitty graphics
                             "\x1b[6;19;8t"         // cell: 19 high, 8 wide
                             "\x1b[4;520;720t"      // text area in pixels
                             "\x1b[8;40;120t"       // text area in cells
                             "\x1b[?2;0;1000;910S"  // the largest sixel image
                             "\x1b[?62;4c");
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(decoder.HasPending());
  const TTerminalReplies& replies = decoder.Replies();
  EXPECT_EQ(replies.KittyGraphics, "i=31;OK");
  EXPECT_EQ(replies.CellPixels, (TPixelExtent{8, 19}));
  EXPECT_EQ(replies.TextAreaPixels, (TPixelExtent{720, 520}));
  EXPECT_EQ(replies.TextAreaCells, (TTermSize{120, 40}));
  EXPECT_EQ(replies.LargestGraphic, (TPixelExtent{1000, 910}));
  EXPECT_TRUE(replies.DeviceAttributes);
}

// Item 1 is the number of colour registers; status 3 is a failure.
TEST(GraphicsReplies, OnlyASuccessfulGraphicsGeometryIsTheLargestImage) {
  TInputDecoder decoder;
  EXPECT_TRUE(Decode(decoder, "\x1b[?1;0;1024S\x1b[?2;3;0S\x1b[?2;0;0;910S").empty());
  EXPECT_FALSE(decoder.Replies().LargestGraphic);
}

TEST(GraphicsReplies, ReportsWithoutASizeAreIgnored) {
  TInputDecoder decoder;
  EXPECT_TRUE(Decode(decoder, "\x1b[6;0;8t\x1b[4t\x1b[8;;5t\x1b[6;-1;2t").empty());
  EXPECT_FALSE(decoder.Replies().CellPixels);
  EXPECT_FALSE(decoder.Replies().TextAreaPixels);
  EXPECT_FALSE(decoder.Replies().TextAreaCells);
}

// A reply far longer than anything kept is still read to its end: none of
// it is typed, and what follows it is a key again.
TEST(GraphicsReplies, LongGraphicsAnswerIsConsumedWholeAndCut) {
  TInputDecoder decoder;
  const std::string text = "i=31;" + std::string(100000, 'E');
  const auto events = Decode(decoder, "\x1b_G" + text + "\x1b\\x");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].KeyCode, 0x2D78);
  ASSERT_TRUE(decoder.Replies().KittyGraphics);
  EXPECT_LT(decoder.Replies().KittyGraphics->size(), 1000u);
  EXPECT_EQ(decoder.Replies().KittyGraphics->substr(0, 6), "i=31;E");
}

TEST(GraphicsReplies, AnswerCutShortByASequenceLeavesThatSequence) {
  TInputDecoder decoder;
  const auto events = Decode(decoder, "\x1b_Gi=31;O\x1b[A");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].KeyCode, kbUp);
  EXPECT_FALSE(decoder.Replies().KittyGraphics);
}

TEST(GraphicsReplies, AnswerThatNeverEndsIsDroppedAtTheTimeout) {
  TInputDecoder decoder;
  EXPECT_TRUE(Decode(decoder, "\x1b_Gi=31;OK and more").empty());
  EXPECT_TRUE(decoder.HasPending());
  EXPECT_EQ(decoder.PendingTimeoutMs(), TInputDecoder::EscTimeoutMs);
  decoder.Flush();
  EXPECT_FALSE(decoder.Next());
  EXPECT_FALSE(decoder.HasPending());
  const auto events = Decode(decoder, "y");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].KeyCode, 0x1579);
}

// Whatever a terminal puts inside these replies (any byte but the Esc that
// would end them), nothing is typed and the decoder is ready for keys.
TEST(GraphicsReplies, AnyBytesInsideRepliesTypeNothing) {
  std::mt19937 random(31);
  for (int round = 0; round < 300; ++round) {
    std::string payload(random() % 200, '\0');
    for (char& c : payload) {
      c = static_cast<char>(random() & 0xFF);
      if (c == '\x1b') c = 'x';
    }
    std::string digits;
    for (int i = 0; i < 3; ++i) digits += std::to_string(random() % 100000) + ";";
    TInputDecoder decoder;
    EXPECT_TRUE(Decode(decoder, "\x1b_G" + payload + "\x1b\\").empty()) << round;
    EXPECT_TRUE(Decode(decoder, "\x1b[" + digits + "t").empty()) << round;
    EXPECT_FALSE(decoder.HasPending()) << round;
    const auto events = Decode(decoder, "\x1b[B");
    ASSERT_EQ(events.size(), 1u) << round;
    EXPECT_EQ(events[0].KeyCode, kbDown);
  }
}

}  // namespace
