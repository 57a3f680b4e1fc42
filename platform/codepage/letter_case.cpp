/*
 * Walks UTF-8 text a character at a time, tells each letter's case from its code point by range
 * and parity, without a locale, and stops at the first of the case asked for. Finding an extension
 * is separate and looks at dots alone.
 */
#include "codepage/letter_case.h"

#include <cstddef>

namespace {

enum class TLetterCase { None, Lower, Upper };

// The case of the letter that starts at text[at]; `length` is set to the
// bytes it takes.
TLetterCase CaseAt(std::string_view text, size_t at, size_t& length) {
  const auto lead = static_cast<unsigned char>(text[at]);
  length = 1;
  if (lead >= 'a' && lead <= 'z') return TLetterCase::Lower;
  if (lead >= 'A' && lead <= 'Z') return TLetterCase::Upper;
  // Longer sequences, and a lead byte cut off by the end, count as no letter; length stays 1, so
  // their remaining bytes are stepped over singly.
  if ((lead & 0xE0) != 0xC0 || at + 1 >= text.size()) return TLetterCase::None;
  const auto next = static_cast<unsigned char>(text[at + 1]);
  if ((next & 0xC0) != 0x80) return TLetterCase::None;
  length = 2;
  // The bytes C3 A9 give 3 << 6 | 0x29 = 0xE9, a small letter.
  const unsigned code = ((lead & 0x1Fu) << 6) | (next & 0x3Fu);
  if (code >= 0xC0 && code <= 0xDE && code != 0xD7) return TLetterCase::Upper;
  if (code >= 0xDF && code <= 0xFF && code != 0xF7) return TLetterCase::Lower;
  // Latin Extended-A pairs capital and small letters, mostly capital first.
  if (code >= 0x100 && code <= 0x137) return code % 2 ? TLetterCase::Lower : TLetterCase::Upper;
  // 0x138 and 0x149 stand outside the pairs, so the parity flips after each: 0x141 is a capital
  // here, 0x151 a small letter below.
  if (code >= 0x139 && code <= 0x148) return code % 2 ? TLetterCase::Upper : TLetterCase::Lower;
  if (code >= 0x14A && code <= 0x177) return code % 2 ? TLetterCase::Lower : TLetterCase::Upper;
  if (code >= 0x179 && code <= 0x17E) return code % 2 ? TLetterCase::Upper : TLetterCase::Lower;
  return TLetterCase::None;
}

bool HasCase(std::string_view text, TLetterCase wanted) {
  size_t length = 1;
  for (size_t at = 0; at < text.size(); at += length)
    if (CaseAt(text, at, length) == wanted) return true;
  return false;
}

}  // namespace

bool HasLowerLetters(std::string_view text) { return HasCase(text, TLetterCase::Lower); }
bool HasUpperLetters(std::string_view text) { return HasCase(text, TLetterCase::Upper); }

// "a.tar.gz" gives 5; ".profile" and "..." give npos.
size_t ExtensionStart(std::string_view base) {
  size_t nameStart = base.find_first_not_of('.');
  if (nameStart == std::string_view::npos) return std::string_view::npos;
  size_t dot = base.rfind('.');
  return dot != std::string_view::npos && dot > nameStart ? dot : std::string_view::npos;
}
