#include "codepage/printable_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TPrintableCase {
  const char* Why;
  std::string Text;
  std::string Shown;
};

const TPrintableCase PrintableCases[] = {
    {"plain name", "net.grf", "net.grf"},
    {"accented letters and a blank", "\xC3\x9C" "bung \xC3\xA1.grf",
     "\xC3\x9C" "bung \xC3\xA1.grf"},
    {"quotes, backslash, tilde", "it's \"q\" \\x41 ~.grf", "it's \"q\" \\x41 ~.grf"},
    {"continuation byte 9B of a letter", "\xC3\x9B", "\xC3\x9B"},
    {"four bytes with 9F and 98 inside", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    {"no-break space, the first after C1", "\xC2\xA0", "\xC2\xA0"},
    {"title sequence", "\x1B]0;PWNED\x07.grf", "\\x1b]0;PWNED\\x07.grf"},
    {"clear screen", "\x1B[2JCLR", "\\x1b[2JCLR"},
    {"line end, tab, return", "a\nb\tc\rd", "a\\x0ab\\x09c\\x0dd"},
    {"nul", std::string("a\0b", 3), "a\\x00b"},
    {"delete", "del\x7F", "del\\x7f"},
    {"raw CSI", "\x9B" "2J", "\\x9b2J"},
    {"raw C1 bounds", "\x80\x9F", "\\x80\\x9f"},
    {"CSI as UTF-8", "\xC2\x9B" "2J", "\\xc2\\x9b2J"},
    {"C1 bounds as UTF-8", "\xC2\x80\xC2\x9F", "\\xc2\\x80\\xc2\\x9f"},
    {"Latin-1 byte", "caf\xE9.grf", "caf\\xe9.grf"},
    {"overlong Esc", "\xC0\x9B", "\\xc0\\x9b"},
    {"overlong delete", "\xC1\xBF", "\\xc1\\xbf"},
    {"overlong CSI in three bytes", "\xE0\x82\x9B", "\\xe0\\x82\\x9b"},
    {"surrogate", "\xED\xA0\x80", "\\xed\\xa0\\x80"},
    {"past U+10FFFF", "\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
    {"cut at the end", "\xE2\x82", "\\xe2\\x82"},
    {"cut before a letter", "\xE2\x82x", "\\xe2\\x82x"},
    {"stray continuation before a letter", "\xA9\xC3\xA1", "\\xa9\xC3\xA1"},
};

TEST(PrintableText, EscapesControlAndBrokenBytesAndKeepsText) {
  for (const TPrintableCase& c : PrintableCases) {
    EXPECT_EQ(PrintableText(c.Text), c.Shown) << c.Why;
  }
}

// Whether `text` is strict UTF-8 without a control character (C0, DEL,
// C1), read by rules of its own: the table of well-formed byte sequences.
bool IsCleanUtf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      if (lead < 0x20 || lead == 0x7F) return false;
      ++i;
      continue;
    }
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || i + length > text.size()) return false;
    const auto second = static_cast<unsigned char>(text[i + 1]);
    // The second byte's range where it is narrower than 80..BF: no C1
    // after C2, no overlong form after E0 or F0, no surrogate after ED,
    // nothing past U+10FFFF after F4.
    const unsigned char low = lead == 0xC2 || lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (second < low || second > high) return false;
    for (size_t k = 2; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

// Whatever the bytes, what comes out is clean: tried on every pair of
// bytes, with a continuation byte after them.
TEST(PrintableText, NoByteSequenceYieldsAControlOrBrokenUtf8) {
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      const std::string text{static_cast<char>(first), static_cast<char>(second), '\xBF'};
      ASSERT_TRUE(IsCleanUtf8(PrintableText(text))) << first << " " << second;
    }
  }
}

}  // namespace
