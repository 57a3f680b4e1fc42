// How the graphics screen reads the mouse buttons, as the desktop's mouse
// options set them: the longest time between two presses that still makes
// a double click, whether the left and right buttons are swapped, and the
// clock the presses are timed by.
#pragma once

#include <cstdint>
#include <functional>

struct TMouseSettings {
  // Milliseconds of a monotonic clock.
  using TClock = std::function<uint64_t()>;
  static uint64_t MonotonicMs();

  int DoubleClickMs = 8 * 55;  // the desktop's default, 8 ticks of 55 ms
  bool Reverse = false;        // the physical right button is the left one, and back
  TClock Clock = MonotonicMs;  // read once for each press
};
