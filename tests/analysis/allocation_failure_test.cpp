/*
 * Runs analyses with a memory allocation made to fail and checks which results the graph holds
 * afterwards. A case names the analysis, how many allocations may still succeed and the results
 * expected to remain. The injector is process-wide state, so it is armed just before the analysis
 * and restored right after it. A last test checks the opposite, that enough allowed allocations
 * let an analysis finish.
 */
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
#include "graph_builder.h"

namespace {

struct TFailureCase {
  const char* Name;
  TKind Kind;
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
  auto graph = MakeGraph(3, c.Kind, "AB1 BC2");
  // Armed after the graph is built, so that the allocations of MakeGraph are not counted.
  FailAllocationsAfter(c.Allowed);
  c.Run(*graph);
  // Restored before the comparison, which builds strings and needs memory itself.
  RestoreAllocations();
  EXPECT_EQ(ComputedResults(*graph), c.Computed);
}

// In the PruferCode case one allocation succeeds, so the components are finished and stay, while
// the code is missing. In the InDegree case one also succeeds, yet no degrees remain: the two
// degree arrays count as one result.
INSTANTIATE_TEST_SUITE_P(
    Analyses, AllocationFailure,
    testing::Values(
        TFailureCase{"Incidence", TKind::Undirected, 0, BuildIncidence, ""},
        TFailureCase{"Components", TKind::Undirected, 0, FindComponents, ""},
        TFailureCase{"OutDegree", TKind::Undirected, 0, CountDegrees, ""},
        TFailureCase{"InDegree", TKind::Undirected, 1, CountDegrees, ""},
        TFailureCase{"PruferComponents", TKind::Undirected, 0, BuildPrufer, "EdgeCount"},
        TFailureCase{"PruferCode", TKind::Undirected, 1, BuildPrufer,
                     "EdgeCount ComponentCount ComponentOf"},
        TFailureCase{"PathCost", TKind::Undirected, 0, MinCostPaths, ""},
        TFailureCase{"PathVia", TKind::Undirected, 1, MinCostPaths, ""},
        TFailureCase{"EccentricityPaths", TKind::Undirected, 0, Eccentricities, ""},
        TFailureCase{"Eccentricity", TKind::Undirected, 2, Eccentricities, "PathCost PathVia"},
        TFailureCase{"SpanningTree", TKind::Undirected, 1, MinSpanningTree,
                     "ComponentCount ComponentOf"},
        TFailureCase{"FinishOrder", TKind::Directed, 0, DepthFirstOrder, ""},
        TFailureCase{"StrongOf", TKind::Directed, 0, StrongComponents, ""},
        TFailureCase{"StrongFirstSearch", TKind::Directed, 1, StrongComponents, ""},
        TFailureCase{"AllAnalyses", TKind::Undirected, 0,
                     [](TGraph& graph) { RunSelectedAnalyses(graph, AnalysisAll); }, "EdgeCount"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

// One allowed allocation leaves this analysis without a result in the cases above; two are enough.
// A to B to C has no circle, so each node is a strong component of its own.
TEST(AllocationFailureInjector, EnoughAllowedAllocationsLetTheAnalysisFinish) {
  auto graph = MakeGraph(3, TKind::Directed, "AB BC");
  FailAllocationsAfter(2);
  StrongComponents(*graph);
  RestoreAllocations();
  EXPECT_EQ(graph->StrongCount, 3);
}

}  // namespace
