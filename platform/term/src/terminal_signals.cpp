#include "terminal_signals.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iterator>
#include <fcntl.h>
#include <unistd.h>

namespace terminal_signals {
namespace {

constexpr size_t MaxSequence = 1024;
// How long the program may take to end once a hang-up, a termination or a
// lost terminal began its end: well inside the seconds a terminal emulator
// or a service manager gives before SIGKILL.
constexpr unsigned EndingSeconds = 3;

// Everything a handler touches; plain data written before the handlers run
// or with the signals blocked.
struct TState {
  bool Claimed = false;
  int Fd = -1;
  int WakeFd = -1;
  termios Saved{};
  termios Raw{};
  char Setup[MaxSequence] = {};
  size_t SetupLength = 0;
  char Reset[MaxSequence] = {};
  size_t ResetLength = 0;
  volatile sig_atomic_t IsActive = 0;
  volatile sig_atomic_t Continues = 0;  // SIGCONTs seen so far
  // The signal the program is ending after, once its end has begun.
  volatile sig_atomic_t Ending = 0;
};

TState State;

// Every signal whose default action ends the process: asked for (TERM, HUP,
// INT, QUIT), crashes (SEGV, ABRT, BUS, FPE, ILL, TRAP, SYS) and the rest
// (a CPU limit, timers, user signals, a broken pipe).
constexpr int EndSignals[] = {SIGTERM, SIGHUP,  SIGINT,  SIGQUIT,   SIGSEGV, SIGABRT,
                              SIGBUS,  SIGFPE,  SIGILL,  SIGTRAP,   SIGSYS,  SIGPIPE,
                              SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU,   SIGVTALRM, SIGPROF,
                              SIGIO,   SIGPWR,  SIGSTKFLT};
// The end signals, SIGWINCH, SIGCONT, SIGTSTP.
constexpr size_t SignalCount = std::size(EndSignals) + 3;

struct TSaved {
  int Signal;
  struct sigaction Action;
  bool Installed;
};
TSaved Previous[SignalCount];

void WriteAll(int fd, const char* data, size_t length) {
  while (length > 0) {
    const ssize_t written = write(fd, data, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    data += written;
    length -= static_cast<size_t>(written);
  }
}

void Wake(char what) {
  if (State.WakeFd >= 0) {
    const ssize_t ignored = write(State.WakeFd, &what, 1);
    (void)ignored;
  }
}

void Unblock(int signal) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void DoLeave() {
  if (!State.IsActive) return;
  State.IsActive = 0;
  WriteAll(State.Fd, State.Reset, State.ResetLength);
  tcsetattr(State.Fd, TCSADRAIN, &State.Saved);
}

// The same when the end is overdue: a terminal that takes nothing more
// (output never read, a stuck emulator) must not hold the process.
void DoLeaveAtOnce() {
  if (!State.IsActive) return;
  State.IsActive = 0;
  // The descriptor is the shell's too: its flags are put back before the
  // shell reads from it again.
  const int flags = fcntl(State.Fd, F_GETFL);
  if (flags >= 0) fcntl(State.Fd, F_SETFL, flags | O_NONBLOCK);
  WriteAll(State.Fd, State.Reset, State.ResetLength);
  if (flags >= 0) fcntl(State.Fd, F_SETFL, flags);
  tcsetattr(State.Fd, TCSANOW, &State.Saved);
}

[[noreturn]] void DieBy(int signal) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  Unblock(signal);
  raise(signal);
  _exit(128 + signal);
}

void OnEndSignal(int signal);

// Starts the bounded end: from now on the program has EndingSeconds to
// end by itself before the alarm ends it.
void StartEnding(int signal) {
  if (State.Ending) return;
  State.Ending = signal;
  struct sigaction action {};
  action.sa_handler = OnEndSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGALRM, &action, nullptr);
  alarm(EndingSeconds);
}

void DoEnter() {
  if (State.IsActive) return;
  tcsetattr(State.Fd, TCSANOW, &State.Raw);
  WriteAll(State.Fd, State.Setup, State.SetupLength);
  State.IsActive = 1;
}

const struct sigaction* PreviousAction(int signal) {
  for (const TSaved& saved : Previous)
    if (saved.Installed && saved.Signal == signal) return &saved.Action;
  return nullptr;
}

// Hands the terminal back, then lets the signal do what it did before we
// came (the default action: end the process, with a core for crashes). The
// alarm of an end that is overdue ends it by the signal the end began with.
void OnEndSignal(int signal) {
  const int savedErrno = errno;
  if (signal == SIGALRM && State.Ending) {
    DoLeaveAtOnce();
    DieBy(State.Ending);
  }
  DoLeave();
  struct sigaction action {};
  const struct sigaction* previous = PreviousAction(signal);
  if (previous != nullptr && previous->sa_handler != SIG_IGN)
    action = *previous;
  else
    action.sa_handler = SIG_DFL;
  sigaction(signal, &action, nullptr);
  Unblock(signal);
  raise(signal);
  errno = savedErrno;
}

// A hang-up or termination is only noted: the program ends by itself from
// wherever it waits for input, keeping what can be kept; the alarm bounds
// how long it may take. A second one changes nothing.
void OnEndRequest(int signal) {
  const int savedErrno = errno;
  if (!State.Ending) {
    StartEnding(signal);
    Wake(signal == SIGHUP ? 'H' : 'T');
  }
  errno = savedErrno;
}

void OnWindowChange(int) {
  const int savedErrno = errno;
  Wake('W');
  errno = savedErrno;
}

void OnContinue(int) {
  const int savedErrno = errno;
  State.Continues = State.Continues + 1;
  if (State.Claimed) {
    // Nothing to do while the program itself has handed the terminal back.
    if (State.IsActive) {
      State.IsActive = 0;
      DoEnter();
    }
    Wake('C');
  }
  errno = savedErrno;
}

void OnStop(int);

void InstallStop() {
  struct sigaction action {};
  action.sa_handler = OnStop;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTSTP, &action, nullptr);
}

// Hands the terminal back and stops; SIGCONT takes it again.
void OnStop(int) {
  const int savedErrno = errno;
  const bool wasActive = State.IsActive != 0;
  DoLeave();
  // Keep the flag set so that the continue handler takes the terminal again.
  if (wasActive) State.IsActive = 1;
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigaction(SIGTSTP, &action, nullptr);
  Unblock(SIGTSTP);
  const sig_atomic_t continues = State.Continues;
  raise(SIGTSTP);
  // With no job-control shell above us (an orphaned process group: started
  // straight by a terminal emulator, tmux or ssh) the kernel drops the stop
  // and no continue follows: the terminal is taken back at once.
  if (State.Continues == continues && State.Claimed && State.IsActive) {
    State.IsActive = 0;
    DoEnter();
    Wake('C');
  }
  InstallStop();
  errno = savedErrno;
}

bool IsCrash(int signal) {
  return signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE || signal == SIGILL ||
         signal == SIGTRAP || signal == SIGSYS || signal == SIGABRT;
}

void Install(int signal, void (*handler)(int), size_t slot) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = signal == SIGWINCH || signal == SIGCONT ? SA_RESTART : 0;
  Previous[slot].Signal = signal;
  Previous[slot].Installed = false;
  struct sigaction old {};
  sigaction(signal, nullptr, &old);
  // A terminating or stop signal the program was told to ignore (nohup, a
  // shell without job control, a parent that ignores SIGPIPE) stays ignored;
  // a real crash ends the process all the same, so it is always handled.
  const bool ignored = old.sa_handler == SIG_IGN;
  if (ignored && signal != SIGWINCH && signal != SIGCONT && !IsCrash(signal)) return;
  sigaction(signal, &action, &Previous[slot].Action);
  Previous[slot].Installed = true;
}

// Every signal but the terminal's own stops: a program in the background
// that changes the terminal is stopped by SIGTTOU until the shell brings it
// to the foreground, as full-screen programs are, instead of taking the
// terminal from the shell.
class TBlockedSignals {
 public:
  TBlockedSignals() {
    sigset_t all;
    sigfillset(&all);
    sigdelset(&all, SIGTTOU);
    sigdelset(&all, SIGTTIN);
    sigprocmask(SIG_BLOCK, &all, &Old);
  }
  ~TBlockedSignals() { sigprocmask(SIG_SETMASK, &Old, nullptr); }

 private:
  sigset_t Old;
};

}  // namespace

bool Claim(int fd, const termios& saved, const termios& raw, int wakeFd) {
  TBlockedSignals blocked;
  if (State.Claimed) return false;
  State.Claimed = true;
  State.Fd = fd;
  State.WakeFd = wakeFd;
  State.Saved = saved;
  State.Raw = raw;
  State.SetupLength = 0;
  State.ResetLength = 0;
  State.IsActive = 0;
  return true;
}

void Release() {
  TBlockedSignals blocked;
  // A terminal given up without the process ending takes its alarm along.
  if (State.Ending) alarm(0);
  State.Ending = 0;
  State.Claimed = false;
  State.IsActive = 0;
  State.Fd = -1;
  State.WakeFd = -1;
}

void SetSequences(std::string_view setup, std::string_view reset) {
  TBlockedSignals blocked;
  State.SetupLength = std::min(setup.size(), MaxSequence);
  std::memcpy(State.Setup, setup.data(), State.SetupLength);
  State.ResetLength = std::min(reset.size(), MaxSequence);
  std::memcpy(State.Reset, reset.data(), State.ResetLength);
}

void InstallHandlers() {
  size_t slot = 0;
  for (int signal : EndSignals)
    Install(signal, signal == SIGHUP || signal == SIGTERM ? OnEndRequest : OnEndSignal, slot++);
  Install(SIGWINCH, OnWindowChange, slot++);
  Install(SIGCONT, OnContinue, slot++);
  Install(SIGTSTP, OnStop, slot++);
}

void RemoveHandlers() {
  for (TSaved& saved : Previous) {
    if (saved.Installed) sigaction(saved.Signal, &saved.Action, nullptr);
    saved.Installed = false;
  }
}

void Enter() {
  TBlockedSignals blocked;
  DoEnter();
}

void Leave() {
  TBlockedSignals blocked;
  DoLeave();
}

bool Active() { return State.IsActive != 0; }

void BeginEnding(int signal) {
  TBlockedSignals blocked;
  StartEnding(signal);
}

int EndRequested() { return State.Ending; }

void EndBy(int signal) {
  {
    TBlockedSignals blocked;
    if (State.Claimed) DoLeaveAtOnce();
  }
  DieBy(signal);
}

}  // namespace terminal_signals
