#include "present/event_reader.h"

#include "term/keys.h"

namespace {

TScreenKey KeyOf(uint16_t keyCode, uint8_t shiftState = 0) {
  const uint8_t ch = KeyCharCode(keyCode);
  const bool shift = (shiftState & (ShiftLeft | ShiftRight)) != 0;
  if (ch == 0) return {true, KeyScanCode(keyCode), shift};
  return {false, ch, shift};
}

TMouseButton ButtonOf(uint8_t bit, bool reverse) {
  switch (bit) {
    case MouseButtonLeft: return reverse ? TMouseButton::Right : TMouseButton::Left;
    case MouseButtonMiddle: return TMouseButton::Middle;
    case MouseButtonRight: return reverse ? TMouseButton::Left : TMouseButton::Right;
    default: return TMouseButton::None;
  }
}

std::optional<TMouseAction> ActionOf(const TInputEvent& event) {
  switch (event.Kind) {
    case TInputKind::MouseDown: return TMouseAction::Press;
    case TInputKind::MouseUp: return TMouseAction::Release;
    case TInputKind::MouseMove: return TMouseAction::Motion;
    case TInputKind::MouseWheel:
      return event.WheelDelta < 0 ? TMouseAction::WheelUp : TMouseAction::WheelDown;
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<TScreenEvent> TEventReader::Poll() {
  for (;;) {
    const std::optional<TInputEvent> event = Input(0);
    if (!event) return std::nullopt;
    if (auto screenEvent = Take(*event)) return screenEvent;
  }
}

TScreenEvent TEventReader::Wait() {
  for (;;) {
    const std::optional<TInputEvent> event = Input(-1);
    if (!event) return TScreenEvent::OfKey(KeyOf(kbEsc));
    if (auto screenEvent = Take(*event)) return *screenEvent;
  }
}

// A key or a mouse report becomes a screen event; the rest gives none.
std::optional<TScreenEvent> TEventReader::Take(const TInputEvent& event) {
  if (event.Kind == TInputKind::Resize || event.Kind == TInputKind::Redraw) {
    if (Screen) Screen(event);
    return std::nullopt;
  }
  if (event.Kind == TInputKind::Key) {
    if (event.KeyCode == kbNoKey) return std::nullopt;
    return TScreenEvent::OfKey(KeyOf(event.KeyCode, event.ShiftState));
  }
  const std::optional<TMouseAction> action = ActionOf(event);
  if (!action) return std::nullopt;
  TScreenMouse mouse;
  mouse.Action = *action;
  mouse.Button = ButtonOf(event.Button, Reverse);
  mouse.Modifiers = {(event.ShiftState & (ShiftLeft | ShiftRight)) != 0,
                     (event.ShiftState & ShiftCtrl) != 0, (event.ShiftState & ShiftAlt) != 0};
  if (Pixels) {
    const TMouseSpot spot = Pixels(event);
    mouse.Pixel = spot.Pixel;
    mouse.Covers = spot.Covers;
  }
  if (mouse.Action == TMouseAction::Press) mouse.Double = Clicks.Press(mouse);
  return TScreenEvent::OfMouse(mouse);
}
