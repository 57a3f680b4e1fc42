// The graphics screen's input from the terminal's decoded events: a key as
// ReadKey knows it (a character, or an extended key's scan code: arrows,
// PgUp, PgDn, Home, End, Ins, Del, Ctrl+arrows, Ctrl+Home, Shift+Tab, the
// Alt letters, function keys), or the mouse on the framebuffer pixel under
// it, with the left and right buttons swapped where the mouse settings say
// so and each press told whether it makes a double click. Pastes are read and dropped; a resize or a lost screen is handed to
// the presenter, which shows the picture again.
#pragma once

#include <functional>
#include <optional>

#include "present/click_timer.h"
#include "present/mouse_settings.h"
#include "present/screen_event.h"
#include "term/terminal.h"

class TEventReader {
 public:
  // The next input event, waiting at most timeoutMs (-1: without limit);
  // nothing when the time ran out or the source has nothing more. A
  // terminal's TInputEnded passes through the reader.
  using TInputSource = std::function<std::optional<TInputEvent>(int timeoutMs)>;
  // Called with a Resize or Redraw event.
  using TScreenHandler = std::function<void(const TInputEvent&)>;
  // Where on the framebuffer a mouse report lands.
  struct TMouseSpot {
    std::optional<TPixelPoint> Pixel;  // the pixel under it; nothing off the picture
    TPixelRect Covers;                 // the pixels it may stand for; empty off the picture
  };
  using TPixelFinder = std::function<TMouseSpot(const TInputEvent&)>;

  TEventReader(TInputSource input, TScreenHandler screen, TPixelFinder pixels,
               TMouseSettings mouse = {})
      : Input(std::move(input)), Screen(std::move(screen)), Pixels(std::move(pixels)),
        Reverse(mouse.Reverse), Clicks(std::move(mouse)) {}

  // The next screen event when one is there at once; never waits.
  std::optional<TScreenEvent> Poll();
  // The next screen event, waiting for one; Esc when the source has
  // nothing more.
  TScreenEvent Wait();

 private:
  std::optional<TScreenEvent> Take(const TInputEvent& event);

  TInputSource Input;
  TScreenHandler Screen;
  TPixelFinder Pixels;
  bool Reverse;
  TClickTimer Clicks;
};
