// The viewport: the origin of the drawing calls' coordinates and, with
// clipping on, the bounds of what they draw.
#include "bgi/graphics.h"
#include "graphics_state.h"

void SetViewPort(int x1, int y1, int x2, int y2, bool clip) {
  TGraphicsState& state = Graphics();
  if (x1 < 0 || y1 < 0 || x1 > x2 || y1 > y2 || x2 >= ScreenWidth || y2 >= ScreenHeight) {
    state.Result = grError;
    return;
  }
  state.View = {x1, y1, x2, y2, clip};
  SetPosition(state, 0, 0);
}

TViewSettings GetViewSettings() { return Graphics().View; }

void ClearViewPort() {
  TGraphicsState& state = Graphics();
  if (state.Active) {
    const TPixelRect view{state.View.X1, state.View.Y1, state.View.X2, state.View.Y2};
    state.Frame.Fill(view, Black);
    if (state.Record) state.Record->Fill(view, Black);
  }
  SetPosition(state, 0, 0);
}
