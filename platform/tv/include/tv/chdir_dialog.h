// TChDirDialog: the change-directory dialog. Its name line holds the
// directory to go to, and follows the focus in its directory tree; Chdir
// (or choosing a tree entry) shows the tree of that directory, Revert the
// tree of the process's current directory again, and OK makes the named
// directory the process's current one. Nothing changes on Cancel.
#pragma once

#include <string>

#include "tv/dialog.h"

class TDirListBox;
class TInputLine;

class TChDirDialog : public TDialog {
public:
  TChDirDialog(const TRect& bounds, std::string title) : TDialog(bounds, std::move(title)) {}
  // The dialog's stream form, then the tab-order numbers (1-based) of the
  // name line and the tree. Loading shows the current directory; numbers
  // that name no such controls are an error.
  explicit TChDirDialog(TInStream& in);
  static constexpr uint16_t StreamTypeNumber = 72;
  static constexpr const char* StreamTypeName = "TChDirDialog";
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }
  void Write(TOutStream& out) const override;

  // The dialog exchanges no data: what it does, it does to the process.
  size_t DataSize() override { return 0; }
  void GetData(void*) override {}
  void SetData(const void*) override {}

  void HandleEvent(TEvent& event) override;
  // OK changes the process's directory; a name that is no directory, or
  // one the process may not enter, is said and keeps the dialog open.
  bool Valid(uint16_t command) override;

  // Shows the tree of a directory and names it in the name line.
  void ShowDirectory(const std::string& dir);
  // The name line's directory, made absolute against the shown one.
  std::string NamedDirectory() const;

  TInputLine* DirInput = nullptr;  // both are the dialog's own controls
  TDirListBox* DirList = nullptr;

private:
  void ShowFocusedEntry();
  std::string ShownDir;
  int ShownFocus = -1;
};

// The process's current directory; "/" when it cannot be told.
std::string CurrentDirectory();
