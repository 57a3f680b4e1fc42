// The terminal as the text desktop sees it: a grid of code page 437 cells to
// show, and decoded input events to read. A real implementation drives a
// Linux terminal; an in-memory one serves the tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "term/cell.h"
#include "term/glyph_set.h"
#include "term/input_end.h"
#include "term/input_event.h"
#include "term/terminal_replies.h"

class TTerminal {
 public:
  virtual ~TTerminal() = default;

  virtual TTermSize Size() const = 0;

  // Shows a frame of Size().Columns x Size().Rows cells, row by row; only
  // what differs from the last frame is sent. The cursor is shown at
  // (cursorX, cursorY) when cursorVisible.
  virtual void Present(const std::vector<TCell>& cells, int cursorX, int cursorY,
                       bool cursorVisible) = 0;

  // The next input event, waiting at most timeoutMs milliseconds (a negative
  // value waits without limit). Nothing when the time ran out. Once no input
  // will ever come (the terminal closed or failed, a hang-up or termination
  // was signalled) it throws TInputEnded, whatever the caller waits for.
  virtual std::optional<TInputEvent> ReadInput(int timeoutMs) = 0;

  // Hands the screen back to the shell (the shell's own terminal state),
  // and takes it again; used around running a command shell or graphics.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;

  // Sends bytes as they are (graphics protocols use this).
  virtual void WriteRaw(std::string_view bytes) = 0;

  // File descriptors that become readable when input may be waiting, for a
  // caller that waits on them together with other work; after one becomes
  // readable, ReadInput(0) returns what arrived. None in memory.
  virtual std::vector<int> InputFds() const { return {}; }

  // Bytes sent before the terminal is handed back to the shell (on exit, on
  // a signal, after a crash, on suspend), e.g. to delete images a graphics
  // protocol left on the screen.
  virtual void SetRestoreExtra(std::string_view /*bytes*/) {}

  // While on, Ctrl+Z is read as a key instead of stopping the program as
  // it does in the shell; off by default.
  virtual void SetStopKeyAsKey(bool /*on*/) {}

  // Mouse reports in the terminal's own pixels (TInputEvent::Pixel) while
  // on, where the terminal has them; in cells elsewhere and while off. The
  // graphics screen has them on while it is shown.
  virtual void SetPixelMouse(bool /*on*/) {}
  // Mouse motion reported while no button is held too, while on; the desktop
  // gets presses, releases and drags alone.
  virtual void SetMotionMouse(bool /*on*/) {}

  // What the terminal answered to the queries sent at start-up.
  virtual const TTerminalReplies& Replies() const {
    static const TTerminalReplies None;
    return None;
  }
  // The window's size in pixels as the kernel's window size holds it, where
  // the terminal fills it in; less reliable than a reply (some include a border).
  virtual std::optional<TPixelExtent> WindowPixels() const { return std::nullopt; }
  // How the terminal shows characters: UTF-8, or the locale's own set with
  // the line-drawing set beside it. Whatever else writes text there (a
  // graphics presenter drawing in characters) follows it too.
  virtual const TGlyphSet& Glyphs() const {
    static const TGlyphSet Utf8 = TGlyphSet::Utf8();
    return Utf8;
  }
};
