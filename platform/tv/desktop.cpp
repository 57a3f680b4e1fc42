#include "tv/desktop.h"

#include <algorithm>
#include <cmath>

#include "tv/draw_buffer.h"
#include "tv/stream.h"
#include "tv/window.h"

TBackground::TBackground(const TRect& bounds, char pattern) : TView(bounds), Pattern(pattern) {
  GrowMode = gfGrowHiX | gfGrowHiY;
}

TBackground::TBackground(TInStream& in) : TView(in), Pattern(static_cast<char>(in.ReadU8())) {}

void TBackground::Write(TOutStream& out) const {
  TView::Write(out);
  out.WriteU8(static_cast<uint8_t>(Pattern));
}

void TBackground::Draw() {
  TDrawBuffer b;
  b.MoveChar(0, static_cast<uint8_t>(Pattern), MapColor(1), Size.X);
  WriteLine(0, 0, Size.X, Size.Y, b);
}

TDeskTop::TDeskTop(const TRect& bounds) : TGroup(bounds) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  Background = new TBackground(GetExtent(), DefaultBkgrnd);
  Insert(Background);
}

std::vector<TView*> TDeskTop::TileableWindows() const {
  std::vector<TView*> windows;
  for (TView* v : Views())
    if ((v->Options & ofTileable) && (v->State & sfVisible)) windows.push_back(v);
  return windows;
}

void TDeskTop::HandleEvent(TEvent& event) {
  TGroup::HandleEvent(event);
  if (event.What != evCommand) return;
  switch (event.Message.Command) {
    case cmNext:
      SelectNext(true);
      break;
    case cmPrev:
      if (Current && Current != Background) Current->PutInFrontOf(Background);
      break;
    default:
      return;
  }
  ClearEvent(event);
}

void TDeskTop::ChangeBounds(const TRect& bounds) {
  TGroup::ChangeBounds(bounds);
  // Windows stay inside the desktop when the screen shrinks: moved, and made
  // smaller only when the user could resize them; a dialog keeps its size
  // and shows its top left corner.
  for (TView* v : std::vector<TView*>(Views())) {
    if (v == Background) continue;
    TRect r = v->GetBounds();
    const auto* window = dynamic_cast<const TWindow*>(v);
    const bool resizable = window && (window->Flags & wfGrow);
    int w = resizable ? std::min(r.Width(), Size.X) : r.Width();
    int h = resizable ? std::min(r.Height(), Size.Y) : r.Height();
    const TPoint origin = OriginInside(r.A, {w, h}, GetExtent());
    const TRect placed(origin, origin + TPoint{w, h});
    if (resizable) v->Locate(placed);
    else if (placed != r) v->ChangeBounds(placed);
  }
}

namespace {

// Gives a window its tile, then moves it back inside `area` where its
// minimum size made it stick out, so every window stays on the desktop.
void PlaceInside(TView* window, const TRect& tile, const TRect& area) {
  window->Locate(tile);
  const TPoint origin = OriginInside(window->Origin, window->Size, area);
  if (origin != window->Origin) window->MoveTo(origin.X, origin.Y);
}

}  // namespace

void TDeskTop::Tile(const TRect& r) {
  std::vector<TView*> windows = TileableWindows();
  int n = static_cast<int>(windows.size());
  if (n == 0) return;
  int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
  // Columns on the left hold fewer windows when n does not divide evenly.
  int placed = 0;
  for (int c = 0; c < cols; ++c) {
    int inColumn = (n - placed) / (cols - c);
    int x0 = r.A.X + c * r.Width() / cols;
    int x1 = r.A.X + (c + 1) * r.Width() / cols;
    for (int k = 0; k < inColumn; ++k) {
      int y0 = r.A.Y + k * r.Height() / inColumn;
      int y1 = r.A.Y + (k + 1) * r.Height() / inColumn;
      // Front windows take the first tiles.
      PlaceInside(windows[static_cast<size_t>(placed + k)], TRect(x0, y0, x1, y1), r);
    }
    placed += inColumn;
  }
}

void TDeskTop::Cascade(const TRect& r) {
  std::vector<TView*> windows = TileableWindows();
  int n = static_cast<int>(windows.size());
  // The rearmost window is at the top left, each one in front of it one
  // cell further in, all sharing the bottom right corner.
  for (int i = 0; i < n; ++i) {
    TView* v = windows[static_cast<size_t>(n - 1 - i)];
    PlaceInside(v, TRect(r.A.X + i, r.A.Y + i, r.B.X, r.B.Y), r);
  }
}
