// TFileDialog: choosing a file to open or a name to save under. The name
// line takes a name, a directory or a new wildcard; the list shows the
// directory; the pane says what is focused. Its data record is a
// std::string: in, the wildcard (or a path ending in one) that selects the
// files, or a file's path whose name is proposed among the files of its
// extension; out, the chosen file's absolute path, with the wildcard's
// extension added to a name typed without one. Paths have no length limit.
#pragma once

#include <string>

#include "tv/dialog.h"

class TFileInputLine;
class TFileList;
class TFileInfoPane;

class TFileDialog : public TDialog {
public:
  // The layout of the framework's file dialog; openText is the default
  // button's text.
  TFileDialog(std::string wildCard, std::string title, const char* openText, uint8_t historyId);
  explicit TFileDialog(TInStream& in);
  static constexpr uint16_t StreamTypeNumber = 84;
  static constexpr const char* StreamTypeName = "TFileDialog";
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }
  void Write(TOutStream& out) const override;

  void HandleEvent(TEvent& event) override;
  // For cmFileOpen or cmOK: a typed directory or wildcard is listed and the
  // dialog stays; a file name is taken.
  bool Valid(uint16_t command) override;

  size_t DataSize() override { return sizeof(std::string); }
  void GetData(void* record) override;
  void SetData(const void* record) override;

  // Lists a directory with the current wildcard.
  void ChangeDirectory(const std::string& directory);

  std::string WildCard;
  std::string Directory;
  std::string Result;
  TFileInputLine* FileName = nullptr;
  TFileList* FileList = nullptr;
  TFileInfoPane* InfoPane = nullptr;

private:
  void FindControls();
  void Refresh();
  std::string TypedName() const;
  void ChooseEntry();
};
