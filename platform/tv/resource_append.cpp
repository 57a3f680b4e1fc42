/*
 * Keeps a data block at the end of an executable, laid out as image, store, trailer. The trailer
 * holds the store's length and a magic, so a reader starts from the end of the file and works
 * back. Reading and appending both find an existing store through FindAppendedStore, which lets
 * AppendStore replace it instead of stacking a second one.
 */
#include "tv/resource_append.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/safe_file.h"

namespace {

constexpr char TrailerMagic[8] = {'V', 'T', 'V', 'R', 'T', 'A', 'I', 'L'};
constexpr char StoreMagic[8] = {'V', 'O', 'R', 'N', 'A', 'T', 'V', 'R'};

// Puts the number together byte by byte, so the host's byte order does not matter: 0x10, 0x02, 0,
// 0 gives 528.
uint32_t LittleEndian32(const uint8_t* at) {
  return static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) |
         (static_cast<uint32_t>(at[2]) << 16) | (static_cast<uint32_t>(at[3]) << 24);
}

// A short read counts as failure, so callers never use a partly filled buffer.
bool ReadAt(std::ifstream& file, uint64_t offset, std::span<uint8_t> into) {
  file.seekg(static_cast<std::streamoff>(offset));
  file.read(reinterpret_cast<char*>(into.data()), static_cast<std::streamsize>(into.size()));
  return static_cast<size_t>(file.gcount()) == into.size();
}

struct TAppendedStore {
  uint64_t ImageSize = 0;   // the file without store and trailer
  uint32_t StoreLength = 0;
};

// Finds the store behind the image: a trailer at the very end whose length
// frames a block starting with the store magic.
std::optional<TAppendedStore> FindAppendedStore(std::ifstream& file, uint64_t fileSize) {
  if (fileSize < AppendedTrailerSize) return std::nullopt;
  uint8_t trailer[AppendedTrailerSize];
  if (!ReadAt(file, fileSize - AppendedTrailerSize, trailer)) return std::nullopt;
  if (std::memcmp(trailer + 4, TrailerMagic, sizeof TrailerMagic) != 0) return std::nullopt;
  uint32_t length = LittleEndian32(trailer);
  // Checked before the subtraction below, which is unsigned and would wrap. With a 12-byte
  // trailer, a file of 1000 bytes and a length of 300 give an image of 688.
  if (length < sizeof StoreMagic || length > fileSize - AppendedTrailerSize) return std::nullopt;
  uint64_t imageSize = fileSize - AppendedTrailerSize - length;
  uint8_t magic[sizeof StoreMagic];
  if (!ReadAt(file, imageSize, magic) || std::memcmp(magic, StoreMagic, sizeof StoreMagic) != 0)
    return std::nullopt;
  return TAppendedStore{imageSize, length};
}

std::optional<uint64_t> RegularFileSize(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  uint64_t size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  return size;
}

// The first `count` bytes of a stream.
std::optional<std::string> ReadPrefix(std::ifstream& from, uint64_t count) {
  // size_t may be narrower than the 64-bit file size.
  if (count > SIZE_MAX) return std::nullopt;
  std::string bytes(static_cast<size_t>(count), '\0');
  from.seekg(0);
  from.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (static_cast<uint64_t>(from.gcount()) != count) return std::nullopt;
  return bytes;
}

}  // namespace

// An empty result covers both a file without a store and one that cannot be read.
std::optional<std::vector<uint8_t>> ReadAppendedStore(const std::string& path) {
  std::optional<uint64_t> fileSize = RegularFileSize(path);
  if (!fileSize) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::optional<TAppendedStore> found = FindAppendedStore(file, *fileSize);
  if (!found) return std::nullopt;
  std::vector<uint8_t> store(found->StoreLength);
  if (!ReadAt(file, found->ImageSize, store)) return std::nullopt;
  return store;
}

// The store must begin with StoreMagic, as FindAppendedStore accepts nothing else. The new file is
// put together in memory, and nothing is written until the image has been read in full.
bool AppendStore(const std::string& executablePath, std::span<const uint8_t> store) {
  std::optional<uint64_t> fileSize = RegularFileSize(executablePath);
  if (!fileSize || store.size() > UINT32_MAX) return false;
  std::ifstream image(executablePath, std::ios::binary);
  if (!image) return false;
  std::optional<TAppendedStore> old = FindAppendedStore(image, *fileSize);
  uint64_t imageSize = old ? old->ImageSize : *fileSize;

  std::optional<std::string> bytes = ReadPrefix(image, imageSize);
  if (!bytes) return false;
  uint8_t trailer[AppendedTrailerSize];
  // Lowest byte first, as LittleEndian32 reads it. The size check above guarantees that four bytes
  // are enough.
  for (int i = 0; i < 4; ++i) trailer[i] = static_cast<uint8_t>(store.size() >> (8 * i));
  std::memcpy(trailer + 4, TrailerMagic, sizeof TrailerMagic);
  bytes->append(reinterpret_cast<const char*>(store.data()), store.size());
  bytes->append(reinterpret_cast<const char*>(trailer), sizeof trailer);
  // Replaced as every saved file is: flushed, renamed over, permissions kept.
  return WriteFileSafely(executablePath, *bytes);
}
