// ReadKey and KeyPressed as the graphics screen's programs know them: an
// ordinary key gives its character; an extended key (arrows, PgUp, PgDn,
// Home, End, Ins, Del, Ctrl+arrows, Ctrl+Home, Shift+Tab, the Alt
// letters, function keys) gives 0 and then its PC scan code. Mouse events
// and pastes are read and dropped; a resize or a lost screen is handed to
// the presenter, which shows the picture again.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "term/terminal.h"

class TKeyReader {
 public:
  // The next input event, waiting at most timeoutMs (-1: without limit);
  // nothing when the time ran out or no input will ever come.
  using TInputSource = std::function<std::optional<TInputEvent>(int timeoutMs)>;
  // Called with a Resize or Redraw event.
  using TScreenHandler = std::function<void(const TInputEvent&)>;

  TKeyReader(TInputSource input, TScreenHandler screen)
      : Input(std::move(input)), Screen(std::move(screen)) {}

  // True when ReadKey would return at once; never waits.
  bool KeyPressed();
  // The next byte of key input, waiting for a key. Where no input will ever
  // come (the terminal is gone, a test's script has ended) it gives Esc, the
  // key that leaves every graphics screen.
  uint8_t ReadKey();

 private:
  void Take(const TInputEvent& event);

  TInputSource Input;
  TScreenHandler Screen;
  std::optional<uint8_t> Ready;     // the next byte: a character, or the 0 of an extended key
  std::optional<uint8_t> ScanCode;  // owed after that 0
};
