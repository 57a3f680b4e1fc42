// The dialogs of Import and Export: the format of the other tool's file,
// listed in the order of TExchangeFormat so that the chosen button is the
// format's number, and for an import whether the graph is directed.
#include <string>
#include <vector>

#include "dialog_parts.h"
#include "resources/dialogs.h"
#include "resources/program_codes.h"
#include "tv/cluster.h"

namespace {

// The formats read and written, and the one that is only written.
const std::vector<std::string> ReadFormats = {"Graphviz ~D~OT", "Graph~M~L", "~E~dge list",
                                              "~C~SV matrix"};
constexpr const char* WrittenOnlyFormat = "~T~ikZ picture for LaTeX";

}  // namespace

std::unique_ptr<TDialog> MakeImportDialog() {
  auto dialog = NewDialog(36, 13, "Import Format", hcImportDialog);
  const int rows = static_cast<int>(ReadFormats.size());
  InsertLabelled(*dialog, new TRadioButtons(TRect(3, 3, 33, 3 + rows), ReadFormats),
                 TRect(3, 2, 12, 3), "~F~ormat");
  dialog->Insert(new TCheckBoxes(TRect(3, 4 + rows, 33, 5 + rows), {"D~i~rected"}));
  InsertOkCancel(*dialog, 7, 10);
  dialog->SelectNext(true);
  return dialog;
}

std::unique_ptr<TDialog> MakeExportDialog() {
  auto dialog = NewDialog(36, 12, "Export Format", hcExportDialog);
  std::vector<std::string> formats = ReadFormats;
  formats.emplace_back(WrittenOnlyFormat);
  const int rows = static_cast<int>(formats.size());
  InsertLabelled(*dialog, new TRadioButtons(TRect(3, 3, 33, 3 + rows), formats),
                 TRect(3, 2, 12, 3), "~F~ormat");
  InsertOkCancel(*dialog, 7, 9);
  dialog->SelectNext(true);
  return dialog;
}
