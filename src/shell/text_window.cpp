#include "shell/text_window.h"

#include <utility>

#include "resources/program_codes.h"
#include "shell/graph_name_view.h"
#include "shell/text_viewer.h"
#include "tv/scroll_bar.h"

namespace {

// The viewer's place: inside the frame, between the scroll bars.
TRect Inside(const TWindow& window) {
  TRect inside = window.GetExtent();
  inside.Grow(-1, -1);
  return inside;
}

}  // namespace

TTextWindow::TTextWindow(const TRect& bounds, const std::string& fileName)
    // The frame draws code page 437 bytes; the name on disk is UTF-8.
    : TWindow(bounds, FileNameToScreenText(fileName), wnNoNumber) {
  InsertViewer(fileName);
}

TTextWindow::TTextWindow(const TRect& bounds, const std::string& title, TTextLineCollection lines)
    : TWindow(bounds, title, wnNoNumber) {
  InsertViewer(std::move(lines));
}

template <class TSource>
void TTextWindow::InsertViewer(TSource&& source) {
  Palette = wpBlueWindow;
  Options |= ofTileable;
  HelpCtx = hcTextWindow;
  TScrollBar* hScrollBar = StandardScrollBar(sbHorizontal | sbHandleKeyboard);
  TScrollBar* vScrollBar = StandardScrollBar(sbVertical | sbHandleKeyboard);
  Viewer = new TTextViewer(Inside(*this), hScrollBar, vScrollBar, std::forward<TSource>(source));
  Insert(Viewer);
}
