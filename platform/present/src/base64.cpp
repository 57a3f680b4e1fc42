/*
 * Appends the base64 text of a byte string to what the buffer already holds, three bytes to four
 * digits, padding the last group.
 */
#include "base64.h"

#include <cstdint>

void AppendBase64(std::string_view bytes, std::string& out) {
  static constexpr char Digits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  out.reserve(out.size() + (bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // Without the casts a byte from 0x80 up would sign-extend where char is signed and overwrite
    // the group's higher bits.
    const uint32_t group = static_cast<uint8_t>(bytes[i]) << 16 |
                           static_cast<uint8_t>(bytes[i + 1]) << 8 |
                           static_cast<uint8_t>(bytes[i + 2]);
    for (int shift = 18; shift >= 0; shift -= 6) out.push_back(Digits[(group >> shift) & 63]);
  }
  const size_t left = bytes.size() - i;
  if (left == 0) return;
  // The missing bytes count as zero bits: "M" (0x4D) gives digits 19 and 16, so "TQ==".
  uint32_t group = static_cast<uint8_t>(bytes[i]) << 16;
  if (left == 2) group |= static_cast<uint8_t>(bytes[i + 1]) << 8;
  out.push_back(Digits[(group >> 18) & 63]);
  out.push_back(Digits[(group >> 12) & 63]);
  out.push_back(left == 2 ? Digits[(group >> 6) & 63] : '=');
  out.push_back('=');
}
