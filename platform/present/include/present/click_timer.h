// Double clicks on the graphics screen: a press is the second of a double
// click when it follows a press of the same button, at about the same
// place, within the double-click time; the press after a double click
// starts again, so three quick presses are a double click and a click.
#pragma once

#include <optional>

#include "bgi/framebuffer.h"
#include "present/mouse_settings.h"
#include "present/screen_event.h"

class TClickTimer {
 public:
  explicit TClickTimer(TMouseSettings settings) : Settings(std::move(settings)) {}

  // Times one press (the clock is read once): true when it makes a double
  // click. "About the same place": within a few framebuffer pixels of the
  // pixels the first press's report stood for, so that a hand that shakes a
  // little and a cell report both count. A press off the picture is none
  // and is not the first of one.
  bool Press(const TScreenMouse& press);

 private:
  struct TFirstPress {
    TMouseButton Button;
    TPixelRect Covers;
    uint64_t Time;
  };

  TMouseSettings Settings;
  std::optional<TFirstPress> First;
};
