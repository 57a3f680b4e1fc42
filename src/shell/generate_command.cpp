// Generate on the desktop: the stored dialog over the choices kept for the
// run, the graph made by the generator as the command line makes it, and
// the question before a changed graph is replaced.
#include "codepage/cp437.h"
#include "resources/program_codes.h"
#include "shell/graph_app.h"
#include "shell/messages.h"

// The current graph is asked about only once the new one is made: choices
// refused, or Cancel, leave the document as it was.
void TGraphApp::GenerateCommand() {
  TGenerateOptions choices = GenerateOptions;
  if (ExecuteResourceDialog(rkGenerateDialog, &choices) == cmCancel) return;
  GenerateOptions = choices;
  TGenerateRequest request;
  if (const std::string problem = ReadGenerateOptions(choices, request); !problem.empty()) {
    MessageWithText(sidCannotGenerate, Cp437TextToUtf8(problem), ErrorBoxFlags);
    return;
  }
  std::unique_ptr<TGraph> graph = GenerateGraph(request);
  if (!graph) {
    MessageById(sidOutOfMemory, nullptr, ErrorBoxFlags);
    return;
  }
  if (ConfirmDiscard()) TakeUntitledGraph(std::move(graph));
}
