// Opening a text file in a window on the desktop.
#include <new>

#include "shell/graph_app.h"
#include "shell/text_window.h"
#include "tv/desktop.h"
#include "tv/globals.h"

void TGraphApp::OpenTextWindow(const std::string& name) {
  if (!DeskTop) return;
  TTextWindow* window = nullptr;
  try {
    window = new TTextWindow(DeskTop->GetExtent(), name);
  } catch (const std::bad_alloc&) {
    // Left null, the acceptance check says that memory ran out.
  }
  InsertWindow(window);
}
