#include "test_files.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

fs::path CompiledStore() { return fs::path(VORNA_PATH).parent_path() / "VORNA.TVR"; }

fs::path CompiledHelpFile() { return fs::path(VORNA_PATH).parent_path() / "VORNA.TVH"; }

// The store sits at the end of the program, followed by a 12-byte trailer:
// its length (u32, little-endian) and "VTVRTAIL".
void CopyProgramWithoutStore(const fs::path& target) {
  std::string bytes = ReadWholeFile(VORNA_PATH);
  constexpr size_t TrailerSize = 12;
  if (bytes.size() >= TrailerSize && bytes.compare(bytes.size() - 8, 8, "VTVRTAIL") == 0) {
    const auto* tail = reinterpret_cast<const unsigned char*>(bytes.data() + bytes.size() - TrailerSize);
    uint32_t length = tail[0] | tail[1] << 8 | tail[2] << 16 | static_cast<uint32_t>(tail[3]) << 24;
    if (length + TrailerSize <= bytes.size()) bytes.resize(bytes.size() - TrailerSize - length);
  }
  WriteWholeFile(target, bytes);
  fs::permissions(target, fs::perms::owner_all);
}
