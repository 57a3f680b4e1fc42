// Lines, the current position and rectangle outlines.
#include <algorithm>
#include <climits>
#include <cmath>

#include "bgi/graphics.h"
#include "graphics_state.h"
#include "bgi/line_raster.h"

namespace {

int ToInt(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

// The part of the box of a line's ends inside the clip, which holds every
// pixel of the line that is drawn.
TPixelRect Cover(TScreenPoint a, TScreenPoint b, const TPixelRect& clip) {
  const long long left = std::max<long long>(std::min(a.X, b.X), clip.Left);
  const long long right = std::min<long long>(std::max(a.X, b.X), clip.Right);
  const long long top = std::max<long long>(std::min(a.Y, b.Y), clip.Top);
  const long long bottom = std::min<long long>(std::max(a.Y, b.Y), clip.Bottom);
  if (left > right || top > bottom) return {};
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
          static_cast<int>(bottom)};
}

// The line's pixels in the current colour, leaving out `skip` (a pixel
// already lit by the same call or the one before); ends are screen points.
void Segment(TPixelBatch& batch, const TGraphicsState& state, TScreenPoint from, TScreenPoint to,
             const TScreenPoint* skip = nullptr) {
  const TPixelRect clip = ClipRect(state);
  if (state.Record && !state.InArrowhead)
    state.Record->Add(TLineShape{{ToInt(from.X), ToInt(from.Y)}, {ToInt(to.X), ToInt(to.Y)},
                                 static_cast<uint8_t>(state.Colour & 0x0F)});
  batch.PlotAllInside(Cover(from, to, clip), static_cast<uint8_t>(state.Colour), [&](auto plot) {
    line_raster::Raster(from.X, from.Y, to.X, to.Y, clip, [&](int x, int y) {
      if (skip == nullptr || x != skip->X || y != skip->Y) plot(x, y);
    });
  });
}

}  // namespace

void Line(int x1, int y1, int x2, int y2) {
  TGraphicsState& state = Graphics();
  if (!state.Active) return;
  TPixelBatch batch(state.Frame, BatchMode(state));
  Segment(batch, state, ToScreen(state, x1, y1), ToScreen(state, x2, y2));
}

void MoveTo(int x, int y) { SetPosition(Graphics(), x, y); }

void LineTo(int x, int y) {
  TGraphicsState& state = Graphics();
  if (state.Active) {
    const TScreenPoint from = ToScreen(state, state.Position.X, state.Position.Y);
    TPixelBatch batch(state.Frame, BatchMode(state));
    Segment(batch, state, from, ToScreen(state, x, y), state.ChainOpen ? &from : nullptr);
  }
  state.Position = {x, y};
  state.ChainOpen = true;
}

namespace {

// A wing's end: the tip moved by `length` in the direction, rounded to the
// nearest pixel, halves away from zero; kept within int.
TPixelPoint WingEnd(int x, int y, double direction, int length) {
  const auto moved = [length](int from, double unit) {
    const double to = from + static_cast<double>(std::llround(length * unit));
    return static_cast<int>(std::clamp(to, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
  };
  return {moved(x, std::cos(direction)), moved(y, std::sin(direction))};
}

TPixelPoint OnScreen(const TGraphicsState& state, TPixelPoint point) {
  const TScreenPoint at = ToScreen(state, point.X, point.Y);
  return {ToInt(at.X), ToInt(at.Y)};
}

}  // namespace

void Arrowhead(int x, int y, double angle, int length, double opening) {
  if (!std::isfinite(angle) || !std::isfinite(opening)) return;
  const TPixelPoint first = WingEnd(x, y, angle - opening, length);
  const TPixelPoint second = WingEnd(x, y, angle + opening, length);
  TGraphicsState& state = Graphics();
  state.InArrowhead = true;
  MoveTo(first.X, first.Y);
  LineTo(x, y);
  LineTo(second.X, second.Y);
  state.InArrowhead = false;
  if (!state.Active) return;
  const TPixelPoint tip = OnScreen(state, {x, y});
  TArrowMark mark{tip, {OnScreen(state, first), OnScreen(state, second)}, angle,
                  static_cast<uint8_t>(state.Colour & 0x0F), {}};
  if (state.Record) state.Record->Add(mark);
  const TPixelRect clip = ClipRect(state);
  if (tip.X < clip.Left || tip.X > clip.Right || tip.Y < clip.Top || tip.Y > clip.Bottom) return;
  const TPixelRect wings = WingsBox(mark);
  mark.Box = {std::max(wings.Left, clip.Left), std::max(wings.Top, clip.Top),
              std::min(wings.Right, clip.Right), std::min(wings.Bottom, clip.Bottom)};
  state.Frame.AddArrow(mark);
}

int GetX() { return Graphics().Position.X; }

int GetY() { return Graphics().Position.Y; }

// The top and bottom rows run the full width, the sides only between them,
// so no corner is lit twice.
void Rectangle(int x1, int y1, int x2, int y2) {
  TGraphicsState& state = Graphics();
  if (!state.Active) return;
  const TScreenPoint a = ToScreen(state, x1, y1), b = ToScreen(state, x2, y2);
  const long long left = std::min(a.X, b.X), right = std::max(a.X, b.X);
  const long long top = std::min(a.Y, b.Y), bottom = std::max(a.Y, b.Y);
  TPixelBatch batch(state.Frame, BatchMode(state));
  Segment(batch, state, {left, top}, {right, top});
  if (bottom == top) return;
  Segment(batch, state, {left, bottom}, {right, bottom});
  if (bottom - top < 2) return;
  Segment(batch, state, {left, top + 1}, {left, bottom - 1});
  if (right == left) return;
  Segment(batch, state, {right, top + 1}, {right, bottom - 1});
}
