/*
 * Holds the one graphics state, built when Graphics is first called, and derives clipping, screen
 * coordinates and plot mode from its settings.
 */
#include "graphics_state.h"

TGraphicsState& Graphics() {
  static TGraphicsState state;
  return state;
}

TPixelRect ClipRect(const TGraphicsState& state) {
  if (!state.View.Clip) return {0, 0, ScreenWidth - 1, ScreenHeight - 1};
  return {state.View.X1, state.View.Y1, state.View.X2, state.View.Y2};
}

TScreenPoint ToScreen(const TGraphicsState& state, int x, int y) {
  return {static_cast<long long>(x) + state.View.X1, static_cast<long long>(y) + state.View.Y1};
}

TPixelBatch::TMode BatchMode(const TGraphicsState& state) {
  // A write mode other than XorPut plots as Copy.
  return state.WriteMode == XorPut ? TPixelBatch::TMode::Xor : TPixelBatch::TMode::Copy;
}

void SetPosition(TGraphicsState& state, int x, int y) {
  state.Position = {x, y};
  state.ChainOpen = false;
}
