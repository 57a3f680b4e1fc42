/*
 * Builds the change-directory dialog from a name line with history, a directory tree with its
 * scroll bar, and four buttons. Controls that others refer to are created first, because labels,
 * the history button and the tree take pointers to them.
 */
#include "resources/dialogs.h"

#include "resources/program_codes.h"
#include "tv/button.h"
#include "tv/chdir_dialog.h"
#include "tv/dir_list_box.h"
#include "tv/history.h"
#include "tv/input_line.h"
#include "tv/label.h"
#include "tv/scroll_bar.h"

namespace {
// The name may be longer than the 27 columns of its input line, which scrolls to show the rest.
constexpr int DirectoryNameLength = 68;
}  // namespace

std::unique_ptr<TDialog> MakeChDirDialog() {
  auto dialog = std::make_unique<TChDirDialog>(TRect(0, 0, 48, 18), "Change Directory");
  dialog->Options |= ofCentered;
  dialog->HelpCtx = hcChDirDialog;
  auto* input = new TInputLine(TRect(3, 3, 30, 4), DirectoryNameLength);
  dialog->Insert(input);
  dialog->Insert(new TLabel(TRect(2, 2, 17, 3), "Directory ~n~ame", input));
  // Shared with the Save-as dialog's name line.
  dialog->Insert(new THistory(TRect(30, 3, 33, 4), input, hiSaveAsName));
  auto* bar = new TScrollBar(TRect(32, 6, 33, 16));
  dialog->Insert(bar);
  auto* tree = new TDirListBox(TRect(3, 6, 32, 16), bar);
  dialog->Insert(tree);
  dialog->Insert(new TLabel(TRect(2, 5, 17, 6), "Directory ~t~ree", tree));
  dialog->Insert(new TButton(TRect(35, 6, 45, 8), "O~K~", cmOK, bfDefault));
  dialog->Insert(new TButton(TRect(35, 9, 45, 11), "~C~hdir", cmChangeDir, bfNormal));
  dialog->Insert(new TButton(TRect(35, 12, 45, 14), "~R~evert", cmRevert, bfNormal));
  dialog->Insert(new TButton(TRect(35, 15, 45, 17), "Help", cmHelp, bfNormal));
  // The dialog keeps direct pointers to these two controls, which are already inserted in it.
  dialog->DirInput = input;
  dialog->DirList = tree;
  dialog->SelectNext(true);
  return dialog;
}
