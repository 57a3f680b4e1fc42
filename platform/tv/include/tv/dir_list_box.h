// TDirListBox: the directory tree of the change-directory dialog. It shows
// the directories from the root down to one directory, each a level deeper,
// and below them that directory's subdirectories, sorted by name and joined
// by tree lines. The directory itself has the focus when it is shown.
#pragma once

#include <string>
#include <vector>

#include "tv/list_viewer.h"

struct TDirEntry {
  std::string Text;  // the tree lines and the name, as drawn
  std::string Dir;   // the absolute path the entry stands for
};

class TDirListBox : public TListViewer {
public:
  TDirListBox(const TRect& bounds, TScrollBar* scrollBar)
      : TListViewer(bounds, 1, nullptr, scrollBar) {}
  // The list viewer's stream form; the entries are read from the disk when
  // a directory is shown, never stored.
  explicit TDirListBox(TInStream& in) : TListViewer(in) {}
  static constexpr uint16_t StreamTypeNumber = 58;
  static constexpr const char* StreamTypeName = "TDirListBox";
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }

  std::string GetText(int item, size_t maxLen) const override;
  // Shows the tree down to an absolute directory. A directory that cannot
  // be read shows no subdirectories.
  void NewDirectory(const std::string& dir);
  // The absolute path of the focused entry, empty for an empty list.
  std::string FocusedDir() const;
  const std::vector<TDirEntry>& Entries() const { return List; }

private:
  std::vector<TDirEntry> List;
};

// The subdirectories of a directory by name, sorted; none when it cannot
// be read. Symbolic links to directories count as directories.
std::vector<std::string> SubdirectoryNames(const std::string& dir);
// Whether a path names a directory, following symbolic links.
bool IsDirectory(const std::string& path);
