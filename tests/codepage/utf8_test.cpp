#include "codepage/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TDecodeCase {
  std::string Bytes;
  char32_t Code;
  size_t Length;
};

TEST(DecodeUtf8, ReadsEachLengthAndRefusesWhatIsNotUtf8) {
  const TDecodeCase cases[] = {
      {"A", U'A', 1},
      {"\xC3\xA9", U'\u00E9', 2},
      {"\xE2\x82\xAC", U'\u20AC', 3},
      {"\xF0\x9F\x98\x80", U'\U0001F600', 4},
      {"\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4},
      {"\xC2\x9B", U'\u009B', 2},       // C1 is a character; escaping is the caller's choice
      {"\x9B", 0, 0},                   // a continuation on its own
      {"\xC0\x80", 0, 0},               // overlong nul
      {"\xE0\x9F\xBF", 0, 0},           // overlong, three bytes
      {"\xF0\x8F\xBF\xBF", 0, 0},       // overlong, four bytes
      {"\xED\xBF\xBF", 0, 0},           // surrogate
      {"\xF5\x80\x80\x80", 0, 0},       // no lead byte above F4
      {"\xE2\x82", 0, 0},               // cut
      {"\xE2\x28\xA1", 0, 0},           // broken by an ASCII byte
  };
  for (const TDecodeCase& c : cases) {
    const TUtf8Char read = DecodeUtf8(c.Bytes, 0);
    EXPECT_EQ(read.Length, c.Length) << testing::PrintToString(c.Bytes);
    if (c.Length != 0) {
      EXPECT_EQ(read.Code, c.Code) << testing::PrintToString(c.Bytes);
    }
  }
}

}  // namespace
