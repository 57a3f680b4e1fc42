/*
 * Writes values and objects as little-endian bytes and reads them back with bounds checks.
 * WriteObject frames each object with a type number and a byte count; ReadObject looks the number
 * up in the registry and lets the builder found there read the body. A type must therefore be
 * registered before its objects are read. An input failure is sticky: later reads take nothing and
 * give zero or empty values, so callers can read several fields and test Good once.
 */
#include "tv/stream.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace {

constexpr uint32_t NullStringLength = 0xFFFFFFFFu;
constexpr uint16_t NullObjectType = 0;

// Being local to the function, the map is built at the first call, so types can be registered even
// during static initialisation.
std::map<uint16_t, TStreamRec>& Registry() {
  static std::map<uint16_t, TStreamRec> registry;
  return registry;
}

}  // namespace

// ---- output ----

void TOutStream::WriteU8(uint8_t value) { Buffer.push_back(value); }

// The low byte goes first whatever the host's byte order: 0x1234 becomes 34 12. WriteU32 keeps the
// same order by writing its low half first.
void TOutStream::WriteU16(uint16_t value) {
  WriteU8(static_cast<uint8_t>(value & 0xFF));
  WriteU8(static_cast<uint8_t>(value >> 8));
}

void TOutStream::WriteU32(uint32_t value) {
  WriteU16(static_cast<uint16_t>(value & 0xFFFF));
  WriteU16(static_cast<uint16_t>(value >> 16));
}

void TOutStream::WriteBytes(std::span<const uint8_t> bytes) {
  Buffer.insert(Buffer.end(), bytes.begin(), bytes.end());
}

// The length counts bytes, and 0xFFFFFFFF is reserved as the mark of a null string.
void TOutStream::WriteString(std::string_view text) {
  WriteU32(static_cast<uint32_t>(text.size()));
  Buffer.insert(Buffer.end(), text.begin(), text.end());
}

void TOutStream::WriteNullString() { WriteU32(NullStringLength); }

void TOutStream::WriteOptString(const std::optional<std::string>& text) {
  if (text)
    WriteString(*text);
  else
    WriteNullString();
}

void TOutStream::WriteObject(const TStreamable* object) {
  if (!object) {
    WriteU16(NullObjectType);
    return;
  }
  WriteU16(object->StreamType());
  // The size is not known until the body is written, so four bytes are held free and filled in
  // afterwards. An index is kept because the buffer may move as it grows. A body of 10 bytes gives
  // 0A 00 00 00.
  size_t countAt = Buffer.size();
  WriteU32(0);
  object->Write(*this);
  uint32_t count = static_cast<uint32_t>(Buffer.size() - countAt - 4);
  for (int i = 0; i < 4; ++i) Buffer[countAt + i] = static_cast<uint8_t>(count >> (8 * i));
}

bool TOutStream::SaveToFile(const std::string& path) const {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool written = std::fwrite(Buffer.data(), 1, Buffer.size(), file) == Buffer.size();
  // Buffered data may reach the disk only on closing, so a full disk can show up here. The file is
  // closed even after a short write.
  bool closed = std::fclose(file) == 0;
  return written && closed;
}

// ---- input ----

TInStream::TInStream(std::vector<uint8_t> bytes) : Data(std::move(bytes)), End(Data.size()) {}

TInStream TInStream::FromFile(const std::string& path) {
  // Only regular files: reading a pipe or a device could block for ever.
  std::error_code error;
  bool regular = std::filesystem::is_regular_file(path, error);
  std::ifstream file;
  if (regular) file.open(path, std::ios::binary);
  if (!regular || !file) {
    TInStream failed;
    failed.Fail();
    return failed;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) {
    TInStream failed;
    failed.Fail();
    return failed;
  }
  return TInStream(std::move(bytes));
}

bool TInStream::Take(size_t count, const uint8_t*& at) {
  // Comparing with what is left avoids the overflow that Pos + count could have. A failed take
  // does not move Pos.
  if (Failed || count > End - Pos) {
    Failed = true;
    return false;
  }
  at = Data.data() + Pos;
  Pos += count;
  return true;
}

uint8_t TInStream::ReadU8() {
  const uint8_t* at = nullptr;
  return Take(1, at) ? at[0] : 0;
}

uint16_t TInStream::ReadU16() {
  const uint8_t* at = nullptr;
  if (!Take(2, at)) return 0;
  return static_cast<uint16_t>(at[0] | (at[1] << 8));
}

uint32_t TInStream::ReadU32() {
  const uint8_t* at = nullptr;
  if (!Take(4, at)) return 0;
  return static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) |
         (static_cast<uint32_t>(at[2]) << 16) | (static_cast<uint32_t>(at[3]) << 24);
}

bool TInStream::ReadBool() {
  uint8_t value = ReadU8();
  // Only 0 and 1 are valid, so any other byte fails the stream.
  if (value > 1) Fail();
  return Good() && value == 1;
}

bool TInStream::ReadBytes(std::span<uint8_t> into) {
  const uint8_t* at = nullptr;
  if (!Take(into.size(), at)) {
    // The caller gets zeros and never its old buffer contents.
    std::fill(into.begin(), into.end(), uint8_t{0});
    return false;
  }
  if (!into.empty()) std::memcpy(into.data(), at, into.size());
  return true;
}

std::vector<uint8_t> TInStream::ReadBytes(size_t count) {
  const uint8_t* at = nullptr;
  if (!Take(count, at)) return {};
  return std::vector<uint8_t>(at, at + count);
}

std::optional<std::string> TInStream::ReadOptString() {
  uint32_t length = ReadU32();
  // A null string and a failed read both give nullopt; Good tells them apart.
  if (!Good() || length == NullStringLength) return std::nullopt;
  const uint8_t* at = nullptr;
  if (!Take(length, at)) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(at), length);
}

std::string TInStream::ReadString() { return ReadOptString().value_or(std::string()); }

std::unique_ptr<TStreamable> TInStream::ReadObject() {
  uint16_t type = ReadU16();
  if (!Good() || type == NullObjectType) return nullptr;
  uint32_t count = ReadU32();
  const TStreamRec* rec = FindStreamRec(type);
  // The declared size must fit inside the enclosing object, and the nesting limit keeps crafted or
  // damaged data from recursing without end.
  if (!Good() || !rec || count > End - Pos || Nesting >= MaxObjectNesting) {
    Fail();
    return nullptr;
  }
  size_t outerEnd = End;
  // While the body is read, End is the end of this object, so its builder cannot read into what
  // follows.
  End = Pos + count;
  ++Nesting;
  std::unique_ptr<TStreamable> object = rec->Build(*this);
  --Nesting;
  // A builder that leaves bytes unread is refused as well, since its idea of the format differs
  // from the writer's.
  bool consumedExactly = Good() && Pos == End;
  End = outerEnd;
  if (!consumedExactly || !object) {
    Fail();
    return nullptr;
  }
  return object;
}

bool TInStream::Seek(size_t position) {
  // Inside an object, End is that object's end, so a seek cannot go past it. A seek to End itself
  // is allowed.
  if (Failed || position > End) {
    Failed = true;
    return false;
  }
  Pos = position;
  return true;
}

// ---- registry ----

bool RegisterType(uint16_t number, std::string_view name, TStreamBuilder builder) {
  if (number == NullObjectType || !builder) return false;
  auto& registry = Registry();
  auto found = registry.find(number);
  // Registering the same number and name again succeeds and keeps the first builder; another name
  // for the number is refused.
  if (found != registry.end()) return found->second.Name == name;
  registry.emplace(number, TStreamRec{number, std::string(name), std::move(builder)});
  return true;
}

const TStreamRec* FindStreamRec(uint16_t number) {
  auto& registry = Registry();
  auto found = registry.find(number);
  // std::map keeps its elements in place as others are added, so the pointer outlives later
  // registrations.
  return found == registry.end() ? nullptr : &found->second;
}
