// TFileList: the file dialog's list of a directory, in two columns: ".."
// to go up, then the subdirectories (marked with a trailing "/") and the
// files the wildcard takes, sorted by name. Moving the focus tells the
// dialog's other controls by the broadcast cmFileFocused.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tv/list_viewer.h"

struct TFileEntry {
  std::string Name;  // as on disk (UTF-8)
  bool Directory = false;
  uint64_t Size = 0;
  int64_t Time = 0;  // last modification, seconds since the epoch
};

// What the screen shows for an entry: its name in code page 437, with "/"
// after a directory.
std::string DisplayName(const TFileEntry& entry);

// The entries of a directory, as the list shows them; an unreadable
// directory gives only "..". Hidden files are taken only when the wildcard
// asks for them by a leading dot.
std::vector<TFileEntry> ReadDirectory(const std::string& directory, const std::string& wildCard);

class TFileList : public TListViewer {
public:
  TFileList(const TRect& bounds, TScrollBar* scrollBar);
  explicit TFileList(TInStream& in);
  static constexpr uint16_t StreamTypeNumber = 81;
  static constexpr const char* StreamTypeName = "TFileList";
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }

  // A name too long for its column is shortened in the middle.
  std::string GetText(int item, size_t maxLen) const override;
  void FocusItem(int item) override;
  // Taking the focus tells of the focused entry too, so that the name line
  // shows what Enter would open.
  void SetState(uint16_t state, bool enable) override;

  // Shows the entries of a directory with the first one focused.
  void ReadDirectory(const std::string& directory, const std::string& wildCard);
  const TFileEntry* FocusedEntry() const;

  std::vector<TFileEntry> Entries;
};
