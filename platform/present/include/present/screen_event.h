// What the graphics screen reads: one whole key, or the mouse on the
// picture, in the framebuffer's own pixels whatever the terminal shows it
// with.
#pragma once

#include <cstdint>
#include <optional>

#include "bgi/framebuffer.h"

// One whole key as ReadKey gives it: a character, or an extended key's
// scan code; and whether Shift was held, where the terminal tells (the
// kitty keyboard protocol tells Ctrl+Shift+Z from Ctrl+Z).
struct TScreenKey {
  bool Extended = false;  // an extended key: Code is its scan code
  uint8_t Code = 0;       // else the character
  bool Shift = false;
  bool operator==(const TScreenKey&) const = default;
};

enum class TMouseButton : uint8_t { None, Left, Middle, Right };
enum class TMouseAction : uint8_t { Press, Release, Motion, WheelUp, WheelDown };

struct TMouseModifiers {
  bool Shift = false;
  bool Ctrl = false;
  bool Alt = false;
  bool operator==(const TMouseModifiers&) const = default;
};

struct TScreenMouse {
  TMouseAction Action = TMouseAction::Press;
  // The button pressed or released; for motion the one held (a drag), None
  // when none is held; None for the wheel and for a release the terminal
  // does not name.
  TMouseButton Button = TMouseButton::None;
  TMouseModifiers Modifiers;
  // The framebuffer pixel under the mouse; none when it lies off the picture.
  std::optional<TPixelPoint> Pixel;
  // The framebuffer pixels the report may stand for, for what a click hits:
  // those the reported cell shows, or the one terminal pixel (a pixel or
  // two where the picture is shrunk); empty off the picture.
  TPixelRect Covers;
  // A press that makes a double click with the one before.
  bool Double = false;
  bool operator==(const TScreenMouse&) const = default;
};

enum class TScreenEventKind : uint8_t { Key, Mouse };

struct TScreenEvent {
  TScreenEventKind Kind = TScreenEventKind::Key;
  TScreenKey Key;      // of a key event
  TScreenMouse Mouse;  // of a mouse event

  static TScreenEvent OfKey(TScreenKey key) { return {TScreenEventKind::Key, key, {}}; }
  static TScreenEvent OfMouse(const TScreenMouse& mouse) {
    return {TScreenEventKind::Mouse, {}, mouse};
  }
  bool IsKey() const { return Kind == TScreenEventKind::Key; }
  bool IsMouse(TMouseAction action) const {
    return Kind == TScreenEventKind::Mouse && Mouse.Action == action;
  }
  // A button went down: the start of a click or of a drag.
  bool IsPress() const { return IsMouse(TMouseAction::Press); }
  // The mouse moved with a button held.
  bool IsDrag() const { return IsMouse(TMouseAction::Motion) && Mouse.Button != TMouseButton::None; }
  bool operator==(const TScreenEvent&) const = default;
};
