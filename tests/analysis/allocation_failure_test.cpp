#include <functional>

#include <gtest/gtest.h>

#include "analysis/components.h"
#include "analysis/counting.h"
#include "analysis/depth_first.h"
#include "analysis/paths.h"
#include "analysis/prufer.h"
#include "analysis/run_analyses.h"
#include "analysis/spanning_tree.h"
#include "analysis/strong_components.h"
#include "failing_allocation.h"
#include "result_text.h"
#include "test_support/letter_graph.h"

namespace {

// A, B and C joined A-B (weight 1) and B-C (2).
const TLetterGraph UndirectedPath = {.Nodes = 3, .Edges = "AB1 BC2", .EdgeWeights = true};
const TLetterGraph DirectedPath = {
    .Nodes = 3, .Directed = true, .Edges = "AB1 BC2", .EdgeWeights = true};

struct TFailureCase {
  const char* Name;
  TLetterGraph Graph;
  int Allowed;  // allocations that still succeed before the failing one
  std::function<void(TGraph&)> Run;
  // The results that must be present afterwards, separated by spaces; an empty string means none.
  const char* Computed;
};

class AllocationFailure : public testing::TestWithParam<TFailureCase> {
 protected:
  // Restores the allocations even when a test body ends early, so that the failure cannot spread
  // to later tests.
  void TearDown() override { RestoreAllocations(); }
};

// Out of memory, an analysis stops and leaves its own result not computed;
// what it finished before stays.
TEST_P(AllocationFailure, LeavesTheResultNotComputed) {
  const TFailureCase& c = GetParam();
  auto graph = MakeLetterGraph(c.Graph);
  FailAllocationsAfter(c.Allowed);
  c.Run(*graph);
  RestoreAllocations();
  EXPECT_EQ(ComputedResults(*graph), c.Computed);
}

INSTANTIATE_TEST_SUITE_P(
    Analyses, AllocationFailure,
    testing::Values(
        TFailureCase{"Incidence", UndirectedPath, 0, BuildIncidence, ""},
        TFailureCase{"Components", UndirectedPath, 0, FindComponents, ""},
        TFailureCase{"OutDegree", UndirectedPath, 0, CountDegrees, ""},
        TFailureCase{"InDegree", UndirectedPath, 1, CountDegrees, ""},
        TFailureCase{"PruferComponents", UndirectedPath, 0, BuildPrufer, "EdgeCount"},
        TFailureCase{"PruferCode", UndirectedPath, 1, BuildPrufer,
                     "EdgeCount ComponentCount ComponentOf"},
        TFailureCase{"PathCost", UndirectedPath, 0, MinCostPaths, ""},
        TFailureCase{"PathVia", UndirectedPath, 1, MinCostPaths, ""},
        TFailureCase{"EccentricityPaths", UndirectedPath, 0, Eccentricities, ""},
        TFailureCase{"Eccentricity", UndirectedPath, 2, Eccentricities, "PathCost PathVia"},
        TFailureCase{"SpanningTree", UndirectedPath, 1, MinSpanningTree,
                     "ComponentCount ComponentOf"},
        TFailureCase{"FinishOrder", DirectedPath, 0, DepthFirstOrder, ""},
        TFailureCase{"StrongOf", DirectedPath, 0, StrongComponents, ""},
        TFailureCase{"StrongFirstSearch", DirectedPath, 1, StrongComponents, ""},
        TFailureCase{"AllAnalyses", UndirectedPath, 0,
                     [](TGraph& graph) { RunSelectedAnalyses(graph, AnalysisAll); }, "EdgeCount"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(AllocationFailureInjector, EnoughAllowedAllocationsLetTheAnalysisFinish) {
  auto graph =
      MakeLetterGraph({.Nodes = 3, .Directed = true, .Edges = "AB BC", .EdgeWeights = true});
  FailAllocationsAfter(2);
  StrongComponents(*graph);
  RestoreAllocations();
  EXPECT_EQ(graph->StrongCount, 3);
}

}  // namespace
