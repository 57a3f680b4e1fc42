/*
 * Builds the text window from its frame inwards: both scroll bars are made first, because the
 * viewer takes them in its constructor.
 */
#include "shell/text_window.h"

#include "resources/program_codes.h"
#include "shell/graph_name_view.h"
#include "shell/text_viewer.h"
#include "tv/scroll_bar.h"

TTextWindow::TTextWindow(const TRect& bounds, const std::string& fileName)
    // The frame draws code page 437 bytes; the name on disk is UTF-8.
    : TWindow(bounds, FileNameToScreenText(fileName), wnNoNumber) {
  Palette = wpBlueWindow;
  Options |= ofTileable;
  HelpCtx = hcTextWindow;
  TScrollBar* hScrollBar = StandardScrollBar(sbHorizontal | sbHandleKeyboard);
  TScrollBar* vScrollBar = StandardScrollBar(sbVertical | sbHandleKeyboard);
  TRect inside = GetExtent();
  // One cell less on each side keeps the viewer off the frame, where the scroll bars stand.
  inside.Grow(-1, -1);
  Viewer = new TTextViewer(inside, hScrollBar, vScrollBar, fileName);
  Insert(Viewer);
}
