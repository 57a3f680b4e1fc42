#include "codepage/printable_text.h"

#include "codepage/utf8.h"

namespace {

bool IsControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

void AppendEscapedBytes(std::string& out, std::string_view bytes) {
  constexpr const char* HexDigits = "0123456789abcdef";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    out += "\\x";
    out.push_back(HexDigits[byte >> 4]);
    out.push_back(HexDigits[byte & 0x0F]);
  }
}

}  // namespace

std::string PrintableText(std::string_view text) {
  std::string printable;
  printable.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const TUtf8Char c = DecodeUtf8(text, at);
    const std::string_view bytes = text.substr(at, c.Length ? c.Length : 1);
    if (c.Length != 0 && !IsControl(c.Code)) {
      printable.append(bytes);
    } else {
      AppendEscapedBytes(printable, bytes);
    }
    at += bytes.size();
  }
  return printable;
}
