#include "analysis/run_analyses.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "analysis/analysis_kinds.h"

#include "result_text.h"
#include "test_support/letter_graph.h"

namespace {

// A, B and C joined A-B (weight 1) and B-C (2).
const TLetterGraph UndirectedPath = {.Nodes = 3, .Edges = "AB1 BC2", .EdgeWeights = true};
const TLetterGraph DirectedPath = {
    .Nodes = 3, .Directed = true, .Edges = "AB1 BC2", .EdgeWeights = true};

struct TSelectionCase {
  const char* Name;
  uint16_t Analyses;
  TLetterGraph Graph;
  // The names must follow the order and spacing of ComputedResults, since the two texts are
  // compared whole.
  const char* Computed;
};

class Selections : public testing::TestWithParam<TSelectionCase> {};

// Each bit runs its own analysis and, on demand, the ones it builds on.
TEST_P(Selections, EachBitRunsItsAnalysisAndWhatItNeeds) {
  const TSelectionCase& c = GetParam();
  auto graph = MakeLetterGraph(c.Graph);
  RunSelectedAnalyses(*graph, c.Analyses);
  EXPECT_EQ(ComputedResults(*graph), c.Computed);
}

INSTANTIATE_TEST_SUITE_P(
    Run, Selections,
    testing::Values(
        TSelectionCase{"Nothing", 0, UndirectedPath, ""},
        TSelectionCase{"Incidence", AnalysisIncidence, UndirectedPath, "EdgeCount Incidence"},
        TSelectionCase{"Components", AnalysisComponents, UndirectedPath,
                       "ComponentCount ComponentOf"},
        TSelectionCase{"Degrees", AnalysisDegrees, UndirectedPath, "OutDegree InDegree"},
        TSelectionCase{"Prufer", AnalysisPrufer, UndirectedPath,
                       "EdgeCount ComponentCount ComponentOf PruferCode"},
        TSelectionCase{"Paths", AnalysisPaths, UndirectedPath, "PathCost PathVia"},
        TSelectionCase{"Eccentricities", AnalysisEccentricities, UndirectedPath,
                       "Center PathCost PathVia Eccentricity"},
        TSelectionCase{"SpanningTree", AnalysisSpanningTree, UndirectedPath,
                       "ComponentCount TreeCost ComponentOf SpanningTree"},
        TSelectionCase{"TopologicalOrder", AnalysisTopologicalOrder, DirectedPath,
                       "IsDag FinishOrder"},
        TSelectionCase{"StrongComponents", AnalysisStrongComponents, DirectedPath,
                       "StrongCount IsDag FinishOrder StrongOf"},
        TSelectionCase{"StrongComponentsUndirected", AnalysisStrongComponents, UndirectedPath,
                       ""},
        TSelectionCase{"UnusedBitsAreIgnored", 0xFE00, UndirectedPath, ""}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(Run, AllAnalysesOnAnUndirectedTree) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Edges = "AB1 BC2", .EdgeWeights = true});
  RunSelectedAnalyses(*graph, AnalysisAll);
  EXPECT_EQ(graph->EdgeCount, 2);
  EXPECT_EQ(graph->ComponentCount, 1);
  EXPECT_EQ(LettersOf(*graph->PruferCode, 2), "BC");
  EXPECT_EQ(FullPath(*graph, 'A', 'C'), "ABC");
  EXPECT_EQ(graph->Center, NodeOf('B'));
  EXPECT_EQ(graph->TreeCost, 3);
  EXPECT_EQ(graph->IsDag, 0);
  EXPECT_EQ(graph->StrongCount, -1);
}

TEST(Run, AllAnalysesOnADirectedGraph) {
  auto graph =
      MakeLetterGraph({.Nodes = 3, .Directed = true, .Edges = "AB1 BA1", .EdgeWeights = true});
  RunSelectedAnalyses(*graph, AnalysisAll);
  EXPECT_EQ(ComputedResults(*graph),
            "EdgeCount ComponentCount StrongCount IsDag Incidence ComponentOf OutDegree "
            "InDegree PathCost PathVia Eccentricity FinishOrder StrongOf");
  EXPECT_EQ(LettersOf(*graph->FinishOrder, 3), "BAC");
  EXPECT_EQ(NumbersOf(*graph->StrongOf, 3), "2 2 1");
}

}  // namespace

namespace {

TEST(AnalysisKinds, NamesAreUniqueAndEachRunsOneWay) {
  std::set<std::string_view> names;
  for (const TAnalysisKind& kind : AnalysisKinds()) {
    EXPECT_TRUE(names.insert(kind.OptionName).second) << kind.OptionName;
    EXPECT_NE(kind.Run == nullptr, kind.RunExtra == nullptr) << kind.OptionName;
  }
  EXPECT_EQ(ReportAnalysisKinds().size(), 9u);
  EXPECT_EQ(AnalysisKinds().size(), 18u);
}

TEST(AnalysisKinds, ExtraAnalysesRunOnlyWhenAskedAndLeaveTheRecordAlone) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Edges = "AB BC"});
  const TExtraResults some = RunExtraAnalyses(*graph, AnalysisFlow | AnalysisCuts | AnalysisAll, {});
  EXPECT_TRUE(some.Flow && some.Cuts);
  EXPECT_FALSE(some.Distances || some.Euler || some.Hamiltonian || some.Bipartite || some.Coloring ||
               some.Matching || some.Cliques);
  EXPECT_EQ(some.Flow->From, 1);
  EXPECT_EQ(some.Flow->To, 3);  // the last node when none was named
  EXPECT_EQ(ComputedResults(*graph), "");
  const TExtraResults all = RunExtraAnalyses(*graph, AnalysisExtra, {.FlowFrom = 2, .FlowTo = 1});
  EXPECT_TRUE(all.Distances && all.Euler && all.Hamiltonian && all.Bipartite && all.Coloring &&
              all.Cuts && all.Flow && all.Matching && all.Cliques);
  EXPECT_EQ(all.Flow->From, 2);
  EXPECT_EQ(all.Flow->To, 1);
}

}  // namespace
