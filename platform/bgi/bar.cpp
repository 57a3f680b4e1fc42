// Filled boxes.
#include <algorithm>

#include "bgi/graphics.h"
#include "graphics_state.h"

namespace {

// The fill colour a pattern paints; the hatched patterns paint solid.
uint8_t PatternColour(const TFillSettings& fill) {
  return static_cast<uint8_t>(fill.Pattern == EmptyFill ? Black : fill.Colour);
}

}  // namespace

// Through TFrameBuffer::Fill, so that the texts the bar paints over are
// dropped with their pixels.
void Bar(int x1, int y1, int x2, int y2) {
  TGraphicsState& state = Graphics();
  if (!state.Active) return;
  const TScreenPoint a = ToScreen(state, x1, y1), b = ToScreen(state, x2, y2);
  const TPixelRect clip = ClipRect(state);
  const long long left = std::max<long long>(std::min(a.X, b.X), clip.Left);
  const long long right = std::min<long long>(std::max(a.X, b.X), clip.Right);
  const long long top = std::max<long long>(std::min(a.Y, b.Y), clip.Top);
  const long long bottom = std::min<long long>(std::max(a.Y, b.Y), clip.Bottom);
  if (left > right || top > bottom) return;
  const TPixelRect box{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                       static_cast<int>(bottom)};
  state.Frame.Fill(box, PatternColour(state.Fill));
  if (state.Record) state.Record->Fill(box, PatternColour(state.Fill));
}
