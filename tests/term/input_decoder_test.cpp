#include "term/input_decoder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <vector>

#include "decode_bytes.h"
#include "term/keys.h"
#include "test_support/test_names.h"

namespace {

struct TKeyRow {
  const char* Bytes;
  uint16_t KeyCode;
  uint8_t Shift;
};

constexpr uint8_t S = ShiftLeft, C = ShiftCtrl, A = ShiftAlt;

// One row per sequence: what terminals send, and the PC key it stands for.
const TKeyRow KeyRows[] = {
    // Plain characters and control bytes.
    {"a", 0x1E61, 0}, {"A", 0x1E41, 0}, {"1", 0x0231, 0}, {" ", kbSpace, 0}, {"~", 0x297E, 0},
    {"\r", kbEnter, 0}, {"\t", kbTab, 0}, {"\x7f", kbBack, 0}, {"\x08", kbBack, 0},
    {"\n", kbCtrlEnter, C}, {"\x01", kbCtrlA, C}, {"\x03", kbCtrlC, C}, {"\x1a", kbCtrlZ, C},
    {"\x1d", 0x1B1D, C},
    // Function keys: xterm SS3, VT220 / rxvt numbers, the Linux console.
    {"\x1bOP", kbF1, 0}, {"\x1bOQ", kbF2, 0}, {"\x1bOR", kbF3, 0}, {"\x1bOS", kbF4, 0},
    {"\x1b[11~", kbF1, 0}, {"\x1b[12~", kbF2, 0}, {"\x1b[13~", kbF3, 0}, {"\x1b[14~", kbF4, 0},
    {"\x1b[[A", kbF1, 0}, {"\x1b[[B", kbF2, 0}, {"\x1b[[C", kbF3, 0}, {"\x1b[[D", kbF4, 0},
    {"\x1b[[E", kbF5, 0}, {"\x1b[15~", kbF5, 0}, {"\x1b[17~", kbF6, 0}, {"\x1b[18~", kbF7, 0},
    {"\x1b[19~", kbF8, 0}, {"\x1b[20~", kbF9, 0}, {"\x1b[21~", kbF10, 0},
    {"\x1b[23~", kbF11, 0}, {"\x1b[24~", kbF12, 0}, {"\x1b[P", kbF1, 0}, {"\x1b[S", kbF4, 0},
    // Modified function keys.
    {"\x1b[17;2~", kbShiftF6, S}, {"\x1b[15;5~", kbCtrlF5, C}, {"\x1b[1;3R", kbAltF3, A},
    {"\x1b[1;5P", kbCtrlF1, C}, {"\x1b[1;2Q", kbShiftF2, S}, {"\x1b[21;3~", kbAltF10, A},
    {"\x1bO2P", kbShiftF1, S}, {"\x1b[29~", kbShiftF6, S}, {"\x1b[25~", kbShiftF3, S},
    {"\x1b[34~", kbShiftF10, S}, {"\x1b[15^", kbCtrlF5, C}, {"\x1b[17^", kbCtrlF6, C},
    {"\x1b[29^", kbCtrlF6, C | S},
    // Cursor and editing keys.
    {"\x1b[A", kbUp, 0}, {"\x1b[B", kbDown, 0}, {"\x1b[C", kbRight, 0}, {"\x1b[D", kbLeft, 0},
    {"\x1bOA", kbUp, 0}, {"\x1bOB", kbDown, 0}, {"\x1bOC", kbRight, 0}, {"\x1bOD", kbLeft, 0},
    {"\x1b[H", kbHome, 0}, {"\x1b[F", kbEnd, 0}, {"\x1bOH", kbHome, 0}, {"\x1bOF", kbEnd, 0},
    {"\x1b[1~", kbHome, 0}, {"\x1b[4~", kbEnd, 0}, {"\x1b[7~", kbHome, 0}, {"\x1b[8~", kbEnd, 0},
    {"\x1b[2~", kbIns, 0}, {"\x1b[3~", kbDel, 0}, {"\x1b[5~", kbPgUp, 0}, {"\x1b[6~", kbPgDn, 0},
    {"\x1b[Z", kbShiftTab, S}, {"\x1bOM", kbEnter, 0},
    // Modified cursor keys: xterm parameters, rxvt forms.
    {"\x1b[1;5C", kbCtrlRight, C}, {"\x1b[1;5D", kbCtrlLeft, C}, {"\x1b[1;5H", kbCtrlHome, C},
    {"\x1b[1;5F", kbCtrlEnd, C}, {"\x1b[5;5~", kbCtrlPgUp, C}, {"\x1b[6;5~", kbCtrlPgDn, C},
    {"\x1b[3;5~", kbCtrlDel, C}, {"\x1b[2;2~", kbShiftIns, S}, {"\x1b[1;2A", kbUp, S},
    {"\x1b[1;3A", kbAltUp, A}, {"\x1b[1;6C", kbCtrlRight, C | S}, {"\x1b[1;7D", kbCtrlLeft, C | A},
    {"\x1bOc", kbCtrlRight, C}, {"\x1bOd", kbCtrlLeft, C}, {"\x1b[a", kbUp, S},
    {"\x1b[7^", kbCtrlHome, C}, {"\x1b[8^", kbCtrlEnd, C}, {"\x1b[2^", kbCtrlIns, C},
    {"\x1b[3$", kbShiftDel, S}, {"\x1b\x1b[A", kbAltUp, A}, {"\x1b\x1bOP", kbAltF1, A},
    // Alt as an Esc prefix.
    {"\x1bx", kbAltX, A}, {"\x1bX", kbAltX, A}, {"\x1b" "a", kbAltA, A}, {"\x1bz", kbAltZ, A},
    {"\x1b" "1", kbAlt1, A}, {"\x1b" "0", kbAlt0, A}, {"\x1b-", kbAltMinus, A},
    // With Shift on the digit row, Alt gives the digit's code, never an editing key's.
    {"\x1b!", kbAlt1, A}, {"\x1b$", kbAlt4, A}, {"\x1b^", kbAlt6, A}, {"\x1b)", kbAlt0, A},
    {"\x1b+", kbAltEqual, A},
    {"\x1b\r", kbAltEnter, A}, {"\x1b\x7f", kbAltBack, A}, {"\x1b\x18", kbAltX, A | C},
    // The kitty keyboard protocol, lock bits (64, 128) ignored.
    {"\x1b[27u", kbEsc, 0}, {"\x1b[120;3u", kbAltX, A}, {"\x1b[120;131u", kbAltX, A},
    {"\x1b[120;67u", kbAltX, A}, {"\x1b[120;195u", kbAltX, A}, {"\x1b[13u", kbEnter, 0},
    {"\x1b[13;5u", kbCtrlEnter, C}, {"\x1b[9;2u", kbShiftTab, S}, {"\x1b[127u", kbBack, 0},
    {"\x1b[97;5u", kbCtrlA, C}, {"\x1b[105;5u", kbCtrlI, C}, {"\x1b[102;3:1u", kbAltF, A},
    {"\x1b[27;129u", kbEsc, 0}, {"\x1b[1;129C", kbRight, 0}, {"\x1b[120;7u", kbAltX, A | C},
    // Its keypad codes: movement keys as the usual ones, digits typed (Num Lock 128).
    {"\x1b[57419u", kbUp, 0}, {"\x1b[57426u", kbDel, 0}, {"\x1b[57423;5u", kbCtrlHome, C},
    {"\x1b[57421u", kbPgUp, 0}, {"\x1b[57400;129u", 0x0231, 0}, {"\x1b[57414u", kbEnter, 0},
    // xterm's modifyOtherKeys.
    {"\x1b[27;5;105~", kbCtrlI, C},
    // UTF-8 text in code page 437.
    {"\xc3\xa9", 0x0082, 0}, {"\xe2\x96\x91", 0x00B0, 0}, {"\xe2\x94\x80", 0x00C4, 0},
    {"\xc3\x9f", 0x00E1, 0},
};

class DecoderKeyTable : public testing::TestWithParam<TKeyRow> {};

TEST_P(DecoderKeyTable, SequenceGivesKeyCodeAndShiftState) {
  const TKeyRow& row = GetParam();
  TInputDecoder decoder;
  const auto events = Decode(decoder, row.Bytes);
  ASSERT_EQ(events.size(), 1u) << testing::PrintToString(std::string(row.Bytes));
  EXPECT_EQ(events[0].Kind, TInputKind::Key);
  EXPECT_EQ(events[0].KeyCode, row.KeyCode) << std::hex << events[0].KeyCode;
  EXPECT_EQ(events[0].ShiftState, row.Shift);
  EXPECT_FALSE(decoder.HasPending());
}

INSTANTIATE_TEST_SUITE_P(Sequences, DecoderKeyTable, testing::ValuesIn(KeyRows),
                         [](const auto& testCase) { return BytesName(testCase.param.Bytes); });

TEST(InputDecoder, LoneEscWaitsForTheTimeoutThenIsEsc) {
  TInputDecoder decoder;
  EXPECT_TRUE(Decode(decoder, "\x1b").empty());
  EXPECT_TRUE(decoder.HasPending());
  EXPECT_EQ(decoder.PendingTimeoutMs(), TInputDecoder::EscTimeoutMs);
  decoder.Flush();
  auto esc = decoder.Next();
  ASSERT_TRUE(esc);
  EXPECT_EQ(esc->KeyCode, kbEsc);
  EXPECT_EQ(esc->ShiftState, 0);
  // After the timeout a letter is a letter again, not Alt+letter.
  const auto x = Decode(decoder, "x");
  ASSERT_EQ(x.size(), 1u);
  EXPECT_EQ(x[0].KeyCode, 0x2D78);
}

TEST(InputDecoder, TwoEscPressesBeforeTheTimeoutAreTwoEscKeys) {
  TInputDecoder decoder;
  Decode(decoder, "\x1b\x1b");
  decoder.Flush();
  EXPECT_EQ(decoder.Next()->KeyCode, kbEsc);
  EXPECT_EQ(decoder.Next()->KeyCode, kbEsc);
  EXPECT_FALSE(decoder.Next());
}

TEST(InputDecoder, EscBracketOrOCutShortAreAltKeys) {
  TInputDecoder decoder;
  Decode(decoder, "\x1bO");
  decoder.Flush();
  EXPECT_EQ(decoder.Next()->KeyCode, kbAltO);
  Decode(decoder, "\x1b[");
  decoder.Flush();
  EXPECT_EQ(decoder.Next()->KeyCode, 0x1A00);  // Alt+[
}

// Esc _ also opens the string of a kitty graphics reply (Esc _ G), so Alt+_
// waits for the next byte or the timeout like a lone Esc.
TEST(InputDecoder, AltUnderscoreComesAtTheTimeoutOrWithTheNextKey) {
  TInputDecoder decoder;
  EXPECT_TRUE(Decode(decoder, "\x1b_").empty());
  decoder.Flush();
  EXPECT_EQ(decoder.Next()->KeyCode, kbAltMinus);
  EXPECT_FALSE(decoder.HasPending());
  const auto events = Decode(decoder, "\x1b_x");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].KeyCode, kbAltMinus);
  EXPECT_EQ(events[0].ShiftState, ShiftAlt);
  EXPECT_EQ(events[1].KeyCode, 0x2D78);
}

TEST(InputDecoder, AccentedLettersAreText) {
  const auto events = Decode("\xc3\xb8\xc3\xa4");  // "ø" has no CP437 glyph, "ä" is 0x84
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].KeyCode, 0x0084);
}

TEST(InputDecoder, CharactersWithoutGlyphAndBrokenUtf8AreDropped) {
  // Euro sign, an emoji, a stray continuation byte, an overlong slash, a cut sequence.
  const auto events = Decode("\xe2\x82\xac\xf0\x9f\x98\x80\x80\xc0\xaf\xe2\x96z");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].KeyCode, 0x2C7A);
}

TEST(InputDecoder, TerminalRepliesAreRecordedNotTyped) {
  TInputDecoder decoder;
  EXPECT_TRUE(Decode(decoder, "\x1b[?1u\x1b[?62;22c").empty());
  EXPECT_EQ(decoder.Replies().KittyKeyboardFlags, 1);
  EXPECT_TRUE(decoder.Replies().DeviceAttributes);
  EXPECT_EQ(decoder.Replies().DeviceAttributeParams, "?62;22");
}

TEST(InputDecoder, UnknownAndMalformedSequencesLeaveNoCharacters) {
  TInputDecoder decoder;
  const auto events = Decode(decoder,
                             "\x1b[?2026;2$y"  // mode report
                             "\x1b[>1;95;0c"   // secondary device attributes
                             "\x1b[I\x1b[O"    // focus in, out
                             "\x1b[1;2;3;4q"   // unknown final
                             "\x1b[99~"        // unknown number
                             "\x1b[<0;5M"      // mouse without a row
                             "\x1b[120;3:3u"   // a key release
                             "\x1b[1;1:3A\x1b[15;5:3~\x1b[1;1:3P\x1b[1;5:3D"  // releases, other forms
                             "\x1b[[Z"         // not a console function key
                             "\x1b[57441u");   // a modifier key alone
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(decoder.HasPending());
}

TEST(InputDecoder, OverlongSequenceIsDroppedWhole) {
  const std::string longSequence = "\x1b[" + std::string(500, '1') + ";5Ab";
  const auto events = Decode(longSequence);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].KeyCode, 0x3062);
}

TEST(InputDecoder, ControlByteInsideSequenceEndsItAndCounts) {
  const auto events = Decode("\x1b[1;\r\x1b[1\x1b[B");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].KeyCode, kbEnter);
  EXPECT_EQ(events[1].KeyCode, kbDown);
}

TEST(InputDecoder, RandomBytesNeverStickTheDecoder) {
  std::mt19937 random(1234);
  TInputDecoder decoder;
  for (int round = 0; round < 200; ++round) {
    std::string noise(500, '\0');
    for (char& c : noise) c = static_cast<char>(random() & 0xFF);
    Decode(decoder, noise);
    decoder.Flush();
    while (decoder.Next()) {
    }
    const auto events = Decode(decoder, "\x1b[A");
    ASSERT_EQ(events.size(), 1u) << round;
    EXPECT_EQ(events[0].KeyCode, kbUp);
  }
}

}  // namespace

namespace {

// The Alt codes menus and hot keys name, and back: the same table the
// decoder types them from.
TEST(AltKeys, LettersAndDigitsHaveTheirPcCodesBothWays) {
  struct TAltRow {
    uint8_t Char;
    TKeyCode Code;
  };
  const TAltRow rows[] = {{'A', kbAltA}, {'F', kbAltF}, {'Q', kbAltQ}, {'X', kbAltX},
                          {'Z', kbAltZ}, {'M', kbAltM}, {'1', kbAlt1}, {'9', kbAlt9},
                          {'0', kbAlt0}};
  for (const TAltRow& row : rows) {
    const auto typed = static_cast<uint8_t>(std::tolower(row.Char));
    EXPECT_EQ(AltKeyCode(row.Char), row.Code) << row.Char;
    EXPECT_EQ(AltKeyCode(typed), row.Code) << row.Char;
    EXPECT_EQ(AltKeyChar(row.Code), row.Char) << row.Char;
    EXPECT_EQ(Decode(std::string(1, '\x1b') + static_cast<char>(typed)).at(0).KeyCode, row.Code)
        << row.Char;
  }
  for (uint8_t other : {'-', ' ', '\x82', '~'}) EXPECT_EQ(AltKeyCode(other), kbNoKey) << other;
  for (TKeyCode other : {kbNoKey, kbF1, kbAltF1, kbCtrlA, kbAltMinus, TKeyCode{0x1E61}})
    EXPECT_EQ(AltKeyChar(other), 0) << other;
}

}  // namespace
