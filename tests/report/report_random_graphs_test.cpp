// Arbitrary graphs, as a graph file may bring them, through the analyses and
// into the report: the report keeps its line structure and limits.
#include <gtest/gtest.h>

#include <random>

#include "analysis/run_analyses.h"
#include "report/report_writer.h"
#include "report_test_support.h"
#include "test_support/letter_graph.h"

namespace {

int16_t AnyWord(std::mt19937& random) {
  return static_cast<int16_t>(std::uniform_int_distribution<int>(-32768, 32767)(random));
}

// Adjacency entries and weights anywhere in the 16-bit range, with a bias
// towards the values the editor produces.
std::unique_ptr<TGraph> MakeRandomGraph(std::mt19937& random) {
  const bool directed = random() % 2 == 0;
  const int nodes = std::uniform_int_distribution<int>(0, MaxNodes)(random);
  auto graph = MakeLetterGraph({.Nodes = nodes, .Directed = directed, .Adjacency = false});
  const bool wild = random() % 4 == 0;
  if (random() % 5 != 0) EnsureBlock(graph->Adjacency);
  if (random() % 3 != 0) EnsureBlock(graph->EdgeWeights);
  if (random() % 2 == 0) EnsureBlock(graph->NodeWeights);
  const int percent = std::uniform_int_distribution<int>(0, 100)(random);
  for (int i = 1; i <= graph->NodeCount; ++i) {
    if (graph->NodeWeights) (*graph->NodeWeights)[i] = AnyWord(random);
    for (int j = 1; j <= graph->NodeCount; ++j) {
      if (graph->Adjacency && (wild || i != j) && static_cast<int>(random() % 100) < percent) {
        graph->Adjacency->At(i, j) = wild ? AnyWord(random) : int16_t{1};
      }
      if (graph->EdgeWeights) {
        graph->EdgeWeights->At(i, j) =
            wild ? AnyWord(random)
                 : static_cast<int16_t>(std::uniform_int_distribution<int>(-50, 9999)(random));
      }
    }
  }
  return graph;
}

TEST(ReportRandomGraphs, AnalysedReportsKeepTheirShape) {
  std::mt19937 random(20240611);
  for (int round = 0; round < 300; ++round) {
    auto graph = MakeRandomGraph(random);
    RunSelectedAnalyses(*graph, AnalysisAll);
    for (uint16_t language : {uint16_t{0}, uint16_t{1}}) {
      std::string report = BuildReport(*graph, InputAll, AnalysisAll, language);
      for (const std::string& line : SplitLines(report)) {
        ASSERT_LE(line.size(), 253u) << "round " << round;
        ASSERT_EQ(line.find('\r'), std::string::npos) << "round " << round;
      }
      ASSERT_EQ(report, BuildReport(*graph, InputAll, AnalysisAll, language))
          << "the same record gives the same bytes";
    }
  }
}

}  // namespace
