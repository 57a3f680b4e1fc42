/*
 * Implements a framed, titled group that answers window commands. HandleEvent lets the group act
 * first, then turns what is left into dragging, closing, zooming or selection. Flags decides which
 * of these commands are obeyed and, through SetState, which are enabled as the window gains or
 * loses selection.
 */
#include "tv/window.h"

#include "term/keys.h"
#include "tv/frame.h"
#include "tv/palettes.h"
#include "tv/scroll_bar.h"

TWindow::TWindow(const TRect& bounds, std::string title, int16_t number)
    : TGroup(bounds), ZoomRect(GetBounds()), Number(number), Title(std::move(title)) {
  State |= sfShadow;
  Options |= ofSelectable | ofTopSelect;
  GrowMode = gfGrowAll | gfGrowRel;
  Frame = new TFrame(GetExtent());
  Insert(Frame);
}

void TWindow::Close() {
  // Destruction is deferred because HandleEvent of this same window calls Close and is still
  // running.
  if (Valid(cmClose)) DeferDestroy(this);
}

std::string TWindow::GetTitle(int maxSize) {
  // A negative maxSize would turn into a huge size_t below and let the whole title through.
  if (maxSize <= 0) return {};
  return Title.size() > static_cast<size_t>(maxSize) ? Title.substr(0, static_cast<size_t>(maxSize))
                                                     : Title;
}

void TWindow::Zoom() {
  TPoint min, max;
  SizeLimits(min, max);
  // Any size other than the maximum counts as not zoomed: with a maximum of 80 x 23, a 40 x 10
  // window saves its bounds and grows, and the next call restores them.
  if (Size != max) {
    ZoomRect = GetBounds();
    Locate(TRect(0, 0, max.X, max.Y));
  } else {
    Locate(ZoomRect);
  }
}

void TWindow::HandleEvent(TEvent& event) {
  TGroup::HandleEvent(event);
  if (event.What == evCommand) {
    // A command without a target is meant for whichever window receives it.
    bool forMe = !event.Message.InfoPtr || event.Message.InfoPtr == this;
    switch (event.Message.Command) {
      case cmResize:
        if ((Flags & (wfMove | wfGrow)) && Owner) {
          TPoint min, max;
          SizeLimits(min, max);
          // The event is a command, so DragView takes the keyboard path. The window flags are
          // merged straight into the drag mode, so wfMove and wfGrow must share the bit values of
          // dmDragMove and dmDragGrow.
          DragView(event, static_cast<uint8_t>(DragMode | (Flags & (wfMove | wfGrow))),
                   Owner->GetExtent(), min, max);
          ClearEvent(event);
        }
        break;
      case cmClose:
        if ((Flags & wfClose) && forMe) {
          ClearEvent(event);
          if (!(State & sfModal)) {
            Close();
          } else {
            // A modal window is not destroyed here; it gets a cancel command instead.
            TEvent cancel = TEvent::Command(evCommand, cmCancel);
            PutEvent(cancel);
          }
        }
        break;
      case cmZoom:
        if ((Flags & wfZoom) && forMe) {
          Zoom();
          ClearEvent(event);
        }
        break;
      default:
        break;
    }
  } else if (event.What == evKeyDown) {
    if (event.KeyDown.KeyCode == kbTab || event.KeyDown.KeyCode == kbShiftTab) {
      SelectNext(event.KeyDown.KeyCode == kbTab);
      ClearEvent(event);
    }
  } else if (event.What == evBroadcast && event.Message.Command == cmSelectWindowNum) {
    // InfoPtr holds the window number itself here, not an address.
    if (reinterpret_cast<intptr_t>(event.Message.InfoPtr) == Number && Number != wnNoNumber &&
        (Options & ofSelectable)) {
      Select();
      ClearEvent(event);
    }
  }
}

void TWindow::SetState(uint16_t state, bool enable) {
  TGroup::SetState(state, enable);
  // The sfActive call below enters this method again and stops here, which ends the recursion.
  if (!(state & sfSelected)) return;
  SetState(sfActive, enable);
  TCommandSet commands{cmNext, cmPrev};
  if (Flags & (wfGrow | wfMove)) commands.Enable(cmResize);
  if (Flags & wfClose) commands.Enable(cmClose);
  if (Flags & wfZoom) commands.Enable(cmZoom);
  if (enable)
    EnableCommands(commands);
  else
    DisableCommands(commands);
}

void TWindow::SizeLimits(TPoint& min, TPoint& max) {
  TView::SizeLimits(min, max);
  min = MinWinSize;
}

TPalette TWindow::GetPalette() const {
  switch (Palette) {
    case wpCyanWindow: return Palettes::CyanWindow;
    case wpGrayWindow: return Palettes::GrayWindow;
    default: return Palettes::BlueWindow;
  }
}

TScrollBar* TWindow::StandardScrollBar(uint16_t options) {
  TRect r = GetExtent();
  // Both bars lie on the frame and spare its corners: in a 40 x 10 window the vertical one takes
  // column 39, rows 1 to 8, the horizontal one row 9, columns 2 to 37.
  if (options & sbVertical)
    r = TRect(r.B.X - 1, r.A.Y + 1, r.B.X, r.B.Y - 1);
  else
    r = TRect(r.A.X + 2, r.B.Y - 1, r.B.X - 2, r.B.Y);
  auto* bar = new TScrollBar(r);
  Insert(bar);
  if (options & sbHandleKeyboard) bar->Options |= ofPostProcess;
  return bar;
}
