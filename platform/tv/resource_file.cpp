/*
 * Keeps serialised objects in memory under string keys and packs them into one store: a header, an
 * index of keys with offsets and lengths, then the object bytes. Open and OpenAppended only find
 * the bytes; both hand them to Load, which parses them into Objects and sets State. Get builds a
 * new object from the stored bytes at each call, and Put serialises one into the map. Put changes
 * nothing on disk until Save writes the image made by Bytes.
 */
#include "tv/resource_file.h"

#include <cstring>
#include <filesystem>
#include <set>

#include "tv/resource_append.h"

namespace {

constexpr char StoreMagic[8] = {'V', 'O', 'R', 'N', 'A', 'T', 'V', 'R'};
constexpr uint32_t StoreVersion = 1;
// Magic (8), version (4) and the entry count (4), which ReadIndex reads as the first field of the
// index.
constexpr size_t HeaderSize = 16;
// key length and key (at least one byte), offset, length
constexpr size_t MinIndexEntrySize = 4 + 1 + 4 + 4;

struct TIndexEntry {
  std::string Key;
  uint32_t Offset = 0;
  uint32_t Length = 0;
};

// Reads the index; false when it is malformed.
bool ReadIndex(TInStream& in, std::vector<TIndexEntry>& entries) {
  uint32_t count = in.ReadU32();
  // A corrupt count is refused before the loop starts: with 40 bytes left, at most 3 entries of 13
  // bytes can follow.
  if (!in.Good() || count > in.Remaining() / MinIndexEntrySize) return false;
  std::set<std::string, std::less<>> seen;
  for (uint32_t i = 0; i < count; ++i) {
    TIndexEntry entry;
    entry.Key = in.ReadString();
    entry.Offset = in.ReadU32();
    entry.Length = in.ReadU32();
    // ReadString gives an empty string for a null string too, so the empty test refuses both.
    // Duplicates are refused here because the emplace in Parse would silently keep the first one.
    if (!in.Good() || entry.Key.empty() || entry.Key.size() > TResourceFile::MaxKeyLength ||
        !seen.insert(entry.Key).second)
      return false;
    entries.push_back(std::move(entry));
  }
  return true;
}

}  // namespace

bool TResourceFile::Open(const std::string& path) {
  Objects.clear();
  TInStream file = TInStream::FromFile(path);
  if (!file.Good()) {
    State = TResourceStatus::Unreadable;
    return false;
  }
  std::vector<uint8_t> bytes = file.ReadBytes(file.Size());
  return Load(bytes);
}

bool TResourceFile::OpenAppended(const std::string& executablePath) {
  Objects.clear();
  std::error_code error;
  if (!std::filesystem::is_regular_file(executablePath, error)) {
    State = TResourceStatus::Unreadable;
    return false;
  }
  std::optional<std::vector<uint8_t>> store = ReadAppendedStore(executablePath);
  if (!store) {
    State = TResourceStatus::Invalid;
    return false;
  }
  return Load(*store);
}

bool TResourceFile::Load(std::span<const uint8_t> bytes) {
  Objects.clear();
  bool valid = Parse(bytes);
  // Parse may have stored some objects before it met a bad entry, so a failed load drops them and
  // leaves an empty store.
  if (!valid) Objects.clear();
  State = valid ? TResourceStatus::Valid : TResourceStatus::Invalid;
  return valid;
}

bool TResourceFile::Parse(std::span<const uint8_t> bytes) {
  if (bytes.size() < HeaderSize || std::memcmp(bytes.data(), StoreMagic, sizeof StoreMagic) != 0)
    return false;
  TInStream in(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  in.Seek(sizeof StoreMagic);
  if (in.ReadU32() != StoreVersion) return false;
  std::vector<TIndexEntry> entries;
  if (!ReadIndex(in, entries)) return false;
  size_t dataStart = in.Position();
  for (const TIndexEntry& entry : entries) {
    // The offset is checked against the size first, so that the subtraction cannot wrap. In a
    // store of 100 bytes, offset 90 with length 10 passes and length 11 fails.
    if (entry.Offset < dataStart || entry.Offset > bytes.size() || entry.Length > bytes.size() - entry.Offset)
      return false;
    auto first = bytes.begin() + entry.Offset;
    Objects.emplace(entry.Key, std::vector<uint8_t>(first, first + entry.Length));
  }
  return true;
}

std::unique_ptr<TStreamable> TResourceFile::Get(std::string_view key) const {
  auto found = Objects.find(key);
  if (found == Objects.end()) return nullptr;
  TInStream in(found->second);
  std::unique_ptr<TStreamable> object = in.ReadObject();
  // The object must use up its bytes exactly; anything left over counts as damage and gives null.
  if (!in.Good() || in.Remaining() != 0) return nullptr;
  return object;
}

bool TResourceFile::Put(const TStreamable& object, std::string_view key) {
  if (key.empty() || key.size() > MaxKeyLength) return false;
  TOutStream out;
  out.WriteObject(&object);
  Objects.insert_or_assign(std::string(key), out.TakeBytes());
  return true;
}

std::vector<std::string> TResourceFile::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(Objects.size());
  for (const auto& entry : Objects) keys.push_back(entry.first);
  return keys;
}

std::vector<uint8_t> TResourceFile::Bytes() const {
  // The index starts with its 4-byte count. A single entry with a one-letter key makes it 4 + 13 =
  // 17 bytes, so its data begins at 8 + 4 + 17 = 29.
  size_t indexSize = 4;
  for (const auto& entry : Objects) indexSize += 4 + entry.first.size() + 4 + 4;
  TOutStream out;
  out.WriteBytes(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(StoreMagic), sizeof StoreMagic));
  out.WriteU32(StoreVersion);
  out.WriteU32(static_cast<uint32_t>(Objects.size()));
  size_t offset = sizeof StoreMagic + 4 + indexSize;
  for (const auto& [key, bytes] : Objects) {
    out.WriteString(key);
    out.WriteU32(static_cast<uint32_t>(offset));
    out.WriteU32(static_cast<uint32_t>(bytes.size()));
    offset += bytes.size();
  }
  // The data must follow in the same map order as the index, or the offsets written above would
  // point at the wrong objects.
  for (const auto& entry : Objects) out.WriteBytes(entry.second);
  return out.TakeBytes();
}

bool TResourceFile::Save(const std::string& path) const {
  TOutStream out;
  out.WriteBytes(Bytes());
  // The image goes to a neighbouring file first and is then renamed, so a failed write leaves the
  // existing store as it was.
  std::string temporary = path + ".tmp";
  if (!out.SaveToFile(temporary)) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (!error) return true;
  std::filesystem::remove(temporary, error);
  return false;
}
