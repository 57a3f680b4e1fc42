/*
 * Both functions turn text into the letters, digits and underscores a test name may hold, and give
 * "Empty" when nothing is left.
 */
#include "test_support/test_names.h"

#include <cctype>

namespace {

// The cast matters: a negative char is not a valid argument for isalnum.
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string WordsName(std::string_view text) {
  std::string name;
  for (char c : text) {
    if (IsNameChar(c)) {
      name += c;
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name.empty() ? "Empty" : name;
}

std::string BytesName(std::string_view bytes) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string name;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    const char next = i + 1 < bytes.size() ? bytes[i + 1] : '\0';
    if (IsNameChar(bytes[i])) {
      name += bytes[i];
    } else if (byte == 0x1B && (next == '[' || next == 'O')) {
      name += next == '[' ? "Csi" : "Ss3";
      // Skips the second byte of the pair, already named by Csi or Ss3.
      ++i;
    } else if (byte == 0x1B) {
      name += "Esc";
    } else if (byte == ';') {
      name += '_';
    } else {
      name += '_';
      // High half first: '~' is 0x7E and gives "_7E".
      name += Hex[byte >> 4];
      name += Hex[byte & 0x0F];
    }
  }
  return name.empty() ? "Empty" : name;
}
