// The heading and the general facts: which lines appear for which counts.
#include <gtest/gtest.h>

#include "analysis/run_analyses.h"
#include "report/report_writer.h"
#include "report_test_support.h"
#include "test_support/letter_graph.h"

namespace {

// Five lines with the closing empty one, so the facts start at index 5 once a report is split.
constexpr const char* Heading =
    "V O R N A   v1.0a\r\n\r\nGRAPH REPORT\r\n============\r\n\r\n";

TEST(ReportFacts, EmptyGraphWithoutResults) {
  auto graph = MakeLetterGraph({.Nodes = 0, .Adjacency = false});
  EXPECT_EQ(BuildReport(*graph, InputAll, AnalysisAll, 0),
            std::string(Heading) + "Undirected.\r\nNumber of nodes: 0\r\n\r\n");
  graph->Directed = 1;
  EXPECT_EQ(BuildReport(*graph, InputAll, AnalysisAll, 0),
            std::string(Heading) + "Directed.\r\nNumber of nodes: 0\r\n\r\n");
}

TEST(ReportFacts, EmptyGraphWithWeightBlocksKeepsOnlyTheLeadingBlanks) {
  auto graph = MakeLetterGraph({.Nodes = 0, .EdgeWeights = true});
  EnsureBlock(graph->NodeWeights);  // a block of no nodes' weights
  EXPECT_EQ(BuildReport(*graph, InputAll, AnalysisAll, 0),
            std::string(Heading) +
                "Undirected.\r\nNumber of nodes: 0\r\n\r\n"
                "Node weights:\r\n \r\n \r\n \r\n\r\n"
                "Edge weights:\r\n   \r\n   \r\n\r\n");
}

// One record's counts and the lines they must produce. In Edges and Components -1 stands for a
// count that is not known, in IsDag 255 for a result that was not computed.
struct TFactsCase {
  const char* Name;
  int Nodes;
  bool Directed;
  int16_t Edges;
  int16_t Components;
  uint8_t IsDag;
  std::vector<std::string> Facts;  // the lines after "Number of nodes"
};

void PrintTo(const TFactsCase& testCase, std::ostream* os) { *os << testCase.Name; }

class ReportFactsTable : public testing::TestWithParam<TFactsCase> {};

TEST_P(ReportFactsTable, WritesExactlyTheseLines) {
  const TFactsCase& c = GetParam();
  auto graph = MakeLetterGraph({.Nodes = c.Nodes, .Directed = c.Directed, .Adjacency = false});
  graph->EdgeCount = c.Edges;
  graph->ComponentCount = c.Components;
  graph->IsDag = c.IsDag;
  std::vector<std::string> lines = SplitLines(BuildReport(*graph, 0, 0, 0));
  std::vector<std::string> expected = {c.Directed ? "Directed." : "Undirected.",
                                       "Number of nodes: " + std::to_string(c.Nodes)};
  expected.insert(expected.end(), c.Facts.begin(), c.Facts.end());
  expected.push_back("");  // the section's closing empty line ends the report
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 5, lines.end()), expected);
}

// Rank is nodes less components and nullity is edges less rank: UndirectedWithCircle gives 5 - 1 =
// 4 and 5 - 4 = 1. Without an edge count the rank is still written, but the nullity is not.
// Nullity 0 makes an undirected graph a tree with one component and a forest with two; directed
// graphs get neither line, and the DAG lines appear for them alone.
INSTANTIATE_TEST_SUITE_P(
    Counts, ReportFactsTable,
    testing::Values(
        TFactsCase{"EdgesOnly", 4, false, 4, -1, 255, {"Number of edges: 4"}},
        TFactsCase{"ComponentsWithoutEdges", 4, false, -1, 1, 255,
                   {"Number of components: 1", "(Connected.)", "Rank: 3"}},
        TFactsCase{"TwoComponentsWithoutEdges", 4, false, -1, 2, 255,
                   {"Number of components: 2", "Rank: 2"}},
        TFactsCase{"UndirectedForest", 5, false, 3, 2, 255,
                   {"Number of edges: 3", "Number of components: 2", "Rank: 3", "Nullity: 0",
                    "Forest (acyclic)."}},
        TFactsCase{"UndirectedTree", 5, false, 4, 1, 255,
                   {"Number of edges: 4", "Number of components: 1", "(Connected.)", "Rank: 4",
                    "Nullity: 0", "Tree."}},
        TFactsCase{"UndirectedWithCircle", 5, false, 5, 1, 255,
                   {"Number of edges: 5", "Number of components: 1", "(Connected.)", "Rank: 4",
                    "Nullity: 1"}},
        TFactsCase{"DirectedTreeShapeIsNoTree", 5, true, 4, 1, 255,
                   {"Number of edges: 4", "Number of components: 1", "(Connected.)", "Rank: 4",
                    "Nullity: 0"}},
        TFactsCase{"DirectedForestShapeIsNoForest", 5, true, 3, 2, 255,
                   {"Number of edges: 3", "Number of components: 2", "Rank: 3", "Nullity: 0"}},
        TFactsCase{"EmptyGraphCounts", 0, false, 0, 0, 255,
                   {"Number of edges: 0", "Number of components: 0", "Rank: 0", "Nullity: 0"}},
        TFactsCase{"DirectedDag", 2, true, -1, -1, 1, {"DAG (directed acyclic graph)."}},
        TFactsCase{"DirectedNotDag", 2, true, -1, -1, 0, {"Not DAG. (Has a directed circle.)"}},
        TFactsCase{"UndirectedNotDagHasNoLine", 2, false, -1, -1, 0, {}},
        TFactsCase{"DagNotComputedHasNoLine", 2, true, -1, -1, 255, {}}),
    [](const testing::TestParamInfo<TFactsCase>& caseInfo) { return caseInfo.param.Name; });

TEST(ReportFacts, AnyNonZeroDirectedFlagIsDirected) {
  auto graph = MakeLetterGraph({.Nodes = 1, .Adjacency = false});
  graph->Directed = 7;
  EXPECT_EQ(SplitLines(BuildReport(*graph, 0, 0, 0)).at(5), "Directed.");
}

}  // namespace
