// The command lines of --generate read into options, and the ones refused.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cli/batch_options.h"
#include "test_support/test_names.h"

namespace {

using TArguments = std::vector<std::string>;

TEST(GenerateOptions, ReadTheRequest) {
  const TBatchOptions options = ParseBatchOptions(
      {"--generate=random:10,15,7", "--directed", "--weights=-3..8,4", "--output=net.grf"});
  ASSERT_EQ(options.Action, TBatchAction::Generate) << options.Error;
  EXPECT_EQ(options.Output, "net.grf");
  EXPECT_EQ(options.Generate.Family, TGraphFamily::Random);
  EXPECT_EQ(options.Generate.First, 10);
  EXPECT_EQ(options.Generate.Second, 15);
  EXPECT_EQ(options.Generate.Seed, 7u);
  EXPECT_TRUE(options.Generate.Directed);
  EXPECT_TRUE(options.Generate.Weighted);
  EXPECT_EQ(options.Generate.LowestWeight, -3);
  EXPECT_EQ(options.Generate.HighestWeight, 8);
  EXPECT_EQ(options.Generate.WeightSeed, 4u);
}

TEST(GenerateOptions, TakeTheirValuesAsTheNextArgumentAndShortened) {
  const TBatchOptions options = ParseBatchOptions({"--gen", "petersen", "--output", "-"});
  ASSERT_EQ(options.Action, TBatchAction::Generate) << options.Error;
  EXPECT_EQ(options.Generate.Family, TGraphFamily::Petersen);
  EXPECT_FALSE(options.Generate.Weighted);
  EXPECT_FALSE(options.Generate.Directed);
  EXPECT_EQ(options.Output, "-");
}

struct TRefusedCase {
  const char* Name;
  TArguments Arguments;
  const char* Problem;
};

void PrintTo(const TRefusedCase& c, std::ostream* os) { *os << c.Name; }

class GenerateRefused : public testing::TestWithParam<TRefusedCase> {};

TEST_P(GenerateRefused, NamesTheProblem) {
  const TRefusedCase& c = GetParam();
  const TBatchOptions options = ParseBatchOptions(c.Arguments);
  EXPECT_EQ(options.Action, TBatchAction::UsageError);
  EXPECT_EQ(options.Error, std::string("vorna: ") + c.Problem + "; try 'vorna --help'");
}

INSTANTIATE_TEST_SUITE_P(
    Table, GenerateRefused,
    testing::Values(
        TRefusedCase{"NoOutput", {"--generate=cycle:5"}, "--generate needs --output=FILE.GRF"},
        TRefusedCase{"GraphFileGiven",
                     {"--generate=cycle:5", "--output=a.grf", "b.grf"},
                     "--generate reads no graph file, and 'b.grf' is given"},
        TRefusedCase{"WithReport",
                     {"--generate=cycle:5", "--report", "--output=a.grf"},
                     "--generate and --report are two commands; give one"},
        TRefusedCase{"WithImport",
                     {"--import=edges", "--generate=cycle:5", "--output=a.grf", "in.edges"},
                     "--generate and --import are two commands; give one"},
        TRefusedCase{"WithCompare",
                     {"--compare", "--generate=cycle:5", "a.grf", "b.grf"},
                     "--generate and --compare are two commands; give one"},
        TRefusedCase{"WithSteps",
                     {"--steps=bfs", "--generate=cycle:5", "--output=a.grf"},
                     "--generate and --steps are two commands; give one"},
        TRefusedCase{"ReportSetting",
                     {"--generate=cycle:5", "--lang=hu", "--output=a.grf"},
                     "option '--lang' needs --report"},
        TRefusedCase{"WeightsAlone", {"--weights=1..5", "--report", "a.grf"},
                     "option '--weights' needs --generate"},
        TRefusedCase{"EmptySpec", {"--generate=", "--output=a.grf"},
                     "option '--generate' needs a value"},
        TRefusedCase{"TooManyNodes", {"--generate=complete:27", "--output=a.grf"},
                     "cannot generate 'complete:27': it has 27 nodes, and a graph holds at most 26"},
        TRefusedCase{"TooManyArcs", {"--generate=random:4,13", "--directed", "--output=a.grf"},
                     "cannot generate 'random:4,13': it asks for 13 arcs, and 4 nodes hold at most 12"},
        TRefusedCase{"BadWeights", {"--generate=cycle:4", "--weights=1..10000", "--output=a.grf"},
                     "cannot generate 'cycle:4': edge weights lie in -9999..9999"},
        TRefusedCase{"EscapedSpec", {"--generate=\x1b[2J", "--output=a.grf"},
                     "cannot generate '\\x1b[2J': unknown graph family '\\x1b[2J' (complete, cycle, "
                     "path, star, wheel, bipartite, grid, petersen, tree, random)"}),
    TPrintedName());

TEST(GenerateOptions, DirectedStaysRefusedBesideTheReport) {
  const TBatchOptions options = ParseBatchOptions({"--report", "--directed", "a.grf"});
  EXPECT_EQ(options.Action, TBatchAction::UsageError);
  EXPECT_EQ(options.Error, "vorna: option '--directed' needs --import; try 'vorna --help'");
}

}  // namespace
