// Entering and leaving graphics mode, and the results of the calls.
#include "bgi/graphics.h"
#include "graphics_state.h"

const TBgiDriver EgaVgaDriver{VGA};

int RegisterBGIdriver(const TBgiDriver& driver) {
  if (driver.Number != VGA) {
    Graphics().Result = grInvalidDriver;
    return grInvalidDriver;
  }
  return driver.Number;
}

namespace {

// The error InitGraph meets with this driver and mode, or grOk.
int CheckDriverAndMode(TGraphicsState& state, int driver, int mode) {
  if (state.Refusal != grOk) return state.Refusal;
  if (driver == Detect) return grOk;
  if (driver != VGA) return grInvalidDriver;
  if (mode != VGAHi) return grInvalidMode;
  return grOk;
}

// A fresh screen with every setting as InitGraph promises.
void StartAfresh(TGraphicsState& state) {
  state.View = TViewSettings{};
  state.Colour = White;
  state.Fill = TFillSettings{};
  state.LineStyle = TLineSettings{};
  state.WriteMode = CopyPut;
  state.Text = TTextSettings{};
  SetPosition(state, 0, 0);
  state.Frame.Fill({0, 0, ScreenWidth - 1, ScreenHeight - 1}, Black);
  state.Frame.MarkAllChanged();
}

}  // namespace

void InitGraph(int& driver, int& mode, const std::string& /*path*/) {
  TGraphicsState& state = Graphics();
  const int error = CheckDriverAndMode(state, driver, mode);
  state.Result = error;
  if (error != grOk) {
    driver = error;
    return;
  }
  driver = VGA;
  mode = VGAHi;
  StartAfresh(state);
  state.Active = true;
}

void CloseGraph() { Graphics().Active = false; }

int GraphResult() {
  TGraphicsState& state = Graphics();
  const int result = state.Result;
  state.Result = grOk;
  return result;
}

void SetInitGraphFailure(int error) { Graphics().Refusal = error; }

TFrameBuffer& GraphicsFrame() { return Graphics().Frame; }
