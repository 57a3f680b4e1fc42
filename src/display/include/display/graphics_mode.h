// Switching the whole terminal from the text desktop to the 640 x 480
// graphics screen and back. While the graphics screen is shown the
// desktop's services are shut down, no view is drawn and no event is read;
// leaving starts them again in the reverse order and redraws the whole
// desktop as it was.
#pragma once

#include <functional>
#include <memory>

#include "graph/graph.h"
#include "present/presenter.h"

// What the desktop stops while the graphics screen is shown, and starts
// again afterwards; the application provides them.
class TDesktopServices {
 public:
  virtual ~TDesktopServices() = default;
  virtual void DoneSysError() = 0;
  virtual void DoneEvents() = 0;  // keyboard and mouse handling
  virtual void DoneVideo() = 0;   // the text screen
  virtual void DoneMemory() = 0;  // the views' screen buffers
  virtual void InitMemory() = 0;
  virtual void InitVideo() = 0;
  virtual void InitEvents() = 0;
  virtual void InitSysError() = 0;
  // Draws the whole desktop again: menu bar, windows, status line.
  virtual void Redraw() = 0;
};

// The services the switch stops and starts; none (null) before the
// application is up, and then the switch leaves the desktop alone.
void SetDesktopServices(TDesktopServices* services);

// Opens what shows the graphics screen on the terminal; null when nothing
// can show it there.
using TGraphicsScreenOpener = std::function<std::unique_ptr<TPresenter>()>;
void SetGraphicsScreenOpener(TGraphicsScreenOpener opener);

// What shows the graphics screen while it is shown, else null.
TPresenter* GraphicsScreen();

// Registers the built-in graphics driver; false when it is refused.
bool RegisterGraphicsDriver();

// The graphics screen is shown.
bool InGraphics();

// Shows the graphics screen: true when it is now shown. It fails when the
// screen cannot be opened or graphics cannot start; the desktop is then
// back as it was.
bool EnterGraphics();
// Back to the desktop, redrawn.
void LeaveGraphics();
// At the program's end: ends graphics mode if it is still on.
void CloseGraphics();

// Waits for one whole key on the graphics screen, or a click of any mouse
// button anywhere: an extended key's scan code is taken with its 0, and the
// release of the click with its press where it came along, so that neither
// is left for whatever reads next. Mouse motion, releases and the wheel do
// not end the wait.
void WaitForKey(TPresenter& screen);
