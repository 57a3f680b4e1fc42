// The graphics screen as the drawing and the editor see it: the
// framebuffer is shown, input is read as screen events (keys, and the mouse
// in framebuffer pixels), and on leaving the text screen comes back. Code
// that wants keys alone reads them as ever (ReadKey: a character, or 0 and
// a scan code). A real implementation drives a terminal; an in-memory one
// serves the tests.
#pragma once

#include <cstdint>
#include <optional>

#include "bgi/framebuffer.h"
#include "present/screen_event.h"

class TPresenter {
 public:
  virtual ~TPresenter() = default;

  // Shows what changed in the framebuffer since the last frame, taking its
  // changes, in one write. The framebuffer must live while input is read:
  // a resize while waiting shows it again.
  virtual void Present(TFrameBuffer& frame) = 0;
  // Removes the picture and leaves a blank text screen, which the text layer
  // then draws in full; the next Present shows the whole picture again.
  virtual void Leave() = 0;
  // Mouse motion read while no button is held too (for a cursor that
  // follows the mouse), while on; Leave turns it off. Nothing where the
  // screen has no mouse.
  virtual void ReportMotion(bool /*on*/) {}

  // While on, Ctrl+Z is read as a key, as the editor takes it, instead of
  // stopping the program; off by default.
  virtual void SetStopKeyAsKey(bool /*on*/) {}

  // True when ReadEvent would return at once; never waits.
  bool EventWaiting();
  // The event ReadEvent would return at once, left for it; nothing when
  // none waits. Never waits.
  std::optional<TScreenEvent> PeekEvent();
  // The next key or mouse event, waiting for one. When the terminal's input
  // ends for good TInputEnded passes through; a source that only has nothing
  // more (a test's script done) gives Esc, the key that leaves every
  // graphics screen.
  TScreenEvent ReadEvent();

  // Keys alone: mouse events are read and passed over. True when ReadKey
  // would return at once; never waits.
  bool KeyPressed();
  // The next byte of key input, waiting for a key: an ordinary key's
  // character, or 0 and then (at the next call) an extended key's scan code.
  uint8_t ReadKey();

 protected:
  // The next event when one is there at once, else nothing; never waits.
  virtual std::optional<TScreenEvent> PollEvent() = 0;
  // The next event, waiting for one; Esc where no input will ever come.
  virtual TScreenEvent WaitEvent() = 0;

 private:
  std::optional<TScreenEvent> Waiting;  // read ahead by EventWaiting or KeyPressed
  std::optional<uint8_t> ScanCode;      // owed by ReadKey after an extended key's 0
};
