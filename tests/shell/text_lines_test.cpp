// How a text file's bytes become the lines a text window shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/text_lines.h"

namespace {

// Checks how a collection built from a file's bytes splits them into lines, how long the longest
// is, and what an index past the end gives. Each table row holds the bytes, the lines expected and
// the longest length after cutting. A second test compares a large generated text with a list
// built beside it.
struct TLinesCase {
  const char* Name;
  std::string Bytes;
  std::vector<std::string> Lines;
  size_t Longest;
};

void PrintTo(const TLinesCase& testCase, std::ostream* os) { *os << testCase.Name; }

std::vector<std::string> AllLines(const TTextLineCollection& lines) {
  std::vector<std::string> all;
  for (size_t i = 0; i < lines.Count(); ++i) all.emplace_back(lines.At(i));
  return all;
}

// The b's begin right after the 255th character, so a single b in a result shows a cut made too
// late.
const std::string Line300 = std::string(255, 'a') + std::string(45, 'b');

class TextLinesTable : public testing::TestWithParam<TLinesCase> {};

TEST_P(TextLinesTable, KeepsExactlyTheseLines) {
  const TLinesCase& c = GetParam();
  TTextLineCollection lines(c.Bytes);
  EXPECT_EQ(AllLines(lines), c.Lines);
  EXPECT_EQ(lines.LongestLength(), c.Longest);
}

// An empty file has no lines, while a lone line end makes one empty line. A tab, a control
// character or a lone CR counts as one character, so "a\rb" has length 3.
INSTANTIATE_TEST_SUITE_P(
    Files, TextLinesTable,
    testing::Values(
        TLinesCase{"EmptyFile", "", {}, 0},
        TLinesCase{"OneEmptyLine", "\r\n", {""}, 0},
        TLinesCase{"CrLfLines", "one\r\ntwo\r\n", {"one", "two"}, 3},
        TLinesCase{"LfOnlyLines", "one\n\nthree\n", {"one", "", "three"}, 5},
        TLinesCase{"LastLineWithoutEnd", "one\r\ntwo", {"one", "two"}, 3},
        TLinesCase{"LoneCrStaysInTheLine", "a\rb\r\n", {"a\rb"}, 3},
        TLinesCase{"CtrlZEndsTheFile", "one\r\ntwo\x1athree\r\n", {"one", "two"}, 3},
        TLinesCase{"CtrlZFirst", "\x1aone\r\n", {}, 0},
        TLinesCase{"ControlCharactersAndHighBytesStay", "\tA\x01\xb0\xff\n",
                   {"\tA\x01\xb0\xff"}, 5},
        TLinesCase{"LongLineCutAt255", Line300 + "\r\nnext\r\n",
                   {std::string(255, 'a'), "next"}, 255},
        TLinesCase{"CrOfALongLineGoesWithItsRest", std::string(256, 'c') + "\r\n",
                   {std::string(255, 'c')}, 255}),
    [](const testing::TestParamInfo<TLinesCase>& testInfo) { return std::string(testInfo.param.Name); });

// Lines are found from a start kept for every 64th line: every one of many
// lines of different lengths, on both sides of those starts, must come back.
TEST(TextLines, HundredThousandLinesComeBackInOrder) {
  std::string bytes;
  std::vector<std::string> expected;
  for (int i = 0; i < 100000; ++i) {
    std::string line = std::to_string(i) + std::string(static_cast<size_t>(i % 7), '.');
    expected.push_back(line);
    bytes += line + (i % 2 ? "\n" : "\r\n");
  }
  TTextLineCollection lines(bytes);
  ASSERT_EQ(lines.Count(), 100000u);
  EXPECT_EQ(AllLines(lines), expected);
  EXPECT_EQ(lines.At(100000), "");
}

}  // namespace
