#include "shell/show_command.h"

#include "resources/program_codes.h"
#include "shell/graph_app.h"
#include "shell/messages.h"

void ShowCommand(TGraph& graph, TShowOptions& options) {
  // ExecuteDialog writes the controls back into the record only when the
  // dialog is not cancelled.
  const auto askUser = [](TShowOptions& record) {
    return ExecuteResourceDialog(rkShowDialog, &record) != cmCancel;
  };
  switch (ShowResults(graph, options, askUser)) {
    case TShowOutcome::NoGraphics: MessageById(sidNoGraphics, nullptr, ErrorBoxFlags); return;
    case TShowOutcome::CannotShow: MessageById(sidCannotShow, nullptr, ErrorBoxFlags); return;
    case TShowOutcome::Cancelled:
    case TShowOutcome::Shown: return;
  }
}
