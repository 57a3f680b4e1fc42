/*
 * Checks which results RunSelectedAnalyses leaves in a graph for a given set of analysis bits.
 * Each table row runs one selection on a three-node chain and compares the names from
 * ComputedResults with the expected ones, so both a missing prerequisite and a surplus result show
 * up. Two further tests select everything, on a tree and on a directed graph, and check values as
 * well.
 */
#include "analysis/run_analyses.h"

#include <gtest/gtest.h>

#include "graph_builder.h"

namespace {

struct TSelectionCase {
  const char* Name;
  uint16_t Analyses;
  TKind Kind;
  // The names must follow the order and spacing of ComputedResults, since the two texts are
  // compared whole.
  const char* Computed;
};

class Selections : public testing::TestWithParam<TSelectionCase> {};

// Each bit runs its own analysis and, on demand, the ones it builds on.
TEST_P(Selections, EachBitRunsItsAnalysisAndWhatItNeeds) {
  const TSelectionCase& c = GetParam();
  auto graph = MakeGraph(3, c.Kind, "AB1 BC2");
  RunSelectedAnalyses(*graph, c.Analyses);
  EXPECT_EQ(ComputedResults(*graph), c.Computed);
}

// The Prufer row shows the edge and component counts arriving with the code, but neither the
// incidence nor the degree blocks. Strong components bring the finish order along, yet yield
// nothing on an undirected graph. 0xFE00 sets only the upper seven bits, none of which selects an
// analysis.
INSTANTIATE_TEST_SUITE_P(
    Run, Selections,
    testing::Values(
        TSelectionCase{"Nothing", 0, TKind::Undirected, ""},
        TSelectionCase{"Incidence", AnalysisIncidence, TKind::Undirected, "EdgeCount Incidence"},
        TSelectionCase{"Components", AnalysisComponents, TKind::Undirected,
                       "ComponentCount ComponentOf"},
        TSelectionCase{"Degrees", AnalysisDegrees, TKind::Undirected, "OutDegree InDegree"},
        TSelectionCase{"Prufer", AnalysisPrufer, TKind::Undirected,
                       "EdgeCount ComponentCount ComponentOf PruferCode"},
        TSelectionCase{"Paths", AnalysisPaths, TKind::Undirected, "PathCost PathVia"},
        TSelectionCase{"Eccentricities", AnalysisEccentricities, TKind::Undirected,
                       "Center PathCost PathVia Eccentricity"},
        TSelectionCase{"SpanningTree", AnalysisSpanningTree, TKind::Undirected,
                       "ComponentCount TreeCost ComponentOf SpanningTree"},
        TSelectionCase{"TopologicalOrder", AnalysisTopologicalOrder, TKind::Directed,
                       "IsDag FinishOrder"},
        TSelectionCase{"StrongComponents", AnalysisStrongComponents, TKind::Directed,
                       "StrongCount IsDag FinishOrder StrongOf"},
        TSelectionCase{"StrongComponentsUndirected", AnalysisStrongComponents, TKind::Undirected,
                       ""},
        TSelectionCase{"UnusedBitsAreIgnored", 0xFE00, TKind::Undirected, ""}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(Run, AllAnalysesOnAnUndirectedTree) {
  auto graph = MakeGraph(3, TKind::Undirected, "AB1 BC2");
  RunSelectedAnalyses(*graph, AnalysisAll);
  EXPECT_EQ(graph->EdgeCount, 2);
  EXPECT_EQ(graph->ComponentCount, 1);
  // Removing leaf A writes its neighbour B, then removing B writes C, so three nodes give two
  // entries.
  EXPECT_EQ(LettersOf(*graph->PruferCode, 2), "BC");
  EXPECT_EQ(FullPath(*graph, 'A', 'C'), "ABC");
  EXPECT_EQ(graph->Center, Node('B'));
  EXPECT_EQ(graph->TreeCost, 3);
  EXPECT_EQ(graph->IsDag, 0);
  EXPECT_EQ(graph->StrongCount, -1);
}

TEST(Run, AllAnalysesOnADirectedGraph) {
  // C has no edge, so the graph is not connected: no center appears among the names, nor do the
  // results meant for undirected graphs.
  auto graph = MakeGraph(3, TKind::Directed, "AB1 BA1");
  RunSelectedAnalyses(*graph, AnalysisAll);
  EXPECT_EQ(ComputedResults(*graph),
            "EdgeCount ComponentCount StrongCount IsDag Incidence ComponentOf OutDegree "
            "InDegree PathCost PathVia Eccentricity FinishOrder StrongOf");
  // The search from A enters B, which finishes first, then A, then C. Strong components are
  // numbered from the last finished node back, so C gets 1 and the circle of A and B gets 2.
  EXPECT_EQ(LettersOf(*graph->FinishOrder, 3), "BAC");
  EXPECT_EQ(NumbersOf(*graph->StrongOf, 3), "2 2 1");
}

}  // namespace
