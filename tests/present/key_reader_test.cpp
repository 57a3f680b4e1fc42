// ReadKey over the terminal's decoder: characters, 0 and a scan code for
// extended keys, nothing for mouse and paste.
#include "present/key_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "term/memory_terminal.h"

namespace {

// The reader holds a reference to terminal, so the terminal must outlive it. Resize and redraw
// events reach the second callback, which notes their kinds in order, or ignores them while
// screenEvents is null.
TKeyReader ReaderOf(TMemoryTerminal& terminal, std::vector<TInputKind>* screenEvents = nullptr) {
  return TKeyReader([&terminal](int timeoutMs) { return terminal.ReadInput(timeoutMs); },
                    [screenEvents](const TInputEvent& event) {
                      if (screenEvents) screenEvents->push_back(event.Kind);
                    });
}

struct TKeyCase {
  const char* Name;
  const char* Bytes;              // what the terminal sends
  // Its length is also the number of ReadKey calls the test makes: 1 for a letter, 2 for an
  // extended key, 3 for x followed by Down.
  std::vector<uint8_t> Expected;  // what ReadKey gives
};

void PrintTo(const TKeyCase& c, std::ostream* os) { *os << c.Name; }

class ReadKeyTable : public testing::TestWithParam<TKeyCase> {};

TEST_P(ReadKeyTable, GivesTheseBytes) {
  TMemoryTerminal terminal;
  terminal.FeedBytes(GetParam().Bytes);
  TKeyReader reader = ReaderOf(terminal);
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < GetParam().Expected.size(); ++i) bytes.push_back(reader.ReadKey());
  EXPECT_EQ(bytes, GetParam().Expected);
  // Catches surplus bytes: a scan code sent after a key that should give one byte would still be
  // waiting here.
  EXPECT_FALSE(reader.KeyPressed());
}

// In the key sequences the number after the semicolon is one more than the sum of the modifiers
// (Shift 1, Alt 2, Ctrl 4): 1;5D is Ctrl with Left, 112;3u is Alt with p. A \x escape swallows all
// hex digits that follow it, so an Alt case for a letter from a to f needs its literal split in
// two. Names become part of the test names, so they must be unique and without spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Keys, ReadKeyTable,
    testing::Values(
        TKeyCase{"Letter", "c", {'c'}},
        TKeyCase{"CapitalLetter", "S", {'S'}},
        TKeyCase{"Digit", "7", {'7'}},
        TKeyCase{"Space", " ", {' '}},
        TKeyCase{"Enter", "\r", {13}},
        TKeyCase{"Esc", "\x1b[27u", {27}},
        TKeyCase{"Backspace", "\x7f", {8}},
        TKeyCase{"Tab", "\t", {9}},
        TKeyCase{"Up", "\x1b[A", {0, 0x48}},
        TKeyCase{"Down", "\x1b[B", {0, 0x50}},
        TKeyCase{"Left", "\x1bOD", {0, 0x4B}},
        TKeyCase{"Right", "\x1b[C", {0, 0x4D}},
        TKeyCase{"PgUp", "\x1b[5~", {0, 0x49}},
        TKeyCase{"PgDn", "\x1b[6~", {0, 0x51}},
        TKeyCase{"Home", "\x1b[H", {0, 0x47}},
        TKeyCase{"End", "\x1b[F", {0, 0x4F}},
        TKeyCase{"Ins", "\x1b[2~", {0, 0x52}},
        TKeyCase{"Del", "\x1b[3~", {0, 0x53}},
        TKeyCase{"CtrlLeft", "\x1b[1;5D", {0, 0x73}},
        TKeyCase{"CtrlRight", "\x1b[1;5C", {0, 0x74}},
        TKeyCase{"CtrlHome", "\x1b[1;5H", {0, 0x77}},
        TKeyCase{"ShiftTab", "\x1b[Z", {0, 0x0F}},
        TKeyCase{"ShiftUpIsUp", "\x1b[1;2A", {0, 0x48}},
        TKeyCase{"AltU", "\x1bu", {0, 0x16}},
        TKeyCase{"AltG", "\x1bg", {0, 0x22}},
        TKeyCase{"AltT", "\x1bT", {0, 0x14}},
        TKeyCase{"AltPInKitty", "\x1b[112;3u", {0, 0x19}},
        TKeyCase{"F1", "\x1bOP", {0, 0x3B}},
        TKeyCase{"TwoKeysInTurn", "x\x1b[B", {'x', 0, 0x50}},
        TKeyCase{"MouseAndPasteAreDropped",
                 "\x1b[<0;5;5M\x1b[<0;5;5m\x1b[<64;3;3M\x1b[200~12\x1b[201~q", {'q'}}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST(KeyReader, KeyPressedNeverWaitsAndKeepsTheKey) {
  TMemoryTerminal terminal;
  TKeyReader reader = ReaderOf(terminal);
  EXPECT_FALSE(reader.KeyPressed());
  terminal.FeedBytes("\x1b[<0;1;1M");  // a click is no key
  EXPECT_FALSE(reader.KeyPressed());
  terminal.FeedBytes("\x1b[D");
  EXPECT_TRUE(reader.KeyPressed());
  // Asked twice, since the first call has to take the event from the terminal to know it is a key,
  // and must keep it for ReadKey.
  EXPECT_TRUE(reader.KeyPressed());
  EXPECT_EQ(reader.ReadKey(), 0);
  EXPECT_TRUE(reader.KeyPressed()) << "the scan code is still to come";
  EXPECT_EQ(reader.ReadKey(), 0x4B);
  EXPECT_FALSE(reader.KeyPressed());
}

TEST(KeyReader, WithoutInputReadKeyGivesEsc) {
  TMemoryTerminal terminal;
  TKeyReader reader = ReaderOf(terminal);
  EXPECT_EQ(reader.ReadKey(), 27);
}

TEST(KeyReader, ResizeAndRedrawGoToTheScreenNotTheKeys) {
  TMemoryTerminal terminal;
  std::vector<TInputKind> screen;
  TKeyReader reader = ReaderOf(terminal, &screen);
  // Both screen events are queued before the letter, so the one ReadKey call below has to pass
  // them on, in this order, before it can return z.
  terminal.Resize({100, 30});
  TInputEvent redraw;
  redraw.Kind = TInputKind::Redraw;
  terminal.PushEvent(redraw);
  terminal.FeedBytes("z");
  EXPECT_EQ(reader.ReadKey(), 'z');
  EXPECT_EQ(screen, (std::vector<TInputKind>{TInputKind::Resize, TInputKind::Redraw}));
}

// Whatever the terminal answers late, replies never reach ReadKey.
TEST(KeyReader, TerminalRepliesAreNeverKeys) {
  TMemoryTerminal terminal;
  terminal.FeedBytes("\x1b_Gi=31;OK\x1b\\\x1b[6;16;8t\x1b[4;400;640t\x1b[8;25;80t\x1b[?62;4c");
  TKeyReader reader = ReaderOf(terminal);
  EXPECT_FALSE(reader.KeyPressed());
  // 27 is the answer for no input, not the escape byte that opens each reply: KeyPressed has just
  // found nothing waiting.
  EXPECT_EQ(reader.ReadKey(), 27);
}

}  // namespace
