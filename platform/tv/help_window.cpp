/*
 * Puts a help viewer and its two scroll bars into a centred window that Esc dismisses, whether it
 * runs modally or not.
 */
#include "tv/help_window.h"

#include "term/keys.h"
#include "tv/help_viewer.h"
#include "tv/scroll_bar.h"

namespace {

constexpr int HelpWidth = 50, HelpHeight = 18;

}  // namespace

THelpWindow::THelpWindow(std::shared_ptr<const THelpFile> file, uint16_t context)
    : TWindow(TRect(0, 0, HelpWidth, HelpHeight), "Help", wnNoNumber) {
  Options |= ofCentered;
  TRect r = GetExtent();
  // One cell less on each side leaves the window's border free for the frame and the scroll bars.
  r.Grow(-1, -1);
  TScrollBar* horizontal = StandardScrollBar(sbHorizontal | sbHandleKeyboard);
  TScrollBar* vertical = StandardScrollBar(sbVertical | sbHandleKeyboard);
  Viewer = new THelpViewer(r, horizontal, vertical, std::move(file), context);
  Insert(Viewer);
}

void THelpWindow::HandleEvent(TEvent& event) {
  // The base class goes first, so Esc closes the window only if nothing inside has cleared the
  // key.
  TWindow::HandleEvent(event);
  if (event.What == evKeyDown && event.KeyDown.KeyCode == kbEsc) {
    ClearEvent(event);
    if (State & sfModal) EndModal(cmCancel);
    else Close();
  } else if (event.What == evCommand && event.Message.Command == cmCancel && (State & sfModal)) {
    // The close icon of a modal window asks for cmCancel.
    ClearEvent(event);
    EndModal(cmCancel);
  }
}

TPalette THelpWindow::GetPalette() const { return "\x80\x81\x82\x83\x84\x85\x86\x87"; }
