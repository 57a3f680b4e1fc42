#include "term/linux_terminal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <sys/wait.h>
#include <thread>

#include "frames.h"
#include "pty_pair.h"
#include "test_environment.h"
#include "term/keys.h"

namespace {

TLinuxTerminalOptions OnPty(const TPtyPair& pty, bool handlers = false, int probeMs = 0) {
  TLinuxTerminalOptions options;
  options.InputFd = pty.Slave;
  options.OutputFd = pty.Slave;
  options.InstallSignalHandlers = handlers;
  options.ProbeTimeoutMs = probeMs;
  options.ColourMode = TColourMode::Colour16;
  options.Charset = "UTF-8";
  return options;
}

TEST(LinuxTerminal, TakesTheTtyIntoRawModeAndGivesItBackAsItWas) {
  TPtyPair pty(100, 30);
  const termios before = pty.Modes();
  {
    auto terminal = TLinuxTerminal::Open(OnPty(pty));
    ASSERT_TRUE(terminal);
    const termios raw = pty.Modes();
    EXPECT_EQ(raw.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(raw.c_iflag & (ICRNL | IXON), 0u);
    EXPECT_EQ(raw.c_oflag & OPOST, 0u);
    EXPECT_EQ(terminal->Size(), (TTermSize{100, 30}));
    for (const char* mode : {"\x1b[?1049h", "\x1b[?25l", "\x1b[?1002h", "\x1b[?1006h",
                             "\x1b[?2004h"})
      EXPECT_TRUE(pty.WaitFor(mode)) << mode + 1;
    EXPECT_FALSE(TLinuxTerminal::Open(OnPty(pty))) << "a second terminal at the same time";
  }
  const size_t end = pty.Received.size();
  for (const char* mode : {"\x1b[?1049l", "\x1b[?1000l", "\x1b[?1002l", "\x1b[?1006l",
                           "\x1b[?2004l", "\x1b[?25h", "\x1b[0m", "\x1b[?1049l\x1b(B"})
    EXPECT_TRUE(pty.WaitFor(mode, end)) << mode + 1;
  EXPECT_TRUE(SameModes(pty.Modes(), before));
}

TEST(LinuxTerminal, EachChangedFrameIsOneWrite) {
  TPtyPair pty;
  auto terminal = TLinuxTerminal::Open(OnPty(pty));
  ASSERT_TRUE(terminal);
  TFrame frame = DesktopFrame();
  terminal->Present(frame.Cells, 0, 0, false);
  EXPECT_EQ(terminal->FrameWrites(), 1);
  EXPECT_TRUE(pty.WaitFor("REPORT.TXT"));
  terminal->Present(frame.Cells, 0, 0, false);
  EXPECT_EQ(terminal->FrameWrites(), 1);
  frame.At(3, 3).Char = 'Q';
  terminal->Present(frame.Cells, 0, 0, false);
  EXPECT_EQ(terminal->FrameWrites(), 2);
}

// Decided when the terminal opens, from the locale the environment names.
TEST(LinuxTerminal, FramesFollowTheLocalesCharacterSet) {
  for (const char* locale : {"C", "C.UTF-8"}) {
    const bool utf8 = std::string_view(locale) == "C.UTF-8";
    TEnvironment environment;
    environment.Set("LC_ALL", locale);
    TPtyPair pty;
    TLinuxTerminalOptions options = OnPty(pty);
    options.Charset.reset();
    auto terminal = TLinuxTerminal::Open(options);
    ASSERT_TRUE(terminal);
    terminal->Present(DesktopFrame().Cells, 0, 0, false);
    ASSERT_TRUE(pty.WaitFor("\x1b[?2026l")) << locale;
    EXPECT_EQ(pty.Received.find("\x1b(0") != std::string::npos, !utf8) << locale;
    EXPECT_EQ(pty.Received.find("\xe2\x95\x94") != std::string::npos, utf8) << locale;
    const bool highBytes = std::any_of(pty.Received.begin(), pty.Received.end(),
                                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    EXPECT_EQ(highBytes, utf8) << locale;
  }
}

TEST(LinuxTerminal, DecodesKeysAndTimesOutALoneEsc) {
  TPtyPair pty;
  auto terminal = TLinuxTerminal::Open(OnPty(pty));
  ASSERT_TRUE(terminal);
  pty.Send("\x1b[1;5C");
  auto key = terminal->ReadInput(5000);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->KeyCode, kbCtrlRight);
  pty.Send("\x1b");
  key = terminal->ReadInput(5000);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->KeyCode, kbEsc);
  EXPECT_FALSE(terminal->ReadInput(0));
}

TEST(LinuxTerminal, SuspendHandsTheTtyBackAndResumeTakesItAgain) {
  TPtyPair pty;
  const termios before = pty.Modes();
  auto terminal = TLinuxTerminal::Open(OnPty(pty));
  ASSERT_TRUE(terminal);
  terminal->Suspend();
  EXPECT_TRUE(SameModes(pty.Modes(), before));
  EXPECT_TRUE(pty.WaitFor("\x1b[?1049l"));
  const size_t mark = pty.Received.size();
  terminal->Resume();
  EXPECT_EQ(pty.Modes().c_lflag & ICANON, 0u);
  EXPECT_TRUE(pty.WaitFor("\x1b[?1049h", mark));
  terminal->Present(DesktopFrame().Cells, 0, 0, false);
  EXPECT_TRUE(pty.WaitFor("REPORT.TXT", mark));
}

TEST(LinuxTerminal, KittyKeyboardIsPushedWhenTheTerminalAnswersTheQuery) {
  TPtyPair pty;
  std::thread answer([&pty] {
    TPtyPair* p = &pty;
    if (p->WaitFor("\x1b[?u\x1b[c")) p->Send("a\x1b[?0u\x1b[?62;22c");
  });
  auto terminal = TLinuxTerminal::Open(OnPty(pty, false, 5000));
  answer.join();
  ASSERT_TRUE(terminal);
  EXPECT_TRUE(terminal->KittyKeyboard());
  EXPECT_TRUE(pty.WaitFor("\x1b[>1u"));
  auto typed = terminal->ReadInput(1000);  // typed while the query ran
  ASSERT_TRUE(typed);
  EXPECT_EQ(typed->KeyCode, 0x1E61);
  const size_t mark = pty.Received.size();
  terminal.reset();
  ASSERT_TRUE(pty.WaitFor("\x1b[?1049l", mark));
  const size_t pop = pty.Received.find("\x1b[<u", mark);
  EXPECT_LT(pop, pty.Received.find("\x1b[?1049l", mark)) << "pop before leaving the screen";
}

// Plain xterm would send Alt+x as "ø", a character a user may type: it is
// asked for Esc prefixes, its own settings saved and given back. A
// multiplexer started from xterm is not asked.
TEST(LinuxTerminal, PlainXtermIsAskedToSendAltAsAnEscPrefixAndGetsItsSettingsBack) {
  const std::string setup = "\x1b[?1036;1039s\x1b[?1036h\x1b[?1039h";
  const std::string restore = "\x1b[?1036;1039r";
  for (bool inTmux : {false, true}) {
    TEnvironment environment;
    environment.Set("XTERM_VERSION", "XTerm(379)");
    environment.Set("TERM", "xterm-256color");
    environment.Set("STY", nullptr);
    environment.Set("TMUX", inTmux ? "/tmp/tmux-0/default,1,0" : nullptr);
    TPtyPair pty;
    auto terminal = TLinuxTerminal::Open(OnPty(pty));
    ASSERT_TRUE(terminal);
    if (inTmux) {
      ASSERT_TRUE(pty.WaitFor("\x1b[?2004h"));
      EXPECT_EQ(pty.Received.find(setup), std::string::npos) << "in tmux";
    } else {
      EXPECT_TRUE(pty.WaitFor(setup)) << "in xterm";
    }
    const size_t mark = pty.Received.size();
    terminal.reset();
    ASSERT_TRUE(pty.WaitFor("\x1b[?1049l", mark));
    EXPECT_EQ(pty.Received.find(restore, mark) != std::string::npos, !inTmux) << inTmux;
  }
}

TEST(LinuxTerminal, NoKittyKeyboardWhenOnlyDeviceAttributesAnswer) {
  TPtyPair pty;
  std::thread answer([&pty] {
    TPtyPair* p = &pty;
    if (p->WaitFor("\x1b[c")) p->Send("\x1b[?1;2c");
  });
  auto terminal = TLinuxTerminal::Open(OnPty(pty, false, 5000));
  answer.join();
  ASSERT_TRUE(terminal);
  EXPECT_FALSE(terminal->KittyKeyboard());
  terminal.reset();
  EXPECT_EQ(pty.Received.find("\x1b[>1u"), std::string::npos);
}

TEST(LinuxTerminal, WindowChangeIsAResizeWithTheNewSize) {
  TPtyPair pty;
  auto terminal = TLinuxTerminal::Open(OnPty(pty, true));
  ASSERT_TRUE(terminal);
  winsize size{};
  size.ws_col = 132;
  size.ws_row = 43;
  ioctl(pty.Master, TIOCSWINSZ, &size);
  raise(SIGWINCH);
  auto event = terminal->ReadInput(5000);
  ASSERT_TRUE(event);
  EXPECT_EQ(event->Kind, TInputKind::Resize);
  EXPECT_EQ(terminal->Size(), (TTermSize{132, 43}));
}

TEST(LinuxTerminal, ContinueSetsTheTerminalUpAgainAndAsksForARedraw) {
  TPtyPair pty;
  auto terminal = TLinuxTerminal::Open(OnPty(pty, true));
  ASSERT_TRUE(terminal);
  terminal->Present(DesktopFrame().Cells, 0, 0, false);
  ASSERT_TRUE(pty.WaitFor("REPORT.TXT"));
  const size_t mark = pty.Received.size();
  raise(SIGCONT);
  auto event = terminal->ReadInput(5000);
  ASSERT_TRUE(event);
  EXPECT_EQ(event->Kind, TInputKind::Redraw);
  EXPECT_TRUE(pty.WaitFor("\x1b[?1049h", mark));
  terminal->Present(DesktopFrame().Cells, 0, 0, false);  // the same frame goes out in full
  EXPECT_TRUE(pty.WaitFor("REPORT.TXT", mark));
}

TEST(LinuxTerminal, ClosedTerminalEndsTheWaitInsteadOfHanging) {
  TPtyPair pty;
  auto terminal = TLinuxTerminal::Open(OnPty(pty));
  ASSERT_TRUE(terminal);
  close(pty.Master);
  pty.Master = -1;
  EXPECT_FALSE(terminal->ReadInput(-1));
  EXPECT_FALSE(terminal->ReadInput(-1));
}

}  // namespace

namespace {

// A burst longer than one read cuts a report in two; a program slow to take
// the events must still get the rest of it, not its bytes as typed keys.
TEST(LinuxTerminal, BurstLongerThanOneReadKeepsEveryReportWhole) {
  TPtyPair pty;
  auto terminal = TLinuxTerminal::Open(OnPty(pty));
  ASSERT_TRUE(terminal);
  std::string burst;
  for (int i = 0; i < 400; ++i) burst += "\x1b[<35;10;10M";
  pty.Send(burst);
  int moves = 0, others = 0;
  while (auto event = terminal->ReadInput(200)) {
    if (moves == 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    (event->Kind == TInputKind::MouseMove ? moves : others)++;
  }
  EXPECT_EQ(moves, 400);
  EXPECT_EQ(others, 0);
}

// A window made smaller and back again between two looks has the same size,
// but the terminal lost what lay outside: the next frame goes out whole.
TEST(LinuxTerminal, ShrinkAndGrowBackBeforeTheProgramLooksRedrawsEverything) {
  TPtyPair pty;
  auto terminal = TLinuxTerminal::Open(OnPty(pty, true));
  ASSERT_TRUE(terminal);
  terminal->Present(DesktopFrame().Cells, 0, 0, false);
  ASSERT_TRUE(pty.WaitFor("REPORT.TXT"));
  for (unsigned short rows : {8, 25}) {
    winsize size{};
    size.ws_col = rows == 8 ? 30 : 80;
    size.ws_row = rows;
    ioctl(pty.Master, TIOCSWINSZ, &size);
    raise(SIGWINCH);
  }
  auto event = terminal->ReadInput(5000);
  ASSERT_TRUE(event);
  EXPECT_EQ(event->Kind, TInputKind::Redraw);
  const size_t mark = pty.Received.size();
  terminal->Present(DesktopFrame().Cells, 0, 0, false);
  EXPECT_TRUE(pty.WaitFor("REPORT.TXT", mark));
}

}  // namespace
