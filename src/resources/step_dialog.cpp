// The Step through dialog: the algorithm, by the titles of the step runs'
// table in its order, so that the dialog's word is the row; the nodes as
// the Show dialog takes them; the language of what the steps say.
#include <string>
#include <vector>

#include "analysis/step_runs.h"
#include "dialog_parts.h"
#include "resources/dialogs.h"
#include "resources/program_codes.h"
#include "tv/cluster.h"

namespace {

std::vector<std::string> AlgorithmTitles() {
  std::vector<std::string> titles;
  for (const TStepAlgorithmName& row : StepAlgorithms) titles.emplace_back(row.Title);
  return titles;
}

}  // namespace

std::unique_ptr<TDialog> MakeStepDialog() {
  auto dialog = NewDialog(60, 14, "Step through", hcStepDialog);
  const int rows = static_cast<int>(StepAlgorithms.size());
  InsertLabelled(*dialog, new TRadioButtons(TRect(3, 3, 37, 3 + rows), AlgorithmTitles()), TRect(3, 2, 13, 3),
                 "Algorithm");
  InsertNodeLines(*dialog, 39, 3, "From node  ", "To node    ");
  InsertLabelled(*dialog, new TRadioButtons(TRect(39, 8, 56, 10), {"~E~nglish", "~H~ungarian"}),
                 TRect(39, 7, 48, 8), "Language");
  InsertOkCancel(*dialog, 19, 11);
  dialog->SelectNext(true);
  return dialog;
}
