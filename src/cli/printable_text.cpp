/*
 * Rewrites text for printing so that each control byte becomes a backslash, an x and two hex
 * digits: a newline gives \x0a, while bytes from 0x80 up pass unchanged.
 */
#include "cli/printable_text.h"

namespace {

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

}  // namespace

std::string PrintableText(std::string_view text) {
  constexpr const char* HexDigits = "0123456789abcdef";
  std::string printable;
  printable.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (!IsControl(byte)) {
      printable.push_back(c);
      continue;
    }
    printable += "\\x";
    printable.push_back(HexDigits[byte >> 4]);
    printable.push_back(HexDigits[byte & 0x0F]);
  }
  return printable;
}
