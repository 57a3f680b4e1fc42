#include "tv/file_dialog.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "codepage/cp437.h"
#include "tv/button.h"
#include "tv/file_info_pane.h"
#include "tv/file_input_line.h"
#include "tv/file_list.h"
#include "tv/file_names.h"
#include "tv/history.h"
#include "tv/label.h"
#include "tv/scroll_bar.h"
#include "tv/stream.h"

namespace {

// The longest name the user types; longer paths come from the list and
// from the directory and are never cut.
constexpr int NameLength = 79;

bool IsDirectory(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string CurrentDirectory() {
  std::error_code error;
  // The overload with an error code does not throw when the current directory has been removed;
  // the root then stands in.
  std::filesystem::path current = std::filesystem::current_path(error);
  return error ? std::string("/") : current.string();
}

}  // namespace

TFileDialog::TFileDialog(std::string wildCard, std::string title, const char* openText, uint8_t historyId)
    : TDialog(TRect(0, 0, 49, 19), std::move(title)), WildCard(std::move(wildCard)) {
  FileName = new TFileInputLine(TRect(3, 3, 31, 4), NameLength);
  FileName->Data = Utf8ToCp437(WildCard);
  Insert(FileName);
  Insert(new TLabel(TRect(2, 2, 7, 3), "~N~ame", FileName));
  Insert(new THistory(TRect(31, 3, 34, 4), FileName, historyId));
  // The scroll bar has to exist before the list that is given a pointer to it.
  auto* bar = new TScrollBar(TRect(3, 14, 34, 15));
  Insert(bar);
  FileList = new TFileList(TRect(3, 6, 34, 14), bar);
  Insert(FileList);
  Insert(new TLabel(TRect(2, 5, 8, 6), "~F~iles", FileList));
  Insert(new TButton(TRect(35, 3, 46, 5), openText, cmFileOpen, bfDefault));
  Insert(new TButton(TRect(35, 6, 46, 8), "Cancel", cmCancel, bfNormal));
  Insert(new TButton(TRect(35, 9, 46, 11), "Help", cmHelp, bfNormal));
  InfoPane = new TFileInfoPane(TRect(1, 16, 48, 18));
  Insert(InfoPane);
  // Done last, so typing starts in the name line whichever control was inserted last.
  FileName->Select();
}

TFileDialog::TFileDialog(TInStream& in) : TDialog(in), WildCard(in.ReadString()) {
  // The stream holds no places for the three controls, so they are found again by type among the
  // views that the base class loaded.
  FindControls();
  if (!FileName || !FileList || !InfoPane) in.Fail();
}

void TFileDialog::Write(TOutStream& out) const {
  TDialog::Write(out);
  out.WriteString(WildCard);
}

void TFileDialog::FindControls() {
  for (TView* view : Views()) {
    if (auto* line = dynamic_cast<TFileInputLine*>(view)) FileName = line;
    if (auto* list = dynamic_cast<TFileList*>(view)) FileList = list;
    if (auto* pane = dynamic_cast<TFileInfoPane*>(view)) InfoPane = pane;
  }
}

void TFileDialog::Refresh() {
  FileList->ReadDirectory(Directory, WildCard);
  // The list must be read first, since the pane shows the entry focused in it.
  InfoPane->Show(Directory, WildCard, FileList->FocusedEntry());
  FileName->Data = Utf8ToCp437(WildCard);
  FileName->SelectAll(true);
}

void TFileDialog::ChangeDirectory(const std::string& directory) {
  Directory = directory;
  Refresh();
}

// The wildcard may come with a directory ("/data/*.GRF"); a relative one
// is taken from the current directory. A file's name is proposed in the
// name line, among the files of its extension.
void TFileDialog::SetData(const void* record) {
  const std::string& given = *static_cast<const std::string*>(record);
  const std::string path = JoinPath(CurrentDirectory(), given.empty() ? WildCard : given);
  const std::string base = BaseName(path);
  if (HasWildcard(base)) {
    WildCard = base;
    Directory = ParentPath(path);
  } else if (IsDirectory(path)) {
    Directory = path;
  } else {
    Directory = ParentPath(path);
    if (const size_t dot = base.rfind('.'); dot != std::string::npos && dot > 0)
      WildCard = std::string("*").append(base, dot, std::string::npos);
    Refresh();
    FileName->Data = Utf8ToCp437(base);
    FileName->SelectAll(true);
    return;
  }
  Refresh();
}

void TFileDialog::GetData(void* record) { *static_cast<std::string*>(record) = Result; }

// The name as the user meant it: the focused entry's own name when the line
// still shows it (so that names the screen cannot show stay intact),
// otherwise the typed text in UTF-8.
std::string TFileDialog::TypedName() const {
  const TFileEntry* entry = FileList->FocusedEntry();
  if (entry && FileName->Data == DisplayName(*entry)) return entry->Name;
  return Cp437TextToUtf8(FileName->Data);
}

bool TFileDialog::Valid(uint16_t command) {
  // Other commands, such as cancel, do not depend on the name line.
  if (command != cmFileOpen && command != cmOK) return TDialog::Valid(command);
  const std::string typed = TypedName();
  if (typed.empty()) return false;
  // This comes before the text is sorted out, so wildcards and directories are sent to the history
  // too.
  Message(this, evBroadcast, cmRecordHistory, nullptr);
  const std::string path = JoinPath(Directory, typed);
  if (HasWildcard(BaseName(path))) {
    WildCard = BaseName(path);
    ChangeDirectory(ParentPath(path));
    return false;
  }
  if (IsDirectory(path)) {
    ChangeDirectory(path);
    return false;
  }
  // The file need not exist: no test is made here, so a new name is accepted as well.
  Result = WithDefaultExtension(path, WildCard);
  return true;
}

// A chosen directory is entered; a chosen file ends the dialog.
void TFileDialog::ChooseEntry() {
  const TFileEntry* entry = FileList->FocusedEntry();
  if (!entry) return;
  // Entering a directory leaves the dialog running with the same wildcard.
  if (entry->Directory) ChangeDirectory(JoinPath(Directory, entry->Name));
  else EndModal(cmFileOpen);
}

void TFileDialog::HandleEvent(TEvent& event) {
  TDialog::HandleEvent(event);
  // Outside a modal run the command is left uncleared.
  if (event.What == evCommand && event.Message.Command == cmFileOpen && (State & sfModal)) {
    EndModal(cmFileOpen);
    ClearEvent(event);
  } else if (event.What == evBroadcast && event.Message.Command == cmListItemSelected &&
             event.Message.InfoPtr == FileList) {
    ChooseEntry();
    ClearEvent(event);
  }
}
