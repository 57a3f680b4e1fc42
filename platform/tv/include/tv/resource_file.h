// The resource store: streamable objects kept under string keys, read from a
// store file or from the store appended to an executable (tv/resource_append.h).
//
// Physical form, little-endian:
//   "VORNATVR"  8-byte magic
//   u32         format version (1)
//   u32         entry count
//   index       per entry: key as a stream string (1..255 bytes), u32 offset
//               of the object from the start of the store, u32 byte length
//   objects     each one as TOutStream::WriteObject wrote it
// Opening checks the magic, the version, the index (sizes, unique keys) and
// that every object lies after the index and inside the store; a file that
// opens but fails any check is an invalid store and yields no keys at all.
// The objects themselves are built only when fetched, once their types are
// registered.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tv/stream.h"

enum class TResourceStatus : uint8_t {
  Empty,       // nothing opened: a store being built
  Unreadable,  // the file could not be opened or read
  Invalid,     // the file was read but holds no valid store
  Valid,
};

class TResourceFile {
public:
  static constexpr size_t MaxKeyLength = 255;

  // Reads a store file. True for a valid store; otherwise the store is empty
  // and Status tells whether the file could not be read or was invalid.
  bool Open(const std::string& path);
  // Reads the store appended to an executable; like Open otherwise.
  bool OpenAppended(const std::string& executablePath);
  // Reads a store from its bytes in memory.
  bool Load(std::span<const uint8_t> bytes);
  TResourceStatus Status() const { return State; }

  // The object stored under a key, built through the stream registry; null
  // when the key is missing or its object cannot be read.
  std::unique_ptr<TStreamable> Get(std::string_view key) const;
  template <class T>
  std::unique_ptr<T> GetAs(std::string_view key) const;

  // Stores (or replaces) an object; false for an empty or too long key.
  bool Put(const TStreamable& object, std::string_view key);
  bool Contains(std::string_view key) const { return Objects.find(key) != Objects.end(); }
  size_t Count() const { return Objects.size(); }
  std::vector<std::string> Keys() const;

  // The physical form of the store.
  std::vector<uint8_t> Bytes() const;
  // Writes the store as a file, replacing an old one only once complete.
  bool Save(const std::string& path) const;

private:
  bool Parse(std::span<const uint8_t> bytes);

  std::map<std::string, std::vector<uint8_t>, std::less<>> Objects;
  TResourceStatus State = TResourceStatus::Empty;
};

template <class T>
std::unique_ptr<T> TResourceFile::GetAs(std::string_view key) const {
  std::unique_ptr<TStreamable> object = Get(key);
  T* typed = dynamic_cast<T*>(object.get());
  if (!typed) return nullptr;
  object.release();
  return std::unique_ptr<T>(typed);
}
