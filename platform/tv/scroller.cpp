/*
 * Shows a window onto a larger area, with Delta as its first visible cell and Limit as the size of
 * the area. Where a scroll bar is attached, the bar holds the position: changes go to the bar, its
 * broadcast comes back through HandleEvent, and ScrollDraw copies its value into Delta. Changes of
 * size or limit pass through UpdateBars, which gives the bars new ranges.
 */
#include "tv/scroller.h"

#include <algorithm>

#include "tv/peers.h"
#include "tv/scroll_bar.h"
#include "tv/stream.h"

TScroller::TScroller(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar)
    : TView(bounds), HScrollBar(hScrollBar), VScrollBar(vScrollBar) {
  Options |= ofSelectable;
  EventMask |= evBroadcast | evMouseWheel;
}

// The bars are stored as peer indices, which ResolvePeers turns into pointers once the tab order
// is known.
TScroller::TScroller(TInStream& in)
    : TView(in), HScrollBarIndex(in.ReadU16()), VScrollBarIndex(in.ReadU16()) {
  Delta.X = std::max(0, in.ReadI32());
  Delta.Y = std::max(0, in.ReadI32());
  Limit.X = std::max(0, in.ReadI32());
  Limit.Y = std::max(0, in.ReadI32());
}

void TScroller::Write(TOutStream& out) const {
  TView::Write(out);
  out.WriteU16(PeerIndex(*this, HScrollBar));
  out.WriteU16(PeerIndex(*this, VScrollBar));
  for (int value : {Delta.X, Delta.Y, Limit.X, Limit.Y}) out.WriteI32(value);
}

void TScroller::ResolvePeers(const std::vector<TView*>& tabOrder) {
  HScrollBar = PeerAt<TScrollBar>(tabOrder, HScrollBarIndex);
  VScrollBar = PeerAt<TScrollBar>(tabOrder, VScrollBarIndex);
}

// A limit of 100 in a view 20 cells high gives a range of 0 to 80 and a page of 19. An area
// smaller than the view gives the range 0 to 0.
void TScroller::UpdateBars() {
  // The area can start anywhere from its first cell to the last one that
  // still fills the view; a page is the view's size less one.
  if (HScrollBar)
    HScrollBar->SetParams(Delta.X, 0, std::max(0, Limit.X - Size.X), std::max(1, Size.X - 1), 1);
  if (VScrollBar)
    VScrollBar->SetParams(Delta.Y, 0, std::max(0, Limit.Y - Size.Y), std::max(1, Size.Y - 1), 1);
}

void TScroller::SetLimit(int x, int y) {
  Limit = {std::max(0, x), std::max(0, y)};
  // The bars come first: their new range may clamp their values, and ScrollDraw then takes over
  // the clamped position.
  UpdateBars();
  ScrollDraw();
}

void TScroller::ScrollTo(int x, int y) {
  if (HScrollBar) HScrollBar->SetValue(x);
  if (VScrollBar) VScrollBar->SetValue(y);
  if (!HScrollBar) Delta.X = std::clamp(x, 0, std::max(0, Limit.X - Size.X));
  if (!VScrollBar) Delta.Y = std::clamp(y, 0, std::max(0, Limit.Y - Size.Y));
  ScrollDraw();
}

void TScroller::ScrollDraw() {
  TPoint d = Delta;
  if (HScrollBar) d.X = HScrollBar->Value;
  if (VScrollBar) d.Y = VScrollBar->Value;
  // Several calls may follow one change, directly and by broadcast; those that find Delta up to
  // date do nothing.
  if (d != Delta) {
    Delta = d;
    DrawView();
  }
}

void TScroller::ChangeBounds(const TRect& bounds) {
  TView::ChangeBounds(bounds);
  UpdateBars();
  ScrollDraw();
}

void TScroller::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if (state & (sfActive | sfSelected)) {
    // The bars show only while their scroller's window is active.
    bool show = (State & sfActive) != 0;
    for (TScrollBar* bar : {HScrollBar, VScrollBar}) {
      if (!bar) continue;
      if (show) bar->Show(); else bar->Hide();
    }
  }
}

void TScroller::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  // The owner's broadcast also reaches views that use other bars, so the sender is compared with
  // this scroller's own two.
  if (event.What == evBroadcast && event.Message.Command == cmScrollBarChanged &&
      (event.Message.InfoPtr == HScrollBar || event.Message.InfoPtr == VScrollBar)) {
    ScrollDraw();
  } else if (event.What == evMouseWheel && VScrollBar) {
    // This lets the wheel scroll while the pointer is over the content and not on the bar.
    VScrollBar->HandleEvent(event);
  }
}
