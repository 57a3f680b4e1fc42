#include "term/linux_terminal.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "term/esc_prefix_modes.h"
#include "term/keys.h"
#include "terminal_signals.h"

namespace {

using TClock = std::chrono::steady_clock;

// Alternate screen, cursor hidden, no autowrap (the bottom-right cell must
// not scroll), mouse press/release/drag in SGR form, bracketed paste, and
// G0 as ASCII, which the frames take for granted.
constexpr std::string_view SetupBase =
    "\x1b[?1049h\x1b[?25l\x1b[?7l\x1b[?1000h\x1b[?1002h\x1b[?1006h\x1b[?2004h\x1b(B";
// Motion reports without a button held (any-event tracking), on top of the
// press, release and drag reports while asked for. A terminal keeps one
// tracking mode, so turning it off asks for press, release and drag again.
constexpr std::string_view MotionOn = "\x1b[?1003h";
constexpr std::string_view MotionOff = "\x1b[?1003l\x1b[?1000h\x1b[?1002h";
// Hands everything back, focus reports too in case another layer turned them
// on. G0 goes back to ASCII last: a signal may cut a frame inside a run of
// line-drawing glyphs, and the shell's text must not come out as frames.
constexpr std::string_view ResetBase =
    "\x1b[?2004l\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l\x1b[?1004l\x1b[0m\x1b[?7h\x1b[?25h"
    "\x1b[?1049l\x1b(B";
constexpr std::string_view KittyPush = "\x1b[>1u";
constexpr std::string_view KittyPop = "\x1b[<u";
// The kitty keyboard flags and how the pixel mouse and Esc-prefix modes
// stand, ended by the device attributes that every terminal answers: what
// comes before that answer is all the terminal will say.
constexpr std::string_view KittyKeyboardQuery = "\x1b[?u";
constexpr std::string_view DeviceAttributesQuery = "\x1b[c";

termios RawModes(const termios& saved) {
  termios raw = saved;
  raw.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw.c_oflag &= ~OPOST;
  raw.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag &= ~(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return raw;
}

TInputEvent Report(TInputKind kind) {
  TInputEvent event;
  event.Kind = kind;
  return event;
}

int MillisecondsUntil(TClock::time_point when) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(when - TClock::now());
  return static_cast<int>(std::max<int64_t>(left.count(), 0));
}

}  // namespace

std::unique_ptr<TLinuxTerminal> TLinuxTerminal::Open(const TLinuxTerminalOptions& options) {
  int in = options.InputFd;
  bool owns = false;
  if (in < 0 && isatty(STDIN_FILENO)) in = STDIN_FILENO;
  if (in < 0) {
    in = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    owns = in >= 0;
  }
  if (in < 0 || !isatty(in)) {
    if (owns) close(in);
    return nullptr;
  }
  int out = options.OutputFd;
  if (out < 0) out = isatty(STDOUT_FILENO) ? STDOUT_FILENO : in;
  const TColourMode mode = options.ColourMode.value_or(
      ColourModeFor(std::getenv("NO_COLOR"), std::getenv("TERM")));
  TGlyphSet glyphs = TGlyphSet::ForCharset(options.Charset ? *options.Charset : LocaleCharset());
  std::unique_ptr<TLinuxTerminal> terminal(
      new TLinuxTerminal(in, out, owns, mode, std::move(glyphs)));
  if (!terminal->Start(options)) return nullptr;
  return terminal;
}

TLinuxTerminal::TLinuxTerminal(int inFd, int outFd, bool ownsFds, TColourMode mode,
                               TGlyphSet glyphs)
    : InFd(inFd), OutFd(outFd), OwnsFds(ownsFds), Encoder({80, 25}, mode, std::move(glyphs)) {}

bool TLinuxTerminal::Start(const TLinuxTerminalOptions& options) {
  termios saved{};
  if (tcgetattr(OutFd, &saved) != 0) return false;
  int wake[2];
  if (pipe2(wake, O_NONBLOCK | O_CLOEXEC) != 0) return false;
  WakeRead = wake[0];
  WakeWrite = wake[1];
  if (!terminal_signals::Claim(OutFd, saved, RawModes(saved), WakeWrite)) return false;
  Claimed = true;
  UpdateSequences();
  if (options.InstallSignalHandlers) {
    terminal_signals::InstallHandlers();
    Handlers = true;
  }
  terminal_signals::Enter();
  ScreenSize = QuerySize();
  Encoder.Resize(ScreenSize);
  if (options.ProbeTimeoutMs > 0) ProbeTerminal(options.ProbeTimeoutMs, options.ExtraQueries);
  return true;
}

TLinuxTerminal::~TLinuxTerminal() {
  if (Claimed) {
    terminal_signals::Leave();
    if (Handlers) terminal_signals::RemoveHandlers();
    terminal_signals::Release();
  }
  if (WakeRead >= 0) close(WakeRead);
  if (WakeWrite >= 0) close(WakeWrite);
  if (OwnsFds) {
    close(InFd);
    if (OutFd != InFd) close(OutFd);
  }
}

// Asks what the terminal offers and takes what it answers: the kitty
// keyboard, mouse reports in pixels, and Alt as an Esc prefix where that
// must be asked for.
void TLinuxTerminal::ProbeTerminal(int timeoutMs, std::string_view extraQueries) {
  WriteOut(std::string(KittyKeyboardQuery) + std::string(PixelMouseQuery) +
           std::string(EscPrefixQuery) + std::string(extraQueries) +
           std::string(DeviceAttributesQuery));
  const auto deadline = TClock::now() + std::chrono::milliseconds(timeoutMs);
  while (!Decoder.Replies().DeviceAttributes && TClock::now() < deadline) {
    pollfd fd{InFd, POLLIN, 0};
    if (poll(&fd, 1, MillisecondsUntil(deadline)) <= 0) continue;
    if (!ReadTerminal()) break;
  }
  const TEscPrefixRequests escPrefix = EscPrefixRequests(Decoder.Replies());
  Kitty = Decoder.Replies().KittyKeyboardFlags.has_value();
  EscPrefixSetup = escPrefix.Setup;
  EscPrefixRestore = escPrefix.Restore;
  PixelMouse = PixelMouseModeOf(Decoder.Replies());
  UpdateSequences();
  WriteOut(EscPrefixSetup + (Kitty ? std::string(KittyPush) : std::string()) + PixelMouse.Setup());
}

void TLinuxTerminal::UpdateSequences() {
  std::string setup(SetupBase);
  setup += EscPrefixSetup;
  if (Kitty) setup += KittyPush;
  setup += PixelMouse.Setup();
  if (MotionMouse) setup += MotionOn;
  std::string reset = RestoreExtra;
  if (Kitty) reset += KittyPop;
  reset += EscPrefixRestore;
  reset += PixelMouse.Restore();
  reset += ResetBase;
  terminal_signals::SetSequences(setup, reset);
}

void TLinuxTerminal::SetRestoreExtra(std::string_view bytes) {
  RestoreExtra = bytes;
  UpdateSequences();
}

// The sequences change first: a stop or a continue in between sends the
// mode as it is about to stand.
void TLinuxTerminal::SetPixelMouse(bool on) {
  on = on && PixelMouse.Exists;
  if (on == PixelMouse.On) return;
  PixelMouse.On = on;
  Decoder.SetPixelMouse(on);
  UpdateSequences();
  if (terminal_signals::Active()) WriteOut(PixelMouse.Setup());
}

void TLinuxTerminal::SetMotionMouse(bool on) {
  if (on == MotionMouse) return;
  MotionMouse = on;
  UpdateSequences();
  if (terminal_signals::Active()) WriteOut(on ? MotionOn : MotionOff);
}

void TLinuxTerminal::Present(const std::vector<TCell>& cells, int cursorX, int cursorY,
                             bool cursorVisible) {
  if (!terminal_signals::Active()) return;  // handed back: Resume sends a full frame
  Frame.clear();
  Encoder.Encode(cells, cursorX, cursorY, cursorVisible, Frame);
  if (Frame.empty()) return;
  WriteOut(Frame);
  ++FrameWriteCount;
}

void TLinuxTerminal::WriteRaw(std::string_view bytes) { WriteOut(bytes); }

void TLinuxTerminal::WriteOut(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(OutFd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno == EAGAIN) {
      pollfd fd{OutFd, POLLOUT, 0};
      poll(&fd, 1, 100);
      continue;
    }
    if (written <= 0) return;  // the terminal is gone
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

std::optional<TInputEvent> TLinuxTerminal::ReadInput(int timeoutMs) {
  const bool forever = timeoutMs < 0;
  const auto deadline = TClock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
  bool polled = false;  // even with no time to wait, what already arrived is read
  for (;;) {
    // A hang-up or termination comes before anything still unread.
    if (const int signal = terminal_signals::EndRequested(); signal != 0 && Handlers)
      throw TInputEnded(signal == SIGTERM ? TInputEnd::Terminate : TInputEnd::HangUp);
    if (!Pending.empty()) {
      TInputEvent event = std::move(Pending.front());
      Pending.pop_front();
      return event;
    }
    if (auto event = Decoder.Next()) {
      if (IsStopKey(*event)) {
        raise(SIGTSTP);  // hands the terminal back; continuing asks for a redraw
        continue;
      }
      return event;
    }
    // A lone Esc (or a cut sequence) whose wait is over, unless the rest of
    // it is already waiting: a long burst is read in pieces.
    const int pendingMs = Decoder.PendingTimeoutMs();
    const int pendingLeft =
        pendingMs < 0 ? -1 : MillisecondsUntil(LastByte + std::chrono::milliseconds(pendingMs));
    if (pendingLeft == 0) {
      if (!InputWaiting() || !ReadTerminal()) Decoder.Flush();
      continue;
    }
    // What was typed before the end is read first; then the end is told.
    if (Closed) EndInput();
    if (!forever && polled && TClock::now() >= deadline) return std::nullopt;
    int wait = forever ? -1 : MillisecondsUntil(deadline);
    if (pendingLeft > 0) wait = wait < 0 ? pendingLeft : std::min(wait, pendingLeft);
    pollfd fds[2] = {{Closed ? -1 : InFd, POLLIN, 0}, {WakeRead, POLLIN, 0}};
    const int ready = poll(fds, 2, wait);
    polled = true;
    if (ready < 0 && errno != EINTR) return std::nullopt;
    if (ready <= 0) continue;
    if (fds[1].revents & POLLIN) HandleWake();
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) ReadTerminal();
  }
}

bool TLinuxTerminal::InputWaiting() const {
  if (Closed) return false;
  pollfd fd{InFd, POLLIN, 0};
  return poll(&fd, 1, 0) > 0 && (fd.revents & POLLIN);
}

// Ctrl+Z stops the program as it does in the shell (raw mode keeps the tty
// from sending the signal itself), when the program handles the signals
// and has not asked for it as a key.
bool TLinuxTerminal::IsStopKey(const TInputEvent& event) const {
  return Handlers && !StopKeyAsKey && event.Kind == TInputKind::Key && event.KeyCode == kbCtrlZ;
}

// Reads what the terminal sent; the end of its input or a failed read
// (EIO: the terminal is gone) means that no input will ever come.
bool TLinuxTerminal::ReadTerminal() {
  char buffer[4096];
  const ssize_t count = read(InFd, buffer, sizeof buffer);
  if (count > 0) {
    Decoder.Feed(std::string_view(buffer, static_cast<size_t>(count)));
    LastByte = TClock::now();
    return true;
  }
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return true;
  if (!Closed) Closed = count == 0 ? TInputEnd::EndOfFile : TInputEnd::ReadError;
  return false;
}

// A lost terminal ends the program as a hang-up does, within the same bound.
void TLinuxTerminal::EndInput() {
  if (Handlers) terminal_signals::BeginEnding(SIGHUP);
  throw TInputEnded(*Closed);
}

void EndLikeSignal(int signal) { terminal_signals::EndBy(signal); }

void TLinuxTerminal::HandleWake() {
  char signals[64];
  bool resized = false;
  bool continued = false;
  ssize_t count;
  while ((count = read(WakeRead, signals, sizeof signals)) > 0) {
    for (ssize_t i = 0; i < count; ++i) {
      resized |= signals[i] == 'W';
      continued |= signals[i] == 'C';
    }
  }
  if (resized || continued) {
    const TTermSize size = QuerySize();
    if (size != ScreenSize) {
      ScreenSize = size;
      Encoder.Resize(size);
      Pending.push_back(Report(TInputKind::Resize));
    } else if (!continued) {
      // Shrunk and grown back before we looked: the terminal dropped what
      // lay outside the smaller size, so everything is sent again.
      Encoder.Invalidate();
      Pending.push_back(Report(TInputKind::Redraw));
    }
  }
  if (continued) {
    Encoder.Invalidate();
    Pending.push_back(Report(TInputKind::Redraw));
  }
}

TTermSize TLinuxTerminal::QuerySize() const {
  winsize size{};
  if (ioctl(OutFd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return {};
  return {size.ws_col, size.ws_row};
}

std::optional<TPixelExtent> TLinuxTerminal::WindowPixels() const {
  winsize size{};
  if (ioctl(OutFd, TIOCGWINSZ, &size) != 0 || size.ws_xpixel == 0 || size.ws_ypixel == 0)
    return std::nullopt;
  return TPixelExtent{size.ws_xpixel, size.ws_ypixel};
}

void TLinuxTerminal::Suspend() { terminal_signals::Leave(); }

void TLinuxTerminal::Resume() {
  terminal_signals::Enter();
  Encoder.Invalidate();
  const TTermSize size = QuerySize();
  if (size != ScreenSize) {
    ScreenSize = size;
    Encoder.Resize(size);
    Pending.push_back(Report(TInputKind::Resize));
  }
}
