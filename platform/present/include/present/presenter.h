// The graphics screen as the drawing and the editor see it: the
// framebuffer is shown, keys are read (ReadKey: a character, or 0 and a
// scan code), and on leaving the text screen comes back. A real
// implementation drives a terminal; an in-memory one serves the tests.
#pragma once

#include <cstdint>

#include "bgi/framebuffer.h"

class TPresenter {
 public:
  virtual ~TPresenter() = default;

  // Shows what changed in the framebuffer since the last frame, taking its
  // changes, in one write. The framebuffer must live while keys are read:
  // a resize while waiting shows it again.
  virtual void Present(TFrameBuffer& frame) = 0;
  // True when ReadKey would return at once; never waits.
  virtual bool KeyPressed() = 0;
  // The next byte of key input; waits for a key.
  virtual uint8_t ReadKey() = 0;
  // Removes the picture and leaves a blank text screen, which the text layer
  // then draws in full; the next Present shows the whole picture again.
  virtual void Leave() = 0;
};
