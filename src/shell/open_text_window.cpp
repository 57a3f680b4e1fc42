// Opening a text file in a window on the desktop.
#include <new>
#include <utility>

#include "shell/graph_app.h"
#include "shell/text_window.h"
#include "tv/desktop.h"
#include "tv/globals.h"

namespace {

// A new window over the whole desktop, or null when memory ran out, which
// the acceptance check of InsertWindow then says.
template <class... TArguments>
TTextWindow* NewTextWindow(TArguments&&... arguments) {
  try {
    return new TTextWindow(DeskTop->GetExtent(), std::forward<TArguments>(arguments)...);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

void TGraphApp::OpenTextWindow(const std::string& name) {
  if (DeskTop) InsertWindow(NewTextWindow(name));
}

void TGraphApp::OpenTextInWindow(const std::string& title, std::string text) {
  if (!DeskTop) return;
  TTextLineCollection lines;
  try {
    lines = TTextLineCollection(std::move(text));
  } catch (const std::bad_alloc&) {
    InsertWindow(nullptr);
    return;
  }
  InsertWindow(NewTextWindow(title, std::move(lines)));
}
