#include "report/report_text_utf8.h"

#include "codepage/cp437.h"

namespace {

bool IsAsciiLetter(uint8_t byte) { return (byte | 0x20) >= 'a' && (byte | 0x20) <= 'z'; }

// Letters of a text: ASCII letters and the code page's accented ones.
bool IsWordByte(uint8_t byte) { return IsAsciiLetter(byte) || byte >= 0x80; }

// Whether the word around text[at] is written in capitals: it has ASCII
// letters and none of them is small.
bool InCapitalWord(std::string_view text, size_t at) {
  size_t first = at, last = at;
  while (first > 0 && IsWordByte(static_cast<uint8_t>(text[first - 1]))) --first;
  while (last + 1 < text.size() && IsWordByte(static_cast<uint8_t>(text[last + 1]))) ++last;
  bool hasAscii = false;
  for (size_t i = first; i <= last; ++i) {
    const auto byte = static_cast<uint8_t>(text[i]);
    if (!IsAsciiLetter(byte)) continue;
    if (byte >= 'a') return false;
    hasAscii = true;
  }
  return hasAscii;
}

// The capital of a small accented Hungarian letter; any other character as it is.
char32_t CapitalOf(char32_t code) {
  if (code >= U'\u00E0' && code <= U'\u00FE' && code != U'\u00F7') return code - 0x20;
  if (code == U'\u0151' || code == U'\u0171') return code - 1;
  return code;
}

char32_t HungarianLetter(std::string_view text, size_t at) {
  const auto byte = static_cast<uint8_t>(text[at]);
  char32_t code = Cp437ToUnicode(byte);
  if (byte < 0x80) return code;
  for (const THungarianStandIn& standIn : HungarianStandIns) {
    if (standIn.Byte == byte) code = standIn.Letter;
  }
  return InCapitalWord(text, at) ? CapitalOf(code) : code;
}

}  // namespace

std::string ReportTextInUtf8(TReportLanguage language, std::string_view text) {
  if (language == LanguageEnglish) return Cp437TextToUtf8(text);
  std::string utf8;
  for (size_t at = 0; at < text.size(); ++at) AppendUtf8(utf8, HungarianLetter(text, at));
  return utf8;
}
