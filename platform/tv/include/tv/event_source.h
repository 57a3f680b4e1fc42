// Turns the terminal's input into framework events: key codes with shift
// state, mouse presses with double clicks timed by DoubleDelay, swapped
// buttons under MouseReverse, auto-repeat while a button is held, and a
// paste as one evPaste event.
#pragma once

#include <cstdint>
#include <functional>

#include "term/terminal.h"
#include "tv/event.h"

class TEventSource {
public:
  // Milliseconds of a monotonic clock.
  using TClock = std::function<uint64_t()>;
  static uint64_t MonotonicMs();

  explicit TEventSource(TTerminal& terminal, TClock clock = MonotonicMs);

  // The next event, waiting at most timeoutMs (negative: no limit, except
  // that auto-repeat events arrive while a button is held); evNothing when
  // the time ran out.
  TEvent Read(int timeoutMs);

  // Set when the terminal reported a new size or a lost screen; the
  // program clears them after acting.
  bool ResizePending = false;
  bool RedrawPending = false;

  uint8_t HeldButtons() const { return Held; }
  TTerminal& Terminal() { return Term; }

private:
  TEvent Translate(const TInputEvent& input);
  TEvent MouseEvent(uint16_t what, const TInputEvent& input);
  TEvent AutoEvent();
  uint8_t MapButtons(uint8_t buttons) const;

  TTerminal& Term;
  TClock Clock;
  uint8_t Held = 0;
  TPoint LastWhere;
  uint8_t LastDownButtons = 0;
  TPoint LastDownWhere;
  uint64_t LastDownTime = 0;
  bool LastDownWasDouble = false;
  bool HaveLastDown = false;
  uint64_t NextAutoTime = 0;
};
