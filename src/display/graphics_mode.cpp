#include "display/graphics_mode.h"

#include <string>

#include "bgi/graphics.h"

namespace {

// One graphics screen and one desktop per program: the switch between them
// is the program's, not an object's.
struct TGraphicsMode {
  bool InGraphics = false;
  TDesktopServices* Services = nullptr;
};

TGraphicsMode& Mode() {
  static TGraphicsMode mode;
  return mode;
}

}  // namespace

void SetDesktopServices(TDesktopServices* services) { Mode().Services = services; }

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
  int driver = VGA;
  int graphicsMode = VGAHi;
  InitGraph(driver, graphicsMode, "");
  if (driver < 0) {
    LeaveGraphics();
    return false;
  }
  mode.InGraphics = true;
  return true;
}

void LeaveGraphics() {
  TGraphicsMode& mode = Mode();
  if (mode.InGraphics) CloseGraph();
  mode.InGraphics = false;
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
  if (!mode.InGraphics) return;
  CloseGraph();
  mode.InGraphics = false;
}
