// The real terminal: a Linux tty in raw mode on the alternate screen, with
// SGR mouse reporting (in pixels when asked, where the terminal has them;
// motion without a button too when asked),
// bracketed paste and, where the terminal offers it, the kitty keyboard
// protocol and Alt as an Esc prefix. Everything is handed
// back to the shell on exit, on the terminating signals, after a crash and
// while suspended.
#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "term/input_decoder.h"
#include "term/pixel_mouse_mode.h"
#include "term/screen_encoder.h"
#include "term/terminal.h"

struct TLinuxTerminalOptions {
  int InputFd = -1;   // -1: standard input when it is a terminal, else /dev/tty
  int OutputFd = -1;  // -1: standard output when it is a terminal, else the input's tty
  bool InstallSignalHandlers = true;
  int ProbeTimeoutMs = 300;  // wait for the terminal's answers to the start-up queries; 0: none
  // More queries sent in the same start-up batch (a graphics layer's); the
  // answers are in Replies().
  std::string ExtraQueries;
  std::optional<TColourMode> ColourMode;  // default: from NO_COLOR and TERM
  std::optional<std::string> Charset;     // default: the locale's (LocaleCharset)
};

// Ends the process as `signal` does by default (a hang-up's status for
// SIGHUP, even where the signal is ignored), once the program has done what
// it does at its end after ReadInput threw TInputEnded; the terminal is
// handed back first where it still is held.
[[noreturn]] void EndLikeSignal(int signal);

class TLinuxTerminal : public TTerminal {
 public:
  // Nothing when there is no terminal, or another TLinuxTerminal is open.
  static std::unique_ptr<TLinuxTerminal> Open(const TLinuxTerminalOptions& options = {});
  ~TLinuxTerminal() override;
  TLinuxTerminal(const TLinuxTerminal&) = delete;
  TLinuxTerminal& operator=(const TLinuxTerminal&) = delete;

  TTermSize Size() const override { return ScreenSize; }
  void Present(const std::vector<TCell>& cells, int cursorX, int cursorY,
               bool cursorVisible) override;
  std::optional<TInputEvent> ReadInput(int timeoutMs) override;
  void Suspend() override;
  void Resume() override;
  void WriteRaw(std::string_view bytes) override;
  std::vector<int> InputFds() const override { return {InFd, WakeRead}; }
  void SetRestoreExtra(std::string_view bytes) override;
  void SetPixelMouse(bool on) override;
  void SetMotionMouse(bool on) override;
  void SetStopKeyAsKey(bool on) override { StopKeyAsKey = on; }
  const TTerminalReplies& Replies() const override { return Decoder.Replies(); }
  std::optional<TPixelExtent> WindowPixels() const override;
  const TGlyphSet& Glyphs() const override { return Encoder.Glyphs(); }

  bool KittyKeyboard() const { return Kitty; }
  TColourMode ColourMode() const { return Encoder.ColourMode(); }
  // write() calls made for frames so far: one per frame that changed anything.
  int FrameWrites() const { return FrameWriteCount; }

 private:
  TLinuxTerminal(int inFd, int outFd, bool ownsFds, TColourMode mode, TGlyphSet glyphs);
  bool Start(const TLinuxTerminalOptions& options);
  void ProbeTerminal(int timeoutMs, std::string_view extraQueries);
  void UpdateSequences();
  bool ReadTerminal();
  [[noreturn]] void EndInput();
  bool InputWaiting() const;
  bool IsStopKey(const TInputEvent& event) const;
  void HandleWake();
  TTermSize QuerySize() const;
  void WriteOut(std::string_view bytes);

  int InFd;
  int OutFd;
  bool OwnsFds;
  int WakeRead = -1;
  int WakeWrite = -1;
  bool Claimed = false;
  bool Handlers = false;
  bool Kitty = false;
  bool StopKeyAsKey = false;
  std::string EscPrefixSetup;    // asks for Alt as an Esc prefix, where that must be asked
  std::string EscPrefixRestore;  // gives the terminal's own setting back
  TPixelMouseMode PixelMouse;
  bool MotionMouse = false;
  std::optional<TInputEnd> Closed;  // once no input will ever come: why
  std::string RestoreExtra;
  TTermSize ScreenSize;
  TScreenEncoder Encoder;
  TInputDecoder Decoder;
  std::chrono::steady_clock::time_point LastByte;
  std::string Frame;
  std::deque<TInputEvent> Pending;  // resize and redraw reports
  int FrameWriteCount = 0;
};
