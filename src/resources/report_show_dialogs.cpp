#include "resources/dialogs.h"

#include <string>
#include <vector>

#include "dialog_parts.h"
#include "report/report_labels.h"
#include "resources/program_codes.h"
#include "tv/cluster.h"

namespace {

// The analyses' check boxes, one for each of the report's analyses in bit
// order, so that the dialog's word is the report's selection.
std::vector<std::string> AnalysisLabels() {
  std::vector<std::string> labels;
  for (std::string_view label : ReportAnalysisLabels()) labels.emplace_back(label);
  return labels;
}

}  // namespace

std::unique_ptr<TDialog> MakeReportDialog() {
  auto dialog = NewDialog(72, 21, "Create Report", hcReportDialog);
  InsertLabelled(*dialog,
                 new TCheckBoxes(TRect(3, 3, 31, 6), {"Node weights", "Edge weights", "Adjacence matrix"}),
                 TRect(3, 2, 20, 3), "Graph input data");
  InsertLabelled(*dialog,
                 new TCheckBoxes(TRect(34, 3, 69, 19), AnalysisLabels()),
                 TRect(34, 2, 51, 3), "Analysis results");
  InsertLabelled(*dialog, new TRadioButtons(TRect(3, 14, 31, 16), {"~E~nglish", "~H~ungarian"}),
                 TRect(3, 13, 19, 14), "Report language");
  InsertOkCancel(*dialog, 5, 18);
  dialog->SelectNext(true);
  return dialog;
}

std::unique_ptr<TDialog> MakeShowDialog() {
  auto dialog = NewDialog(35, 13, "Show", hcShowDialog);
  InsertNodeLines(*dialog, 3, 2, "From node  ", "To node    ");
  InsertLabelled(*dialog, new TRadioButtons(TRect(3, 7, 32, 9), {"Min. cost path", "Min. cost spanning tree"}),
                 TRect(3, 6, 30, 7), "Show");
  InsertOkCancel(*dialog, 5, 10);
  dialog->SelectNext(true);
  return dialog;
}
