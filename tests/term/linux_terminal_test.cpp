#include "term/linux_terminal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <csignal>
#include <string>
#include <string_view>
#include <vector>
#include <sys/wait.h>
#include <thread>

#include "frames.h"
#include "pty_pair.h"
#include "test_environment.h"
#include "term/keys.h"

namespace {

// Colour mode and character set are fixed here so that results do not depend on the environment
// the tests run in. Handlers are turned on only by the tests that raise signals, and a probe time
// is given only where a thread answers the queries.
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

// What the terminal sent between two marks written around an action.
class TMarkedWrites {
 public:
  TMarkedWrites(TPtyPair& pty, TLinuxTerminal& terminal) : Pty(pty), Terminal(terminal) {}
  std::string SentFor(const std::function<void()>& action) {
    const std::string before = "<" + std::to_string(++Marks) + ">";
    const std::string after = "</" + std::to_string(Marks) + ">";
    Terminal.WriteRaw(before);
    EXPECT_TRUE(Pty.WaitFor(before));
    const size_t from = Pty.Received.find(before) + before.size();
    action();
    Terminal.WriteRaw(after);
    EXPECT_TRUE(Pty.WaitFor(after, from));
    return Pty.Received.substr(from, Pty.Received.find(after, from) - from);
  }

 private:
  TPtyPair& Pty;
  TLinuxTerminal& Terminal;
  int Marks = 0;
};

bool Has(const std::string& sent, const char* bytes) { return sent.find(bytes) != std::string::npos; }

TEST(LinuxTerminal, TakesTheTtyIntoRawModeAndGivesItBackAsItWas) {
  TPtyPair pty(100, 30);
  const termios before = pty.Modes();
  {
    auto terminal = TLinuxTerminal::Open(OnPty(pty));
    ASSERT_TRUE(terminal);
    const termios raw = pty.Modes();
    // With ISIG on, Ctrl+C would raise a signal instead of arriving as a byte. With ICRNL on, the
    // \r of Enter would arrive as \n, which the decoder reads as Ctrl+Enter.
    EXPECT_EQ(raw.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(raw.c_iflag & (ICRNL | IXON), 0u);
    EXPECT_EQ(raw.c_oflag & OPOST, 0u);
    EXPECT_EQ(terminal->Size(), (TTermSize{100, 30}));
    // In order: alternate screen, hidden cursor, mouse reports with drags, SGR mouse coordinates,
    // bracketed paste. The message prints mode + 1 to leave out the Esc byte.
    for (const char* mode : {"\x1b[?1049h", "\x1b[?25l", "\x1b[?1002h", "\x1b[?1006h",
                             "\x1b[?2004h"})
      EXPECT_TRUE(pty.WaitFor(mode)) << mode + 1;
    EXPECT_FALSE(TLinuxTerminal::Open(OnPty(pty))) << "a second terminal at the same time";
  }
  // The terminal is already gone, but nothing has been read since, so its leaving sequences are
  // still in the pty and land after this mark.
  const size_t end = pty.Received.size();
  // The last entry joins two sequences to check their order: G0 is set back to ASCII directly
  // after the alternate screen is left.
  for (const char* mode : {"\x1b[?1049l", "\x1b[?1000l", "\x1b[?1002l", "\x1b[?1006l",
                           "\x1b[?2004l", "\x1b[?25h", "\x1b[0m", "\x1b[?1049l\x1b(B"})
    EXPECT_TRUE(pty.WaitFor(mode, end)) << mode + 1;
  EXPECT_TRUE(SameModes(pty.Modes(), before));
}

// The write count goes 1, 1, 2: an identical second frame causes no write at all, and a single
// changed cell causes exactly one.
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
    // OnPty sets "UTF-8", which would hide the locale. Without a value, Open has to work it out
    // from LC_ALL, so the variable must be set before Open.
    options.Charset.reset();
    auto terminal = TLinuxTerminal::Open(options);
    ASSERT_TRUE(terminal);
    terminal->Present(DesktopFrame().Cells, 0, 0, false);
    // This sequence ends a frame, so once it has arrived the searches below for absent bytes cover
    // the whole frame.
    ASSERT_TRUE(pty.WaitFor("\x1b[?2026l")) << locale;
    // Esc ( 0 selects the line-drawing set and E2 95 94 is "╔" in UTF-8; each locale must use one
    // and not the other.
    EXPECT_EQ(pty.Received.find("\x1b(0") != std::string::npos, !utf8) << locale;
    EXPECT_EQ(pty.Received.find("\xe2\x95\x94") != std::string::npos, utf8) << locale;
    // Where char is signed, a byte such as 0xE2 is negative and would never compare as 0x80 or
    // more, hence the cast.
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
  // No byte follows the Esc, so only the decoder's own timeout can turn it into a key; the 5000 ms
  // are just an upper limit for the wait.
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
  // The wait above has read past the ?1049h that Open sent, so the search after Resume can only
  // find a new one.
  const size_t mark = pty.Received.size();
  terminal->Resume();
  EXPECT_EQ(pty.Modes().c_lflag & ICANON, 0u);
  EXPECT_TRUE(pty.WaitFor("\x1b[?1049h", mark));
  terminal->Present(DesktopFrame().Cells, 0, 0, false);
  EXPECT_TRUE(pty.WaitFor("REPORT.TXT", mark));
}

TEST(LinuxTerminal, KittyKeyboardIsPushedWhenTheTerminalAnswersTheQuery) {
  TPtyPair pty;
  // Received has no lock: the main thread must leave it alone until the join. The "a" goes out
  // ahead of the replies to play a key pressed during the probe, and flags of 0 still count as an
  // answer to the query.
  std::thread answer([&pty] {
    TPtyPair* p = &pty;
    if (p->WaitFor("\x1b[?u") && p->WaitFor("\x1b[c")) p->Send("a\x1b[?0u\x1b[?62;22c");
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
  // The kitty protocol keeps a separate stack for each screen, so a pop sent after leaving would
  // miss the entry pushed on the alternate one. If the pop is missing, find gives npos, the
  // largest size_t, and the comparison fails as well.
  const size_t pop = pty.Received.find("\x1b[<u", mark);
  EXPECT_LT(pop, pty.Received.find("\x1b[?1049l", mark)) << "pop before leaving the screen";
}

// mlterm knows metaSendsEscape and has it off: it is turned on after the
// probe, on every return to the program, and off again on leaving. tmux
// does not answer the query and is not asked.
TEST(LinuxTerminal, EscPrefixIsAskedForWhereTheTerminalHasItOffAndGivenBack) {
  struct TCase {
    const char* Replies;
    bool Asked;
  };
  // In a mode report 2 means known but off and 0 means not recognised, so the first terminal
  // should get ?1036h and no ?1039h. The second answers only the device attributes.
  for (const TCase& terminal : {TCase{"\x1b[?1036;2$y\x1b[?1039;0$y\x1b[?63;1;2;4c", true},
                                TCase{"\x1b[?1;2c", false}}) {
    TPtyPair pty;
    std::thread answer([&pty, &terminal] {
      if (pty.WaitFor("\x1b[?1036$p\x1b[?1039$p\x1b[c")) pty.Send(terminal.Replies);
    });
    auto opened = TLinuxTerminal::Open(OnPty(pty, false, 5000));
    answer.join();
    ASSERT_TRUE(opened);
    opened->Present(DesktopFrame().Cells, 0, 0, false);
    // Output arrives in order, so once the frame's text is here, whatever Open sent has been read
    // too and a sequence not found was not sent.
    ASSERT_TRUE(pty.WaitFor("REPORT.TXT"));
    EXPECT_EQ(pty.Received.find("\x1b[?1036h") != std::string::npos, terminal.Asked);
    EXPECT_EQ(pty.Received.find("\x1b[?1039h"), std::string::npos) << "mlterm does not know it";
    opened->Suspend();
    const size_t suspended = pty.Received.size();
    opened->Resume();
    ASSERT_TRUE(pty.WaitFor("\x1b[?1049h", suspended));
    EXPECT_EQ(pty.Received.find("\x1b[?1036h", suspended) != std::string::npos, terminal.Asked);
    // The wait for ?1049h has already read past the ?1049l from Suspend, so the one found after
    // this mark comes from the destructor.
    const size_t mark = pty.Received.size();
    opened.reset();
    ASSERT_TRUE(pty.WaitFor("\x1b[?1049l", mark));
    const size_t restored = pty.Received.find("\x1b[?1036l", mark);
    EXPECT_EQ(restored != std::string::npos, terminal.Asked);
    if (terminal.Asked) {
      EXPECT_LT(restored, pty.Received.find("\x1b[?1049l", mark));
    }
  }
}

// Mouse reports in pixels are asked of a terminal only where it says it has
// them (xterm answers 2; tmux does not answer), only while asked for, and
// the terminal's own setting (off) is given back on suspend and on exit.
TEST(LinuxTerminal, PixelMouseOnlyWhereTheTerminalHasItAndOnlyWhileAsked) {
  struct TCase {
    const char* Replies;
    bool Exists;
  };
  for (const TCase& c : {TCase{"\x1b[?1016;2$y\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c", true},
                         TCase{"\x1b[?1;2c", false}}) {
    SCOPED_TRACE(c.Exists ? "xterm" : "tmux");
    TPtyPair pty;
    std::thread answer([&pty, &c] {
      if (pty.WaitFor("\x1b[?1016$p") && pty.WaitFor("\x1b[c")) pty.Send(c.Replies);
    });
    auto terminal = TLinuxTerminal::Open(OnPty(pty, false, 5000));
    answer.join();
    ASSERT_TRUE(terminal);
    TMarkedWrites marked(pty, *terminal);
    auto sentFor = [&marked](const std::function<void()>& action) { return marked.SentFor(action); };
    auto readMouse = [&pty, &terminal](const char* report) {
      pty.Send(report);
      const std::optional<TInputEvent> event = terminal->ReadInput(5000);
      EXPECT_TRUE(event);
      return event.value_or(TInputEvent{});
    };

    EXPECT_EQ(Has(sentFor([&] { terminal->SetPixelMouse(true); }), "\x1b[?1016h"), c.Exists);
    const TInputEvent press = readMouse("\x1b[<0;321;97M");
    EXPECT_EQ(press.Pixel, c.Exists ? std::optional(TTermPixel{321, 97}) : std::nullopt);
    EXPECT_EQ(press.Cell, (c.Exists ? TCellPoint{0, 0} : TCellPoint{320, 96}));
    const std::string suspended = sentFor([&] { terminal->Suspend(); });
    EXPECT_EQ(Has(suspended, "\x1b[?1016l\x1b[?2004l"), c.Exists) << "before the mouse goes off";
    EXPECT_EQ(Has(sentFor([&] { terminal->Resume(); }), "\x1b[?1016h"), c.Exists);

    EXPECT_EQ(Has(sentFor([&] { terminal->SetPixelMouse(false); }), "\x1b[?1016l"), c.Exists);
    const TInputEvent release = readMouse("\x1b[<0;11;6m");
    EXPECT_FALSE(release.Pixel);
    EXPECT_EQ(release.Cell, (TCellPoint{10, 5}));
    EXPECT_FALSE(Has(sentFor([&] { terminal->Resume(); }), "\x1b[?1016h")) << "off stays off";

    terminal->SetPixelMouse(true);
    const size_t mark = pty.Received.size();
    terminal.reset();
    ASSERT_TRUE(pty.WaitFor("\x1b[?1049l", mark));
    EXPECT_EQ(Has(pty.Received.substr(mark), "\x1b[?1016l\x1b[?2004l"), c.Exists);
  }
}

// Motion without a button is reported only while asked for (the editor's
// cursor follows the mouse): on at once, again after a stop, off with the
// press, release and drag reports asked for again (a terminal keeps one
// tracking mode), and off in what every stop and the end send.
TEST(LinuxTerminal, MotionReportsOnlyWhileAskedAndGivenBackAtEveryStopAndEnd) {
  TPtyPair pty;
  auto terminal = TLinuxTerminal::Open(OnPty(pty));
  ASSERT_TRUE(terminal);
  TMarkedWrites marked(pty, *terminal);
  EXPECT_FALSE(Has(pty.Received, "\x1b[?1003h")) << "the desktop reads no bare motion";
  EXPECT_TRUE(Has(marked.SentFor([&] { terminal->SetMotionMouse(true); }), "\x1b[?1003h"));
  pty.Send("\x1b[<35;12;7M");
  const std::optional<TInputEvent> motion = terminal->ReadInput(5000);
  ASSERT_TRUE(motion);
  EXPECT_EQ(motion->Kind, TInputKind::MouseMove);
  EXPECT_EQ(motion->Button, 0) << "no button held";
  EXPECT_EQ(motion->Cell, (TCellPoint{11, 6}));
  EXPECT_TRUE(Has(marked.SentFor([&] { terminal->Suspend(); }), "\x1b[?1003l\x1b[?1002l"));
  EXPECT_TRUE(Has(marked.SentFor([&] { terminal->Resume(); }), "\x1b[?1003h"));
  EXPECT_TRUE(Has(marked.SentFor([&] { terminal->SetMotionMouse(false); }),
                  "\x1b[?1003l\x1b[?1000h\x1b[?1002h"));
  terminal->Suspend();
  EXPECT_FALSE(Has(marked.SentFor([&] { terminal->Resume(); }), "\x1b[?1003h")) << "off stays off";
  terminal->SetMotionMouse(true);
  const size_t mark = pty.Received.size();
  terminal.reset();
  ASSERT_TRUE(pty.WaitFor("\x1b[?1049l", mark));
  EXPECT_TRUE(Has(pty.Received.substr(mark), "\x1b[?1003l\x1b[?1002l"));
}

// Replies come in the order of the queries, so device attributes with no keyboard reply before
// them show that the protocol is absent.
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

// A graphics layer's queries go out in the one start-up batch, before the
// device attributes that end it; their answers are kept, nothing is typed.
TEST(LinuxTerminal, ExtraQueriesGoInTheStartupBatchAndTheirAnswersAreKept) {
  TPtyPair pty;
  std::thread answer([&pty] {
    if (pty.WaitFor("\x1b[16t\x1b[c")) pty.Send("\x1b_Gi=31;OK\x1b\\\x1b[6;19;8t\x1b[?62;4c");
  });
  TLinuxTerminalOptions options = OnPty(pty, false, 5000);
  options.ExtraQueries = "\x1b[16t";
  auto terminal = TLinuxTerminal::Open(options);
  answer.join();
  ASSERT_TRUE(terminal);
  EXPECT_EQ(terminal->Replies().KittyGraphics, "i=31;OK");
  // The report gives height before width: 6;19;8 is a cell 8 wide and 19 high.
  EXPECT_EQ(terminal->Replies().CellPixels, (TPixelExtent{8, 19}));
  EXPECT_FALSE(terminal->ReadInput(100));
}

TEST(LinuxTerminal, WindowPixelsComeFromTheKernelsWindowSize) {
  TPtyPair pty;
  auto terminal = TLinuxTerminal::Open(OnPty(pty));
  ASSERT_TRUE(terminal);
  // The pty was opened with its pixel fields at zero, which counts as unknown. The later call sees
  // the new size with no signal and no ReadInput in between.
  EXPECT_FALSE(terminal->WindowPixels());
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  size.ws_xpixel = 644;
  size.ws_ypixel = 404;
  ioctl(pty.Master, TIOCSWINSZ, &size);
  EXPECT_EQ(terminal->WindowPixels(), (TPixelExtent{644, 404}));
}

TEST(LinuxTerminal, WindowChangeIsAResizeWithTheNewSize) {
  TPtyPair pty;
  auto terminal = TLinuxTerminal::Open(OnPty(pty, true));
  ASSERT_TRUE(terminal);
  winsize size{};
  size.ws_col = 132;
  size.ws_row = 43;
  ioctl(pty.Master, TIOCSWINSZ, &size);
  // The pty is not the controlling terminal of the test process, so the size change sends it no
  // SIGWINCH. raise returns after the handler has run, so ReadInput finds the change already
  // noted.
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
  // The process was never stopped, but the handler for SIGCONT runs all the same.
  raise(SIGCONT);
  auto event = terminal->ReadInput(5000);
  ASSERT_TRUE(event);
  EXPECT_EQ(event->Kind, TInputKind::Redraw);
  EXPECT_TRUE(pty.WaitFor("\x1b[?1049h", mark));
  terminal->Present(DesktopFrame().Cells, 0, 0, false);  // the same frame goes out in full
  EXPECT_TRUE(pty.WaitFor("REPORT.TXT", mark));
}

// Every read after the terminal went away tells that no input will come,
// however long it would wait.
TEST(LinuxTerminal, ClosedTerminalEndsTheWaitInsteadOfHanging) {
  TPtyPair pty;
  auto terminal = TLinuxTerminal::Open(OnPty(pty));
  ASSERT_TRUE(terminal);
  close(pty.Master);
  pty.Master = -1;
  for (const int wait : {-1, -1, 0}) {
    try {
      terminal->ReadInput(wait);
      ADD_FAILURE() << "a read after the end came back";
    } catch (const TInputEnded& end) {
      // The kernel has a hung-up terminal read as its end or fail with EIO.
      EXPECT_TRUE(end.How == TInputEnd::EndOfFile || end.How == TInputEnd::ReadError)
          << InputEndName(end.How);
      EXPECT_EQ(end.Signal(), SIGHUP);
    }
  }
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
  // Each report is 12 bytes, so 400 make 4800, more than the 4096 bytes the Linux tty layer holds
  // for its reader. Button code 35 is movement (32) with no button held (3).
  for (int i = 0; i < 400; ++i) burst += "\x1b[<35;10;10M";
  pty.Send(burst);
  int moves = 0, others = 0;
  while (auto event = terminal->ReadInput(200)) {
    // Pauses after the first event, while half a report may be pending in the decoder and its rest
    // unread in the tty. Giving up on the half by the clock alone would turn the rest into keys,
    // counted in others.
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
  // Goes to 30x8 and back to 80x25 with no ReadInput in between, so comparing sizes alone would
  // show no change.
  for (unsigned short rows : {8, 25}) {
    winsize size{};
    size.ws_col = rows == 8 ? 30 : 80;
    size.ws_row = rows;
    ioctl(pty.Master, TIOCSWINSZ, &size);
    raise(SIGWINCH);
  }
  auto event = terminal->ReadInput(5000);
  ASSERT_TRUE(event);
  // Not a Resize, since the size ends as it began. Without the redraw the unchanged frame below
  // would send nothing.
  EXPECT_EQ(event->Kind, TInputKind::Redraw);
  const size_t mark = pty.Received.size();
  terminal->Present(DesktopFrame().Cells, 0, 0, false);
  EXPECT_TRUE(pty.WaitFor("REPORT.TXT", mark));
}

}  // namespace
