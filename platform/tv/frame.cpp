/*
 * Draws a window's border with its title, number and icons, and turns mouse presses on that border
 * into window actions. What appears and what responds depends on the owner's Flags and on this
 * view's active state. Icon presses are posted as commands addressed to the window, while moving
 * and growing call its DragView directly. Without a TWindow as owner a plain border is drawn and
 * presses are ignored.
 */
#include "tv/frame.h"

#include "tv/draw_buffer.h"
#include "tv/stream.h"
#include "tv/window.h"

namespace {
struct TBorder {
  uint8_t TopLeft, Horz, TopRight, Vert, BottomLeft, BottomRight;
};
constexpr TBorder Single{0xDA, 0xC4, 0xBF, 0xB3, 0xC0, 0xD9};
constexpr TBorder Double{0xC9, 0xCD, 0xBB, 0xBA, 0xC8, 0xBC};
constexpr uint8_t CloseMark = 0xFE, ZoomUp = 0x18, ZoomBoth = 0x12;
}  // namespace

TFrame::TFrame(const TRect& bounds) : TView(bounds) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  EventMask |= evBroadcast;
}

TFrame::TFrame(TInStream& in) : TView(in) {}

void TFrame::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if (state & (sfActive | sfDragging)) DrawView();
}

void TFrame::Draw() {
  auto* window = dynamic_cast<TWindow*>(Owner);
  bool dragging = State & sfDragging;
  // A dragged window counts as inactive here, so it gets the single border and no icons until the
  // drag ends.
  bool active = (State & sfActive) && !dragging;
  uint8_t frameAttr = MapColor(dragging ? 5 : active ? 3 : 1);
  uint8_t titleAttr = MapColor(active ? 4 : 2);
  uint8_t iconAttr = MapColor(5);
  const TBorder& border = active ? Double : Single;
  int w = Size.X;
  int h = Size.Y;

  TDrawBuffer top;
  top.MoveChar(0, border.Horz, frameAttr, w);
  top.PutChar(0, border.TopLeft);
  top.PutChar(w - 1, border.TopRight);
  uint8_t flags = window ? window->Flags : 0;
  if (window) {
    // Room for the title and a blank on both sides, leaving five cells at either end for the
    // icons: at w = 30 the window is asked for 18 characters.
    int room = w - 10;
    std::string title = window->GetTitle(room - 2);
    int titleEnd = 5;
    if (!title.empty()) {
      int len = static_cast<int>(title.size()) + 2;
      int x = (w - len) / 2;
      top.MoveStr(x, " " + title + " ", titleAttr);
      titleEnd = x + len;
    }
    // The number stands just left of the zoom icon, where the title leaves room.
    int numberAt = w - ((flags & wfZoom) ? 7 : 3);
    // With w = 40 and a title of 10 characters, titleEnd is 14 + 12 = 26, so a zoomable window's
    // number at 33 is drawn. There is one cell for it, hence the limit of 9.
    if (window->Number > 0 && window->Number < 10 && numberAt > titleEnd)
      top.MoveChar(numberAt, static_cast<uint8_t>('0' + window->Number), frameAttr, 1);
  }
  if (active && (flags & wfClose) && w >= 8) {
    top.MoveStr(2, "[ ]", frameAttr);
    top.MoveChar(3, CloseMark, iconAttr, 1);
  }
  if (active && (flags & wfZoom) && w >= 14) {
    TPoint min, max;
    window->SizeLimits(min, max);
    top.MoveStr(w - 5, "[ ]", frameAttr);
    top.MoveChar(w - 4, window->Size == max ? ZoomBoth : ZoomUp, iconAttr, 1);
  }
  WriteLine(0, 0, w, 1, top);

  TDrawBuffer side;
  side.MoveChar(0, ' ', frameAttr, w);
  side.PutChar(0, border.Vert);
  side.PutChar(w - 1, border.Vert);
  if (h > 2) WriteLine(0, 1, w, h - 2, side);

  TDrawBuffer bottom;
  bottom.MoveChar(0, border.Horz, frameAttr, w);
  bottom.PutChar(0, border.BottomLeft);
  bottom.PutChar(w - 1, border.BottomRight);
  if (active && (flags & wfGrow)) {
    bottom.MoveChar(w - 2, border.Horz, iconAttr, 1);
    bottom.MoveChar(w - 1, border.BottomRight, iconAttr, 1);
  }
  // With a height of 1 this would overwrite the title row.
  if (h > 1) WriteLine(0, h - 1, w, 1, bottom);
}

bool TFrame::TrackIcon(TEvent& event, int x) {
  auto over = [&](TPoint where) {
    TPoint p = MakeLocal(where);
    return p.Y == 0 && p.X >= x && p.X < x + 3;
  };
  while (MouseEvent(event, evMouseMove)) {
  }
  // The last position decides, so a press that has left the icon when tracking ends does nothing.
  return over(event.Mouse.Where);
}

void TFrame::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  auto* window = dynamic_cast<TWindow*>(Owner);
  if (event.What != evMouseDown || !window) return;
  TPoint p = MakeLocal(event.Mouse.Where);
  bool active = State & sfActive;
  uint8_t flags = window->Flags;
  auto post = [&](uint16_t command) {
    TEvent e = TEvent::Command(evCommand, command, window);
    PutEvent(e);
  };
  TRect limits = window->Owner ? window->Owner->GetExtent() : TRect();
  TPoint min, max;
  window->SizeLimits(min, max);
  if (p.Y == 0) {
    // These columns must match where Draw puts the brackets: 2 to 4 for closing, w - 5 to w - 3
    // for zooming.
    if (active && (flags & wfClose) && p.X >= 2 && p.X <= 4) {
      if (TrackIcon(event, 2)) post(cmClose);
    } else if (active && (flags & wfZoom) && p.X >= Size.X - 5 && p.X <= Size.X - 3) {
      if (TrackIcon(event, Size.X - 5)) post(cmZoom);
    } else if ((event.Mouse.EventFlags & meDoubleClick) && (flags & wfZoom)) {
      post(cmZoom);
    } else if (flags & wfMove) {
      window->DragView(event, static_cast<uint8_t>(window->DragMode | dmDragMove), limits, min,
                       max);
    }
  } else if (active && (flags & wfGrow) && p.X >= Size.X - 2 && p.Y == Size.Y - 1) {
    window->DragView(event, static_cast<uint8_t>(window->DragMode | dmDragGrow), limits, min,
                     max);
  }
  // The press ends here even when nothing answered it.
  ClearEvent(event);
}
