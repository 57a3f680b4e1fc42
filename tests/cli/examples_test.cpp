/*
 * Checks the example graphs that come with the program, both as loaded graphs and as raw files.
 * One table gives the expected node count and direction of each file, and the tests that loop over
 * it load every example or compare its bytes with what the generator program writes. A new example
 * needs a row there to be covered by these loops.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "graph/graph_file.h"
#include "test_support/files.h"
#include "test_support/process.h"

namespace {

struct TShippedExample {
  const char* FileName;
  int NodeCount;
  bool Directed;
};

constexpr TShippedExample ShippedExamples[] = {
    {"weighted.grf", 7, false}, {"tree.grf", 8, false},    {"dag.grf", 6, true},
    {"circle.grf", 5, true},    {"complete.grf", 26, false},
};

TEST(ShippedExamples, LoadWithTheirNodeCountAndDirection) {
  for (const TShippedExample& example : ShippedExamples) {
    std::unique_ptr<TGraph> graph;
    ASSERT_TRUE(ReadGraphFile(graph, ExamplePath(example.FileName).string())) << example.FileName;
    EXPECT_EQ(graph->NodeCount, example.NodeCount) << example.FileName;
    EXPECT_EQ(graph->Directed != 0, example.Directed) << example.FileName;
    EXPECT_TRUE(graph->Adjacency && graph->EdgeWeights && graph->NodeX && graph->NodeY)
        << example.FileName;
  }
}

TEST(ShippedExamples, KeepEveryNodeInsideTheDrawingArea) {
  for (const TShippedExample& example : ShippedExamples) {
    std::unique_ptr<TGraph> graph;
    ASSERT_TRUE(ReadGraphFile(graph, ExamplePath(example.FileName).string()));
    // Nodes are numbered from 1 to NodeCount, so index 0 is not looked at.
    for (int node = 1; node <= graph->NodeCount; ++node) {
      EXPECT_GE((*graph->NodeX)[node], 0);
      EXPECT_LE((*graph->NodeX)[node], 460);
      EXPECT_GE((*graph->NodeY)[node], 0);
      EXPECT_LE((*graph->NodeY)[node], 471);
    }
  }
}

TEST(ShippedExamples, WeightedExampleHasNodeWeights) {
  std::unique_ptr<TGraph> graph;
  ASSERT_TRUE(ReadGraphFile(graph, ExamplePath("weighted.grf").string()));
  EXPECT_TRUE(graph->NodeWeights);
}

TEST(MakeExamples, ReproducesTheCommittedFilesByteForByte) {
  TTempDir output;
  const TProcessResult run = RunProcess(MAKE_EXAMPLES_PATH, {output.Path().string()}, ".");
  ASSERT_EQ(run.ExitStatus, 0) << run.Err;
  for (const TShippedExample& example : ShippedExamples) {
    const std::string committed = ReadWholeFile(ExamplePath(example.FileName));
    // Two empty strings would compare equal, so the committed file must have content before a
    // match means anything.
    ASSERT_FALSE(committed.empty()) << example.FileName;
    EXPECT_EQ(ReadWholeFile(output.Path() / example.FileName), committed) << example.FileName;
  }
}

}  // namespace
