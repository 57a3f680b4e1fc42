#include "resources/dialogs.h"

#include "resources/program_codes.h"
#include "tv/file_dialog.h"

namespace {

// The file dialogs start with "*.*"; each use passes its own wildcard.
std::unique_ptr<TDialog> NewFileDialog(const char* title, const char* openText, uint8_t historyId,
                                       uint16_t helpCtx) {
  auto dialog = std::make_unique<TFileDialog>("*.*", title, openText, historyId);
  dialog->Options |= ofCentered;
  dialog->HelpCtx = helpCtx;
  return dialog;
}

}  // namespace

std::unique_ptr<TDialog> MakeOpenDialog() {
  return NewFileDialog("Open a File", "~O~pen", hiOpenName, hcOpenDialog);
}

std::unique_ptr<TDialog> MakeSaveAsDialog() {
  return NewFileDialog("Save File As", "O~K~", hiSaveAsName, hcSaveAsDialog);
}

std::unique_ptr<TDialog> MakeImportFileDialog() {
  return NewFileDialog("Import Graph", "~O~pen", hiOpenName, hcImportFileDialog);
}

std::unique_ptr<TDialog> MakeExportFileDialog() {
  return NewFileDialog("Export Graph", "O~K~", hiSaveAsName, hcExportFileDialog);
}
