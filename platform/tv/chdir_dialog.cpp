/*
 * Lets the user pick a directory from a tree or by typing its name, and makes it the working
 * directory on OK. ShowDirectory fills the tree and ShowFocusedEntry copies its focused entry to
 * the name line. NamedDirectory reads that line back, relative to ShownDir. Until Valid accepts
 * cmOK, only the dialog's view changes, not the process's directory.
 */
#include "tv/chdir_dialog.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "tv/dir_list_box.h"
#include "tv/input_line.h"
#include "tv/message_box.h"
#include "tv/peers.h"
#include "tv/stream.h"

namespace {

constexpr const char* InvalidDirectory = "Invalid directory.";

// Numbers count from 1, so the third view gives 3 and 0 means the view is not in the order.
uint16_t TabNumber(const std::vector<TView*>& order, const TView* view) {
  auto at = std::find(order.begin(), order.end(), view);
  return at == order.end() ? 0 : static_cast<uint16_t>(at - order.begin() + 1);
}

}  // namespace

std::string CurrentDirectory() {
  std::error_code error;
  std::filesystem::path dir = std::filesystem::current_path(error);
  // The lookup can fail, for example when the working directory has been removed; the root then
  // stands in.
  return error ? std::string("/") : dir.string();
}

TChDirDialog::TChDirDialog(TInStream& in) : TDialog(in) {
  // The stream holds tab positions, not pointers, so they are resolved against the views the
  // TDialog constructor has just loaded.
  const uint16_t inputNumber = in.ReadU16();
  const uint16_t listNumber = in.ReadU16();
  const std::vector<TView*> order = TabOrder();
  DirInput = PeerAt<TInputLine>(order, inputNumber);
  DirList = PeerAt<TDirListBox>(order, listNumber);
  if (!DirInput || !DirList) {
    in.Fail();
    return;
  }
  ShowDirectory(CurrentDirectory());
}

void TChDirDialog::Write(TOutStream& out) const {
  TDialog::Write(out);
  const std::vector<TView*> order = TabOrder();
  out.WriteU16(TabNumber(order, DirInput));
  out.WriteU16(TabNumber(order, DirList));
}

void TChDirDialog::ShowDirectory(const std::string& dir) {
  ShownDir = dir;
  if (DirList) DirList->NewDirectory(dir);
  ShowFocusedEntry();
}

// The name line names the focused tree entry whenever the focus moves. The
// path goes in whole, even past the line's limit for typing: Linux paths
// are longer than the stored layout's 68 characters.
void TChDirDialog::ShowFocusedEntry() {
  if (!DirList || !DirInput) return;
  ShownFocus = DirList->Focused;
  DirInput->Data = DirList->FocusedDir();
  const bool focused = DirInput->GetState(sfSelected);
  DirInput->SelectAll(focused);
  if (focused) return;
  // The end of a long path tells more than its start.
  const int length = static_cast<int>(DirInput->Data.size());
  DirInput->CurPos = length;
  DirInput->FirstPos = std::max(0, length - std::max(1, DirInput->Size.X - 2));
  DirInput->DrawView();
}

std::string TChDirDialog::NamedDirectory() const {
  const std::string typed = DirInput ? DirInput->Data : std::string();
  // An absolute typed path replaces ShownDir when joined; a relative one extends it, so "../share"
  // under "/usr/lib" becomes "/usr/share".
  std::filesystem::path dir = typed.empty() ? std::filesystem::path(ShownDir)
                                            : std::filesystem::path(ShownDir) / typed;
  std::string text = dir.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

void TChDirDialog::HandleEvent(TEvent& event) {
  // Tested before TDialog handles the event, since that call may clear it.
  const bool chosen = event.What == evBroadcast && event.Message.Command == cmListItemSelected &&
                      DirList && event.Message.InfoPtr == DirList;
  TDialog::HandleEvent(event);
  if (event.What == evCommand && event.Message.Command == cmChangeDir) {
    const std::string dir = NamedDirectory();
    if (IsDirectory(dir)) ShowDirectory(dir);
    else MessageBox(InvalidDirectory, nullptr, mfError | mfOKButton);
    ClearEvent(event);
  } else if (event.What == evCommand && event.Message.Command == cmRevert) {
    ShowDirectory(CurrentDirectory());
    ClearEvent(event);
  } else if (chosen) {
    ShowDirectory(DirList->FocusedDir());
    ClearEvent(event);
  }
  // Keys and clicks handled above may have moved the tree's focus, so it is compared with the last
  // one shown.
  if (DirList && DirList->Focused != ShownFocus) ShowFocusedEntry();
}

bool TChDirDialog::Valid(uint16_t command) {
  if (!TDialog::Valid(command)) return false;
  if (command != cmOK) return true;
  // The check is the change itself: success moves the whole process to the directory, and failure
  // refuses cmOK.
  if (chdir(NamedDirectory().c_str()) == 0) return true;
  MessageBox(InvalidDirectory, nullptr, mfError | mfOKButton);
  return false;
}
