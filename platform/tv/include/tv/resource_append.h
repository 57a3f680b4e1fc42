// A resource store carried at the end of an executable. The loader ignores
// bytes behind the program image, so the store is simply appended, followed
// by a 12-byte trailer at the very end of the file:
//   u32 byte length of the store, then the 8-byte magic "VTVRTAIL".
// Stripping an executable drops such trailing data, which is why the program
// also looks for the store as a separate file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

constexpr size_t AppendedTrailerSize = 12;

// The bytes of the store appended to a file; nullopt when the file cannot be
// read or carries no trailer that frames a store inside it.
std::optional<std::vector<uint8_t>> ReadAppendedStore(const std::string& path);

// Appends a store to an executable, replacing a store appended earlier so that
// stores never stack up. The file keeps its permissions and is replaced only
// once the new one is complete; false on failure, with the file unchanged.
bool AppendStore(const std::string& executablePath, std::span<const uint8_t> store);
