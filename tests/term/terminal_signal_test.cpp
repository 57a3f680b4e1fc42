// The terminal is handed back when a signal ends or stops the program: each
// case runs in a child process on a pseudo-terminal.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <string>

#include "pty_pair.h"
#include "term/keys.h"
#include "term/linux_terminal.h"

namespace {

TLinuxTerminalOptions OnPty(const TPtyPair& pty) {
  TLinuxTerminalOptions options;
  options.InputFd = pty.Slave;
  options.OutputFd = pty.Slave;
  options.ProbeTimeoutMs = 0;
  return options;
}

// A real fault for SIGSEGV: a write to a page that may not be written.
void Crash(int signal) {
  if (signal == SIGSEGV) {
    void* page = mmap(nullptr, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile int*>(page) = 1;
  }
  if (signal == SIGABRT) std::abort();
  raise(signal);
}

// As the program ends once its input has ended: the terminal handed back,
// then the end the signal gives.
[[noreturn]] void EndAfter(std::unique_ptr<TLinuxTerminal>& terminal, const TInputEnded& end) {
  terminal.reset();
  EndLikeSignal(end.Signal());
}

// The terminal handed back: the alternate screen left, the cursor shown,
// G0 at ASCII after the text cut inside line-drawing glyphs, the modes as
// they were.
void ExpectHandedBack(TPtyPair& pty, const termios& before) {
  EXPECT_TRUE(pty.WaitFor("\x1b[?1049l"));
  EXPECT_TRUE(pty.WaitFor("\x1b[?25h"));
  EXPECT_TRUE(pty.WaitFor("\x1b(B", pty.Received.find("READY"))) << "G0 back at ASCII";
  EXPECT_TRUE(SameModes(pty.Modes(), before));
}

// Waits for the child's end, killing it when it outlives a generous
// deadline (a bound that did not hold).
int EndStatus(pid_t child) {
  int status = 0;
  for (int waited = 0; waited < 200; ++waited) {
    if (waitpid(child, &status, WNOHANG) == child) return status;
    usleep(100'000);
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  ADD_FAILURE() << "the child outlived its end";
  return status;
}

class TerminalEndSignal : public testing::TestWithParam<int> {};

TEST_P(TerminalEndSignal, RestoresTheTtyAndEndsByTheSignal) {
  const int signal = GetParam();
  TPtyPair pty;
  const termios before = pty.Modes();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto terminal = TLinuxTerminal::Open(OnPty(pty));
    if (!terminal) _exit(90);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    terminal->WriteRaw("\x1b(0READY");  // cut inside a run of line-drawing glyphs
    Crash(signal);
    _exit(91);
  }
  ASSERT_TRUE(pty.WaitFor("READY"));
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Sanitizers report a crash themselves and then exit with an error status.
  EXPECT_TRUE((WIFSIGNALED(status) && WTERMSIG(status) == signal) ||
              (WIFEXITED(status) && WEXITSTATUS(status) != 0 && WEXITSTATUS(status) < 90))
      << "status " << status;
  ExpectHandedBack(pty, before);
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminalEndSignal,
                         testing::Values(SIGINT, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE,
                                         SIGILL, SIGTRAP, SIGPIPE, SIGXCPU, SIGUSR1, SIGALRM),
                         [](const testing::TestParamInfo<int>& param) {
                           return std::string(sigabbrev_np(param.param));
                         });

struct TNotedSignal {
  int Signal;
  TInputEnd How;
};

class TerminalEndRequest : public testing::TestWithParam<TNotedSignal> {};

// A child on the pty raises the signal (and, where `second` is set, the
// other noted one too) and then does `rest`, which never returns; the
// test checks how the child ended and that the terminal was handed back
// (its modes alone where the test stops reading once the signal is noted).
void ExpectEndedBy(const TNotedSignal& noted, bool second,
                   void (*rest)(std::unique_ptr<TLinuxTerminal>&, const TNotedSignal&),
                   bool outputRead = true) {
  TPtyPair pty;
  const termios before = pty.Modes();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto terminal = TLinuxTerminal::Open(OnPty(pty));
    if (!terminal) _exit(90);
    terminal->WriteRaw("\x1b(0READY");
    raise(noted.Signal);
    if (second) raise(noted.Signal == SIGHUP ? SIGTERM : SIGHUP);
    terminal->WriteRaw("NOTED");  // the handler did not end the process
    rest(terminal, noted);
  }
  ASSERT_TRUE(pty.WaitFor("NOTED"));
  const int status = EndStatus(child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == noted.Signal) << "status " << status;
  if (outputRead) {
    ExpectHandedBack(pty, before);
  } else {
    EXPECT_TRUE(SameModes(pty.Modes(), before));
  }
}

// A hang-up or termination is only noted; the program's wait for input
// ends with it, and the program then ends by that signal.
TEST_P(TerminalEndRequest, EndsTheWaitForInputAndThenTheProgramBySignal) {
  ExpectEndedBy(GetParam(), false,
                [](std::unique_ptr<TLinuxTerminal>& terminal, const TNotedSignal& noted) {
                  try {
                    for (;;) terminal->ReadInput(-1);
                  } catch (const TInputEnded& end) {
                    if (end.How != noted.How) _exit(92);
                    EndAfter(terminal, end);
                  }
                });
}

// The program has a bound to end in: one that never reads again, whatever
// it does meanwhile (here a second signal), ends by the first signal all
// the same, with the terminal handed back.
TEST_P(TerminalEndRequest, AProgramThatDoesNotEndIsEndedWithinTheBound) {
  ExpectEndedBy(GetParam(), true,
                [](std::unique_ptr<TLinuxTerminal>&, const TNotedSignal&) { for (;;) pause(); });
}

// A program stuck writing to a terminal that reads nothing more is ended
// within the bound too: the terminal's modes are put back without waiting
// for its output to drain (what it would not take is dropped).
TEST_P(TerminalEndRequest, AHungWriteDoesNotHoldTheEnd) {
  ExpectEndedBy(
      GetParam(), false,
      [](std::unique_ptr<TLinuxTerminal>& terminal, const TNotedSignal&) {
        // Far more than a pseudo-terminal holds while nobody reads it.
        for (;;) terminal->WriteRaw(std::string(1 << 20, 'x'));
      },
      false);
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminalEndRequest,
                         testing::Values(TNotedSignal{SIGHUP, TInputEnd::HangUp},
                                         TNotedSignal{SIGTERM, TInputEnd::Terminate}),
                         [](const testing::TestParamInfo<TNotedSignal>& param) {
                           return std::string(sigabbrev_np(param.param.Signal));
                         });

// With SIGHUP ignored (nohup) a terminal that goes away still ends the
// program, as a hang-up does: the wait ends at once and, where the program
// does not end by itself, the bound ends it by SIGHUP.
TEST(TerminalLost, EndsTheProgramAsAHangUpEvenWithHangUpsIgnored) {
  for (const bool endsItself : {true, false}) {
    SCOPED_TRACE(endsItself ? "the program ends itself" : "the bound ends it");
    TPtyPair pty;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      signal(SIGHUP, SIG_IGN);
      auto terminal = TLinuxTerminal::Open(OnPty(pty));
      if (!terminal) _exit(90);
      terminal->WriteRaw("READY");
      close(pty.Master);  // the terminal's side is the parent's alone
      try {
        for (;;) terminal->ReadInput(-1);
      } catch (const TInputEnded& end) {
        if (end.How != TInputEnd::EndOfFile && end.How != TInputEnd::ReadError) _exit(92);
        if (endsItself) EndAfter(terminal, end);
        for (;;) pause();
      }
    }
    ASSERT_TRUE(pty.WaitFor("READY"));
    close(pty.Master);
    pty.Master = -1;
    const int status = EndStatus(child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP) << "status " << status;
  }
}

TEST(TerminalStopSignal, StopHandsBackAndContinueRedraws) {
  TPtyPair pty;
  const termios before = pty.Modes();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setpgid(0, 0);  // its own job, so that the stop is not discarded
    auto terminal = TLinuxTerminal::Open(OnPty(pty));
    if (!terminal) _exit(90);
    terminal->WriteRaw("\x1b(0READY");
    for (;;) {
      auto event = terminal->ReadInput(-1);
      if (event && event->Kind == TInputKind::Redraw) _exit(42);
    }
  }
  ASSERT_TRUE(pty.WaitFor("READY"));
  const size_t mark = pty.Received.size();
  kill(child, SIGTSTP);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
  EXPECT_TRUE(WIFSTOPPED(status));
  EXPECT_TRUE(pty.WaitFor("\x1b[?1049l\x1b(B", mark));
  EXPECT_TRUE(SameModes(pty.Modes(), before));
  const size_t stopped = pty.Received.size();
  kill(child, SIGCONT);
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 42) << status;
  EXPECT_TRUE(pty.WaitFor("\x1b[?1049h", stopped));
}

// Asked for as a key, Ctrl+Z is read as one; asked no more, it stops the
// program again.
TEST(TerminalStopSignal, CtrlZIsAKeyWhileAskedForAsOne) {
  TPtyPair pty;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setpgid(0, 0);
    auto terminal = TLinuxTerminal::Open(OnPty(pty));
    if (!terminal) _exit(90);
    terminal->SetStopKeyAsKey(true);
    terminal->WriteRaw("READY");
    for (;;) {
      auto event = terminal->ReadInput(-1);
      if (!event || event->Kind != TInputKind::Key) continue;
      if (event->KeyCode != kbCtrlZ) _exit(91);
      terminal->SetStopKeyAsKey(false);
      terminal->WriteRaw("TAKEN");
      auto next = terminal->ReadInput(-1);
      _exit(next ? 92 : 93);  // the stop comes before anything is read
    }
  }
  // The child goes at the end whatever it did.
  struct TReaper {
    pid_t Child;
    ~TReaper() {
      kill(Child, SIGKILL);
      waitpid(Child, nullptr, 0);
    }
  } reaper{child};
  ASSERT_TRUE(pty.WaitFor("READY"));
  pty.Send("\x1a");
  ASSERT_TRUE(pty.WaitFor("TAKEN"));
  pty.Send("\x1a");
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
  EXPECT_TRUE(WIFSTOPPED(status)) << status;
}

// With mouse reports in pixels asked for (the graphics screen shown) the
// mode goes off when the program is stopped, on again when it continues,
// and off when a signal ends it.
TEST(TerminalStopSignal, PixelMouseIsGivenBackAtEveryStopAndEndAndTakenAgain) {
  TPtyPair pty;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setpgid(0, 0);
    TLinuxTerminalOptions options = OnPty(pty);
    options.ProbeTimeoutMs = 5000;
    auto terminal = TLinuxTerminal::Open(options);
    if (!terminal) _exit(90);
    terminal->SetPixelMouse(true);
    terminal->WriteRaw("READY");
    try {
      for (;;) {
        auto event = terminal->ReadInput(-1);
        if (event && event->Kind == TInputKind::Redraw) terminal->WriteRaw("AGAIN");
      }
    } catch (const TInputEnded& end) {
      EndAfter(terminal, end);
    }
  }
  ASSERT_TRUE(pty.WaitFor("\x1b[c"));
  pty.Send("\x1b[?1016;2$y\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c");  // as xterm answers
  ASSERT_TRUE(pty.WaitFor("READY"));
  EXPECT_NE(pty.Received.find("\x1b[?1016h"), std::string::npos);
  const size_t ready = pty.Received.size();
  kill(child, SIGTSTP);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
  EXPECT_TRUE(WIFSTOPPED(status));
  EXPECT_TRUE(pty.WaitFor("\x1b[?1016l\x1b[?2004l", ready)) << "off before the mouse";
  const size_t stopped = pty.Received.size();
  kill(child, SIGCONT);
  ASSERT_TRUE(pty.WaitFor("AGAIN", stopped));
  EXPECT_NE(pty.Received.find("\x1b[?1016h", stopped), std::string::npos);
  const size_t again = pty.Received.size();
  kill(child, SIGTERM);
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
  EXPECT_TRUE(pty.WaitFor("\x1b[?1016l\x1b[?2004l", again));
}

// Without a job-control shell above it (its own session here, as under a
// terminal emulator, tmux or ssh started straight away) the process cannot
// stop: the kernel drops the signal. The terminal is taken back at once
// instead of staying handed back for ever.
TEST(TerminalStopSignal, StopThatCannotHappenTakesTheTerminalBack) {
  TPtyPair pty;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setsid();
    auto terminal = TLinuxTerminal::Open(OnPty(pty));
    if (!terminal) _exit(90);
    terminal->WriteRaw("READY");
    raise(SIGTSTP);
    auto event = terminal->ReadInput(5000);
    termios modes{};
    tcgetattr(pty.Slave, &modes);
    const bool raw = (modes.c_lflag & ICANON) == 0;
    _exit(event && event->Kind == TInputKind::Redraw && raw ? 42 : 91);
  }
  ASSERT_TRUE(pty.WaitFor("READY"));
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 42) << status;
  const size_t ready = pty.Received.find("READY");
  ASSERT_TRUE(pty.WaitFor("\x1b[?1049l", ready));
  EXPECT_TRUE(pty.WaitFor("\x1b[?1049h", pty.Received.find("\x1b[?1049l", ready)));
}

}  // namespace
