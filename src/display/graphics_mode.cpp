#include "display/graphics_mode.h"

#include <optional>
#include <string>
#include <utility>

#include "bgi/graphics.h"

namespace {

// One graphics screen and one desktop per program: the switch between them
// is the program's, not an object's.
struct TGraphicsMode {
  bool InGraphics = false;
  TDesktopServices* Services = nullptr;
  TGraphicsScreenOpener Opener;
  std::unique_ptr<TPresenter> Screen;
};

// Takes the picture off the terminal and ends graphics mode.
void EndGraphics(TGraphicsMode& mode) {
  if (mode.Screen) mode.Screen->Leave();
  mode.Screen.reset();
  CloseGraph();
  mode.InGraphics = false;
}

TGraphicsMode& Mode() {
  static TGraphicsMode mode;
  return mode;
}

}  // namespace

void SetDesktopServices(TDesktopServices* services) { Mode().Services = services; }

void SetGraphicsScreenOpener(TGraphicsScreenOpener opener) { Mode().Opener = std::move(opener); }

TPresenter* GraphicsScreen() { return Mode().Screen.get(); }

bool RegisterGraphicsDriver() { return RegisterBGIdriver(EgaVgaDriver) >= 0; }

bool InGraphics() { return Mode().InGraphics; }

bool EnterGraphics() {
  TGraphicsMode& mode = Mode();
  if (mode.InGraphics) return true;
  if (TDesktopServices* services = mode.Services) {
    services->DoneSysError();
    services->DoneEvents();
    services->DoneVideo();
    services->DoneMemory();
  }
  // No screen to show graphics on is what a missing adapter was: graphics
  // cannot start.
  mode.Screen = mode.Opener ? mode.Opener() : nullptr;
  int driver = grNotDetected;
  int graphicsMode = VGAHi;
  if (mode.Screen) {
    driver = VGA;
    InitGraph(driver, graphicsMode, "");
  }
  if (driver < 0) {
    mode.Screen.reset();
    LeaveGraphics();
    return false;
  }
  mode.InGraphics = true;
  return true;
}

void LeaveGraphics() {
  TGraphicsMode& mode = Mode();
  if (mode.InGraphics) EndGraphics(mode);
  if (TDesktopServices* services = mode.Services) {
    services->InitMemory();
    services->InitVideo();
    services->InitEvents();
    services->InitSysError();
    services->Redraw();
  }
}

void CloseGraphics() {
  TGraphicsMode& mode = Mode();
  if (mode.InGraphics) EndGraphics(mode);
}

namespace {

// What came of a click along with its press (drags, its release) is taken
// with it, so that the desktop gets no half of it; a key stays to be read.
void TakeRestOfClick(TPresenter& screen, TMouseButton button) {
  while (const std::optional<TScreenEvent> next = screen.PeekEvent()) {
    if (next->IsKey()) return;
    screen.ReadEvent();
    if (next->IsMouse(TMouseAction::Release) &&
        (next->Mouse.Button == button || next->Mouse.Button == TMouseButton::None))
      return;
  }
}

}  // namespace

void WaitForKey(TPresenter& screen) {
  for (;;) {
    const TScreenEvent event = screen.ReadEvent();
    if (event.IsKey()) return;
    if (event.IsPress()) {
      TakeRestOfClick(screen, event.Mouse.Button);
      return;
    }
  }
}
