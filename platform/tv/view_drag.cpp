// Moving and resizing a view by mouse and by keyboard.
#include <algorithm>

#include "term/keys.h"
#include "term/terminal.h"
#include "tv/group.h"
#include "tv/view.h"

// Runs a whole move or resize before returning, with sfDragging set for just that span. A
// mouse-down event goes to the mouse loop; any other event, such as a resize command, goes to the
// keyboard loop. Both place the view through MoveGrow at each step.
void TView::DragView(TEvent& event, uint8_t mode, TRect limits, TPoint minSize,
                     TPoint maxSize) {
  SetState(sfDragging, true);
  if (event.What == evMouseDown)
    DragByMouse(event, mode, limits, minSize, maxSize);
  else
    DragByKeyboard(mode, limits, minSize, maxSize);
  SetState(sfDragging, false);
}

// The size is settled first because the origin bounds depend on it: with limits 0 to 80 and a
// width of 10, X may run from -9 to 79.
void TView::MoveGrow(TPoint origin, TPoint size, uint8_t mode, const TRect& limits,
                     TPoint minSize, TPoint maxSize) {
  // A move keeps the size, as Locate does.
  if (size != Size) size = ClampSize(size, minSize, maxSize);
  // At least one cell of the view stays inside the limits.
  origin.X = std::min(std::max(origin.X, limits.A.X - size.X + 1), limits.B.X - 1);
  origin.Y = std::min(std::max(origin.Y, limits.A.Y - size.Y + 1), limits.B.Y - 1);
  if (mode & dmLimitLoX) origin.X = std::max(origin.X, limits.A.X);
  if (mode & dmLimitLoY) origin.Y = std::max(origin.Y, limits.A.Y);
  // The high limits come after the low ones and so win when the view is too large for both: width
  // 100 in limits 0 to 80 ends at X = -20.
  if (mode & dmLimitHiX) origin.X = std::min(origin.X, limits.B.X - size.X);
  if (mode & dmLimitHiY) origin.Y = std::min(origin.Y, limits.B.Y - size.Y);
  Locate(TRect(origin, origin + size));
}

void TView::DragByMouse(TEvent& event, uint8_t mode, const TRect& limits, TPoint minSize,
                        TPoint maxSize) {
  auto ownerLocal = [&](TPoint where) { return Owner ? Owner->MakeLocal(where) : where; };
  // Origin is in the owner's coordinates, so the mouse position must be converted before the two
  // are subtracted.
  TPoint start = ownerLocal(event.Mouse.Where);
  if (mode & dmDragMove) {
    // Keeps the grabbed cell under the mouse: origin 10 pressed at 14 gives -4, so a mouse at 20
    // puts the origin at 16.
    TPoint offset = Origin - start;
    bool more = true;
    while (more) {
      more = MouseEvent(event, evMouseMove | evMouseAuto);
      MoveGrow(ownerLocal(event.Mouse.Where) + offset, Size, mode, limits, minSize, maxSize);
    }
  } else {
    // Distance from the grabbed cell to the far corner: origin 10, width 20, pressed at 29 gives
    // 1, so a mouse at 34 makes the width 25.
    TPoint offset = Size - (start - Origin);
    bool more = true;
    while (more) {
      more = MouseEvent(event, evMouseMove | evMouseAuto);
      MoveGrow(Origin, ownerLocal(event.Mouse.Where) - Origin + offset, mode, limits,
               minSize, maxSize);
    }
  }
}

void TView::DragByKeyboard(uint8_t mode, const TRect& limits, TPoint minSize,
                           TPoint maxSize) {
  // Every step changes the view at once, so Esc needs the starting bounds, while Enter simply
  // returns.
  const TRect saved = GetBounds();
  for (;;) {
    TEvent event;
    KeyEvent(event);
    TPoint p = Origin;
    TPoint s = Size;
    // Shift turns the plain arrows from moving to growing. If the mode lacks the matching bit, the
    // arrow changes nothing; the other movement keys ignore Shift.
    bool shift = event.KeyDown.ControlKeyState & (ShiftLeft | ShiftRight);
    bool grow = shift && (mode & dmDragGrow);
    bool move = !shift && (mode & dmDragMove);
    switch (event.KeyDown.KeyCode) {
      case kbLeft: if (grow) --s.X; else if (move) --p.X; break;
      case kbRight: if (grow) ++s.X; else if (move) ++p.X; break;
      case kbUp: if (grow) --s.Y; else if (move) --p.Y; break;
      case kbDown: if (grow) ++s.Y; else if (move) ++p.Y; break;
      case kbCtrlLeft: if (mode & dmDragMove) p.X -= 8; break;
      case kbCtrlRight: if (mode & dmDragMove) p.X += 8; break;
      case kbHome: if (mode & dmDragMove) p.X = limits.A.X; break;
      case kbEnd: if (mode & dmDragMove) p.X = limits.B.X - s.X; break;
      case kbPgUp: if (mode & dmDragMove) p.Y = limits.A.Y; break;
      case kbPgDn: if (mode & dmDragMove) p.Y = limits.B.Y - s.Y; break;
      case kbEnter: return;
      case kbEsc:  // back exactly where it was, whatever the limits
        if (saved != GetBounds()) {
          ChangeBounds(saved);
          if (Owner) Owner->DrawView();
        }
        return;
      default: break;
    }
    MoveGrow(p, s, mode, limits, minSize, maxSize);
  }
}
