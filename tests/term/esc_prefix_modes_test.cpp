#include "term/esc_prefix_modes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "term/keys.h"
#include "test_support/test_names.h"

namespace {

// What a terminal answers to the start-up queries, and what it sends for
// Alt+o before and after it was asked for Esc prefixes; read off the real
// terminals (the Linux console from its keyboard driver's defaults).
struct TTerminalCase {
  const char* Name;
  const char* Replies;
  const char* AltOUnasked;
  const char* AltOAsked;  // what Alt+o sends once the requests were sent
  const char* ExpectedSetup;
  const char* ExpectedRestore;
};

void PrintTo(const TTerminalCase& terminal, std::ostream* os) { *os << terminal.Name; }

const TTerminalCase Terminals[] = {
    {"xterm", "\x1b[?1036;2$y\x1b[?1039;2$y\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c",
     "\xc3\xaf", "\x1bo", "\x1b[?1036h\x1b[?1039h", "\x1b[?1036l\x1b[?1039l"},
    {"mlterm", "\x1b[?1036;2$y\x1b[?1039;0$y\x1b[?63;1;2;3;4;6;7;15;18;22;29c", "\xc3\xaf",
     "\x1bo", "\x1b[?1036h", "\x1b[?1036l"},
    {"rxvt-unicode", "\x1b[?1036;0$y\x1b[?1039;0$y\x1b[?1;2c", "\x1bo", "\x1bo", "", ""},
    // Kitty's keyboard protocol is taken up by the same probe.
    {"kitty", "\x1b[?0u\x1b[?1036;0$y\x1b[?1039;0$y\x1b[?62;c", "\x1b[111;3u", "\x1b[111;3u", "",
     ""},
    {"VTE (GNOME Terminal)", "\x1b[?1036;1$y\x1b[?1039;4$y\x1b[?65;1;9c", "\x1bo", "\x1bo", "",
     ""},
    {"Konsole", "\x1b[?62;1;4c", "\x1bo", "\x1bo", "", ""},
    {"tmux", "\x1b[?1;2c", "\x1bo", "\x1bo", "", ""},
    {"screen", "\x1b[?1;2c", "\x1bo", "\x1bo", "", ""},
    {"Linux console", "\x1b[?6c", "\x1bo", "\x1bo", "", ""},
};

std::vector<TInputEvent> Decode(TInputDecoder& decoder, std::string_view bytes) {
  decoder.Feed(bytes);
  std::vector<TInputEvent> events;
  while (auto event = decoder.Next()) events.push_back(*event);
  return events;
}

class EscPrefixForTerminal : public testing::TestWithParam<TTerminalCase> {};

TEST_P(EscPrefixForTerminal, AskedOnlyWhereNeededAndAltOOpensTheMenu) {
  const TTerminalCase& terminal = GetParam();
  TInputDecoder decoder;
  EXPECT_TRUE(Decode(decoder, terminal.Replies).empty()) << "replies are never typed";
  const TEscPrefixRequests requests = EscPrefixRequests(decoder.Replies());
  EXPECT_EQ(requests.Setup, terminal.ExpectedSetup);
  EXPECT_EQ(requests.Restore, terminal.ExpectedRestore);

  const auto altO = Decode(decoder, requests.Setup.empty() ? terminal.AltOUnasked
                                                            : terminal.AltOAsked);
  ASSERT_EQ(altO.size(), 1u);
  EXPECT_EQ(altO[0].KeyCode, kbAltO);
  EXPECT_EQ(altO[0].ShiftState & ShiftAlt, ShiftAlt);

  // An accented letter typed is the letter, asked or not.
  const auto typed = Decode(decoder, "\xc3\xa9");
  ASSERT_EQ(typed.size(), 1u);
  EXPECT_EQ(typed[0].KeyCode & 0xFF, 0x82);  // "é" in code page 437
}

INSTANTIATE_TEST_SUITE_P(Terminals, EscPrefixForTerminal, testing::ValuesIn(Terminals), TPrintedName());

// Where the terminal could not be asked (no reply in time), what it sends
// for Alt+o is the letter "ï": typed text, never a command.
TEST(EscPrefix, UnaskedEightBitAltIsTheLetterTyped) {
  TInputDecoder decoder;
  const auto events = Decode(decoder, "\xc3\xaf");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].KeyCode & 0xFF, 0x8B);  // "ï" in code page 437
  EXPECT_EQ(events[0].ShiftState & ShiftAlt, 0);
}

TEST(EscPrefix, RepliesToOtherModesAndFloodsAreHarmless) {
  TInputDecoder decoder;
  std::string replies = "\x1b[?1036;2$y";
  for (int mode = 1; mode <= 1000; ++mode) replies += "\x1b[?" + std::to_string(mode) + ";2$y";
  EXPECT_TRUE(Decode(decoder, replies).empty());
  EXPECT_LE(decoder.Replies().PrivateModes.size(), 16u);
  EXPECT_EQ(EscPrefixRequests(decoder.Replies()).Setup, "\x1b[?1036h");
}

}  // namespace
