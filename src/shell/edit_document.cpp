#include "shell/edit_document.h"

#include "display/graph_editor.h"
#include "resources/program_codes.h"
#include "shell/graph_app.h"
#include "shell/messages.h"

// The document knows whether it changed however the editor ends: also when
// the program ends from inside it (its input gone).
void EditDocument(TGraphApp& app) {
  bool started = false;
  try {
    started = EditCommand(*app.Graph, app.History);
  } catch (...) {
    app.Modified = app.History.DiffersFromSaved(*app.Graph);
    throw;
  }
  if (!started) {
    MessageById(sidNoGraphics, nullptr, ErrorBoxFlags);
    return;
  }
  app.Modified = app.History.DiffersFromSaved(*app.Graph);
}
