#include "tv/file_list.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>

#include "codepage/cp437.h"
#include "tv/file_names.h"
#include "tv/group.h"
#include "tv/stream.h"

namespace {

constexpr const char* Parent = "..";
// Marks the middle left out of a name too long for its column.
constexpr const char* LeftOut = "~";

// Names compare as a person reads them: ASCII letters without regard to
// case, the bytes deciding only between names that differ in case alone.
bool NameBefore(const TFileEntry& a, const TFileEntry& b) {
  const size_t common = std::min(a.Name.size(), b.Name.size());
  for (size_t i = 0; i < common; ++i) {
    const int x = std::tolower(static_cast<unsigned char>(a.Name[i]));
    const int y = std::tolower(static_cast<unsigned char>(b.Name[i]));
    if (x != y) return x < y;
  }
  if (a.Name.size() != b.Name.size()) return a.Name.size() < b.Name.size();
  return a.Name < b.Name;
}

bool Listed(const std::string& name, bool directory, const std::string& wildCard) {
  if (name == "." || name == Parent) return false;
  if (directory) return name[0] != '.' || wildCard.starts_with(".");
  if (name[0] == '.' && !wildCard.starts_with(".")) return false;
  return WildcardMatch(wildCard, name);
}

}  // namespace

std::string DisplayName(const TFileEntry& entry) {
  std::string shown = Utf8ToCp437(entry.Name);
  if (entry.Directory) shown += '/';
  return shown;
}

// One stat per entry (through a symbolic link, so that a link to a
// directory can be entered); O(n log n) for the sort.
std::vector<TFileEntry> ReadDirectory(const std::string& directory, const std::string& wildCard) {
  std::vector<TFileEntry> entries;
  if (directory != "/") entries.push_back({Parent, true, 0, 0});
  DIR* dir = opendir(directory.c_str());
  if (!dir) return entries;
  const int dirFd = dirfd(dir);
  std::vector<TFileEntry> found;
  while (const dirent* item = readdir(dir)) {
    struct stat info {};
    if (fstatat(dirFd, item->d_name, &info, 0) != 0) continue;
    const bool isDirectory = S_ISDIR(info.st_mode);
    if (!Listed(item->d_name, isDirectory, wildCard)) continue;
    found.push_back({item->d_name, isDirectory, static_cast<uint64_t>(info.st_size),
                     static_cast<int64_t>(info.st_mtime)});
  }
  closedir(dir);
  std::sort(found.begin(), found.end(), NameBefore);
  entries.insert(entries.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
  return entries;
}

TFileList::TFileList(const TRect& bounds, TScrollBar* scrollBar) : TListViewer(bounds, 2, nullptr, scrollBar) {}

TFileList::TFileList(TInStream& in) : TListViewer(in) {
  if (Range != 0) in.Fail();
}

std::string TFileList::GetText(int item, size_t maxLen) const {
  if (item < 0 || static_cast<size_t>(item) >= Entries.size()) return std::string();
  const std::string shown = DisplayName(Entries[static_cast<size_t>(item)]);
  // The list writes two cells fewer than it asks for: a blank and the divider.
  const size_t room = maxLen > 2 ? maxLen - 2 : maxLen;
  return ShortenMiddle(shown, room, LeftOut);
}

void TFileList::FocusItem(int item) {
  TListViewer::FocusItem(item);
  Message(Owner, evBroadcast, cmFileFocused, const_cast<TFileEntry*>(FocusedEntry()));
}

void TFileList::SetState(uint16_t state, bool enable) {
  TListViewer::SetState(state, enable);
  if ((state & sfFocused) && enable && FocusedEntry())
    Message(Owner, evBroadcast, cmFileFocused, const_cast<TFileEntry*>(FocusedEntry()));
}

void TFileList::ReadDirectory(const std::string& directory, const std::string& wildCard) {
  Entries = ::ReadDirectory(directory, wildCard);
  Focused = 0;
  TopItem = 0;
  SetRange(static_cast<int>(Entries.size()));
  DrawView();
}

const TFileEntry* TFileList::FocusedEntry() const {
  if (Focused < 0 || static_cast<size_t>(Focused) >= Entries.size()) return nullptr;
  return &Entries[static_cast<size_t>(Focused)];
}
