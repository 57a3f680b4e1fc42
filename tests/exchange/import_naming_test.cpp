// The words an import is named and refused in, shared by the batch and the
// desktop, and the format a file's name suggests.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "exchange/exchange_format.h"
#include "exchange/graph_import.h"

namespace {

struct TSuggestionCase {
  const char* FileName;
  TExchangeFormat Format;
};

void PrintTo(const TSuggestionCase& c, std::ostream* os) { *os << c.FileName; }

class SuggestedFormat : public testing::TestWithParam<TSuggestionCase> {};

TEST_P(SuggestedFormat, FollowsTheExtensionInEitherCase) {
  EXPECT_EQ(FormatOfFileName(GetParam().FileName), GetParam().Format);
}

using F = TExchangeFormat;
INSTANTIATE_TEST_SUITE_P(
    Names, SuggestedFormat,
    testing::Values(TSuggestionCase{"net.dot", F::Dot}, TSuggestionCase{"/data/NET.GV", F::Dot},
                    TSuggestionCase{"net.graphml", F::GraphMl}, TSuggestionCase{"Net.XML", F::GraphMl},
                    TSuggestionCase{"matrix.csv", F::Csv}, TSuggestionCase{"net.txt", F::Edges},
                    TSuggestionCase{"net.edges", F::Edges}, TSuggestionCase{"net", F::Edges},
                    // A directory's extension and a hidden name's dot say nothing.
                    TSuggestionCase{"/data.csv/net", F::Edges}, TSuggestionCase{".dot", F::Edges},
                    TSuggestionCase{"net.dot.txt", F::Edges}, TSuggestionCase{"net.", F::Edges}));

TEST(ImportWords, NameTheFileTheLineAndTheReasonAsCompilersDo) {
  EXPECT_EQ(RefusalText("net.txt", 3, "weight '15000' is outside -9999..9999"),
            "net.txt:3: weight '15000' is outside -9999..9999");
  EXPECT_EQ(RefusalText("net.graphml", 0, "no graph element"), "net.graphml: no graph element");
  EXPECT_EQ(RenamedNodeText("Budapest", 'B'), "node 'Budapest' is B");
}

}  // namespace
