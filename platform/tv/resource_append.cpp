#include "tv/resource_append.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

constexpr char TrailerMagic[8] = {'V', 'T', 'V', 'R', 'T', 'A', 'I', 'L'};
constexpr char StoreMagic[8] = {'V', 'O', 'R', 'N', 'A', 'T', 'V', 'R'};

uint32_t LittleEndian32(const uint8_t* at) {
  return static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) |
         (static_cast<uint32_t>(at[2]) << 16) | (static_cast<uint32_t>(at[3]) << 24);
}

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

// Copies the first `count` bytes of one stream to another.
bool CopyPrefix(std::ifstream& from, std::ofstream& to, uint64_t count) {
  from.seekg(0);
  std::vector<char> buffer(64 * 1024);
  while (count > 0) {
    size_t chunk = static_cast<size_t>(std::min<uint64_t>(count, buffer.size()));
    from.read(buffer.data(), static_cast<std::streamsize>(chunk));
    if (static_cast<size_t>(from.gcount()) != chunk) return false;
    to.write(buffer.data(), static_cast<std::streamsize>(chunk));
    count -= chunk;
  }
  return static_cast<bool>(to);
}

}  // namespace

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

bool AppendStore(const std::string& executablePath, std::span<const uint8_t> store) {
  std::optional<uint64_t> fileSize = RegularFileSize(executablePath);
  if (!fileSize || store.size() > UINT32_MAX) return false;
  std::ifstream image(executablePath, std::ios::binary);
  if (!image) return false;
  std::optional<TAppendedStore> old = FindAppendedStore(image, *fileSize);
  uint64_t imageSize = old ? old->ImageSize : *fileSize;

  std::string temporary = executablePath + ".rescomp-tmp";
  bool written = false;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (out && CopyPrefix(image, out, imageSize)) {
      uint8_t trailer[AppendedTrailerSize];
      for (int i = 0; i < 4; ++i) trailer[i] = static_cast<uint8_t>(store.size() >> (8 * i));
      std::memcpy(trailer + 4, TrailerMagic, sizeof TrailerMagic);
      out.write(reinterpret_cast<const char*>(store.data()), static_cast<std::streamsize>(store.size()));
      out.write(reinterpret_cast<const char*>(trailer), sizeof trailer);
      out.flush();
      written = static_cast<bool>(out);
    }
  }
  struct stat info {};
  if (written && ::stat(executablePath.c_str(), &info) == 0 && ::chmod(temporary.c_str(), info.st_mode & 07777) == 0) {
    std::error_code error;
    std::filesystem::rename(temporary, executablePath, error);
    if (!error) return true;
  }
  std::error_code ignored;
  std::filesystem::remove(temporary, ignored);
  return false;
}
