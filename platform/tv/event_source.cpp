/*
 * Turns terminal input into events and adds what needs timing: repeated mouse events while a
 * button is held, and double clicks. Read waits no longer than the next repeat is due, then passes
 * input to Translate, which updates the held buttons and the last position that AutoEvent uses.
 * Resize and redraw requests set a pending flag and yield an empty event.
 */
#include "tv/event_source.h"

#include <chrono>

#include "tv/globals.h"

uint64_t TEventSource::MonotonicMs() {
  using namespace std::chrono;
  // A steady clock is not moved by changes to the system time, which would upset the delays.
  return static_cast<uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

TEventSource::TEventSource(TTerminal& terminal, TClock clock)
    : Term(terminal), Clock(std::move(clock)) {}

uint8_t TEventSource::MapButtons(uint8_t buttons) const {
  if (!MouseReverse) return buttons;
  // Left and right are cleared and then set crosswise; other buttons pass through unchanged.
  uint8_t swapped = buttons & static_cast<uint8_t>(~(mbLeftButton | mbRightButton));
  if (buttons & mbLeftButton) swapped |= mbRightButton;
  if (buttons & mbRightButton) swapped |= mbLeftButton;
  return swapped;
}

TEvent TEventSource::Read(int timeoutMs) {
  int wait = timeoutMs;
  if (Held) {
    uint64_t now = Clock();
    // Tested before the subtraction below, which is unsigned and would wrap once the time has
    // passed.
    if (now >= NextAutoTime) return AutoEvent();
    int untilAuto = static_cast<int>(NextAutoTime - now);
    // A negative wait has no limit, so any repeat time replaces it: -1 with 40 ms to go becomes
    // 40.
    if (wait < 0 || untilAuto < wait) wait = untilAuto;
  }
  std::optional<TInputEvent> input = Term.ReadInput(wait);
  if (!input) {
    // The wait may have ended because it was shortened for the repeat.
    if (Held && Clock() >= NextAutoTime) return AutoEvent();
    return TEvent{};
  }
  return Translate(*input);
}

TEvent TEventSource::AutoEvent() {
  NextAutoTime = Clock() + TickMs;
  TEvent e;
  e.What = evMouseAuto;
  e.Mouse.Where = LastWhere;
  e.Mouse.Buttons = Held;
  return e;
}

TEvent TEventSource::MouseEvent(uint16_t what, const TInputEvent& input) {
  TEvent e;
  e.What = what;
  e.Mouse.Where = {input.Cell.X, input.Cell.Y};
  e.Mouse.Buttons = MapButtons(input.Buttons);
  e.Mouse.ControlKeyState = input.ShiftState;
  LastWhere = e.Mouse.Where;
  return e;
}

TEvent TEventSource::Translate(const TInputEvent& input) {
  switch (input.Kind) {
    case TInputKind::Key:
      return TEvent::Key(input.KeyCode, input.ShiftState);
    case TInputKind::MouseDown: {
      TEvent e = MouseEvent(evMouseDown, input);
      uint64_t now = Clock();
      // A press that completed a double click cannot start another, so three quick clicks give
      // single, double, single.
      bool isDouble = HaveLastDown && !LastDownWasDouble && e.Mouse.Buttons == LastDownButtons &&
                      e.Mouse.Where == LastDownWhere &&
                      now - LastDownTime <= static_cast<uint64_t>(DoubleDelay) * TickMs;
      if (isDouble) e.Mouse.EventFlags |= meDoubleClick;
      HaveLastDown = true;
      LastDownWasDouble = isDouble;
      LastDownButtons = e.Mouse.Buttons;
      LastDownWhere = e.Mouse.Where;
      LastDownTime = now;
      Held = e.Mouse.Buttons;
      // The first repeat waits RepeatDelay ticks; AutoEvent spaces the following ones a single
      // tick apart.
      NextAutoTime = now + static_cast<uint64_t>(RepeatDelay) * TickMs;
      return e;
    }
    case TInputKind::MouseUp: {
      TEvent e = MouseEvent(evMouseUp, input);
      // Buttons still reported as down go on repeating; none stops the repeats.
      Held = e.Mouse.Buttons;
      return e;
    }
    case TInputKind::MouseMove: {
      TEvent e = MouseEvent(evMouseMove, input);
      e.Mouse.EventFlags |= meMouseMoved;
      Held = e.Mouse.Buttons;
      return e;
    }
    case TInputKind::MouseWheel: {
      TEvent e = MouseEvent(evMouseWheel, input);
      e.Mouse.WheelDelta = input.WheelDelta;
      return e;
    }
    case TInputKind::Paste:
      // One event for the whole text, never keys: a letter of it must not
      // choose a menu entry, nor a line end press a button.
      if (input.Text.empty()) return TEvent{};
      return TEvent::Paste(input.Text);
    case TInputKind::Resize:
      ResizePending = true;
      return TEvent{};
    case TInputKind::Redraw:
      RedrawPending = true;
      return TEvent{};
  }
  return TEvent{};
}
