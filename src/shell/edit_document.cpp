#include "shell/edit_document.h"

#include "display/graph_editor.h"
#include "resources/program_codes.h"
#include "shell/graph_app.h"
#include "shell/messages.h"

void EditDocument(TGraphApp& app) {
  if (!EditCommand(*app.Graph, app.History)) {
    MessageById(sidNoGraphics, nullptr, ErrorBoxFlags);
    return;
  }
  app.Modified = app.History.DiffersFromSaved(*app.Graph);
}
