// A help topic laid out for a width: wrapped paragraphs, verbatim lines and
// where the cross-references land.
#include <gtest/gtest.h>

#include <ostream>

#include "test_support/test_names.h"
#include "tv/help_layout.h"

namespace {

// LinkStarts holds the first cell of each cross-reference, column then row, in the order the page
// lists its links.
struct TLayoutCase {
  const char* Name;
  THelpTopic Topic;
  int Width;
  std::vector<std::string> Lines;
  std::vector<TPoint> LinkStarts;
};

void PrintTo(const TLayoutCase& c, std::ostream* os) { *os << c.Name; }

class HelpLayout : public testing::TestWithParam<TLayoutCase> {};

// Lines and link starts are compared whole, so an extra line or link fails the case as well as a
// misplaced one.
TEST_P(HelpLayout, GivesTheseLinesAndLinks) {
  const TLayoutCase& c = GetParam();
  THelpPage page = LayoutHelpTopic(c.Topic, c.Width);
  EXPECT_EQ(page.Lines, c.Lines);
  std::vector<TPoint> starts;
  for (const THelpPage::TLink& link : page.Links) starts.push_back(link.Start);
  EXPECT_EQ(starts, c.LinkStarts);
}

// With width 14, "see the report" would fit exactly, yet the reference "report topic" has to stay
// together, so both its words move to row 1. In the last case the reference at offset 9 lands at
// column 3 of row 1, because "cc dd" starts at offset 6. The reference in the second paragraph is
// on row 2, since rows are counted over the whole topic.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpLayout,
    testing::Values(
        TLayoutCase{"wrapped at the last blank that fits",
                    {1, {{true, "one two three four"}}, {}}, 9, {"one two", "three", "four"}, {}},
        TLayoutCase{"a line of exactly the width",
                    {1, {{true, "abcd efgh"}}, {}}, 4, {"abcd", "efgh"}, {}},
        TLayoutCase{"a word longer than the width stands alone",
                    {1, {{true, "a verylongword b"}}, {}}, 5, {"a", "verylongword", "b"}, {}},
        TLayoutCase{"a verbatim line is never wrapped",
                    {1, {{false, "  keep   this as it is"}}, {}}, 5, {"  keep   this as it is"}, {}},
        TLayoutCase{"an empty paragraph is an empty line",
                    {1, {{true, "a"}, {false, ""}, {true, "b"}}, {}}, 10, {"a", "", "b"}, {}},
        TLayoutCase{"a cross-reference is not broken",
                    {1, {{true, "see the report topic now"}}, {{0, 8, 12, 2}}}, 14,
                    {"see the", "report topic", "now"}, {{0, 1}}},
        TLayoutCase{"cross-references on their lines",
                    {1, {{true, "aa bb cc dd"}, {false, " ee"}}, {{0, 3, 2, 2}, {0, 9, 2, 2}, {1, 1, 2, 2}}},
                    5, {"aa bb", "cc dd", " ee"}, {{3, 0}, {3, 1}, {1, 2}}}),
    TPrintedName());

// The wrapped paragraph gives lines of 2 characters, but the verbatim line keeps its 11, so the
// page is wider than the 3 columns asked for.
TEST(HelpLayoutWidth, IsTheWidestLine) {
  THelpPage page = LayoutHelpTopic({1, {{true, "ab cd"}, {false, "a long line"}}, {}}, 3);
  EXPECT_EQ(page.Width(), 11);
}

}  // namespace
