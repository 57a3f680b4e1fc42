// The command lines of --generate read into options (the refused ones stand
// with those of --export and --import).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/batch_options.h"

namespace {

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

TEST(GenerateOptions, DirectedStaysRefusedBesideTheReport) {
  const TBatchOptions options = ParseBatchOptions({"--report", "--directed", "a.grf"});
  EXPECT_EQ(options.Action, TBatchAction::UsageError);
  EXPECT_EQ(options.Error, "vorna: option '--directed' needs --import; try 'vorna --help'");
}

}  // namespace
