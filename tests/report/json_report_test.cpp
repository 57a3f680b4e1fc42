// The JSON object of a graph from results built by hand: its keys, in
// their order, and the value of every analysis.
#include "report/json_report.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/run_analyses.h"
#include "extra_results.h"
#include "report_test_support.h"
#include "test_support/letter_graph.h"

namespace {

std::string WithoutLineEnd(std::string text) {
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

TEST(JsonReport, FurtherAnalysesMatchTheCheckedObject) {
  auto graph = MakeTriangleWithTail();
  EXPECT_EQ(BuildJsonReport(*graph, "net.grf", AnalysisExtra, TriangleWithTailResults()),
            WithoutLineEnd(ReadGolden("extra.json")));
}

TEST(JsonReport, WithoutAnalysesHoldsTheGraphsCounts) {
  auto undirected = MakeLetterGraph({.Nodes = 4, .Edges = "AB BC CD DA AC"});
  EXPECT_EQ(BuildJsonReport(*undirected, "a b.grf", 0, {}),
            R"({"file":"a b.grf","directed":false,"nodes":4,"edges":5})");
  // A loop counts in a directed graph and not in an undirected one, as the
  // report's number of edges does.
  auto directed = MakeLetterGraph({.Nodes = 2, .Directed = true, .Edges = "AB BA BB"});
  EXPECT_EQ(BuildJsonReport(*directed, "d", 0, {}),
            R"({"file":"d","directed":true,"nodes":2,"edges":3})");
  auto looped = MakeLetterGraph({.Nodes = 2, .Edges = "AB BB"});
  EXPECT_EQ(BuildJsonReport(*looped, "l", 0, {}),
            R"({"file":"l","directed":false,"nodes":2,"edges":1})");
  auto noBlock = MakeLetterGraph({.Nodes = 3, .Adjacency = false});
  noBlock->NodeCount = 40;
  EXPECT_EQ(BuildJsonReport(*noBlock, "n", 0, {}),
            R"({"file":"n","directed":false,"nodes":26,"edges":0})");
}

// A selected analysis that left nothing is null, and only selected ones
// have a key.
TEST(JsonReport, AbsentResultsAreNull) {
  auto graph = MakeLetterGraph({.Nodes = 2, .Edges = "AB"});
  EXPECT_EQ(BuildJsonReport(*graph, "g", uint32_t{AnalysisAll} | AnalysisExtra, {}),
            R"({"file":"g","directed":false,"nodes":2,"edges":1,"incidence":null,)"
            R"("components":null,"degrees":null,"prufer":null,"paths":null,)"
            R"("eccentricities":{"eccentricity":null,"center":null},"tree":null,)"
            R"("topological":null,"strong":null,"distances":null,"euler":null,)"
            R"("hamiltonian":null,"bipartite":null,"coloring":null,"cuts":null,"flow":null,)"
            R"("matching":null,"clique":null})");
  EXPECT_EQ(BuildJsonReport(*graph, "g", AnalysisClique | uint32_t{AnalysisPrufer}, {}),
            R"({"file":"g","directed":false,"nodes":2,"edges":1,"prufer":null,"clique":null})");
}

// The worked example of the report: A->B (2), A->C (7), B->C (3), its
// cheapest paths and its finishing order.
TEST(JsonReport, PathsAndTheTopologicalOrderAsTheReportShowsThem) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Directed = true, .Edges = "AB2 AC7 BC3",
                                .EdgeWeights = true});
  EnsureBlock(graph->PathCost);
  EnsureBlock(graph->PathVia);
  graph->PathCost->Entries.fill(CostInfinity);
  graph->PathCost->At(1, 2) = 2;
  graph->PathCost->At(1, 3) = 5;
  graph->PathCost->At(2, 3) = 3;
  graph->PathVia->At(1, 3) = 2;
  EnsureBlock(graph->FinishOrder);
  (*graph->FinishOrder)[1] = 3;
  (*graph->FinishOrder)[2] = 2;
  (*graph->FinishOrder)[3] = 1;
  graph->IsDag = 1;
  EXPECT_EQ(BuildJsonReport(*graph, "dag.grf", AnalysisPaths | AnalysisTopologicalOrder, {}),
            R"({"file":"dag.grf","directed":true,"nodes":3,"edges":3,"paths":{)"
            R"("A":{"A":null,"B":{"cost":2,"path":"AB"},"C":{"cost":5,"path":"ABC"}},)"
            R"("B":{"A":null,"B":null,"C":{"cost":3,"path":"BC"}},)"
            R"("C":{"A":null,"B":null,"C":null}},"topological":"ABC"})");
  graph->IsDag = 0;
  EXPECT_EQ(BuildJsonReport(*graph, "dag.grf", AnalysisTopologicalOrder, {}),
            R"({"file":"dag.grf","directed":true,"nodes":3,"edges":3,"topological":null})");
}

// An undirected tree A-B (4), B-C (5) and what the nine leave in its record.
TEST(JsonReport, TheOtherNineAsTheReportShowsThem) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Edges = "AB4 BC5", .EdgeWeights = true});
  graph->EdgeCount = 2;
  EnsureBlock(graph->Incidence);
  const int8_t incidence[2][3] = {{1, 1, 0}, {0, 1, 1}};
  for (int e = 1; e <= 2; ++e) {
    for (int v = 1; v <= 3; ++v) graph->Incidence->At(v, e) = incidence[e - 1][v - 1];
  }
  EnsureBlock(graph->ComponentOf);
  EnsureBlock(graph->StrongOf);
  EnsureBlock(graph->OutDegree);
  EnsureBlock(graph->InDegree);
  EnsureBlock(graph->Eccentricity);
  EnsureBlock(graph->PruferCode);
  const int16_t component[3] = {1, 2, 1}, degree[3] = {1, 2, 1}, eccentricity[3] = {9, 5, 10000};
  for (int v = 1; v <= 3; ++v) {
    (*graph->ComponentOf)[v] = component[v - 1];
    (*graph->StrongOf)[v] = 1;
    (*graph->OutDegree)[v] = (*graph->InDegree)[v] = degree[v - 1];
    (*graph->Eccentricity)[v] = eccentricity[v - 1];
  }
  graph->ComponentCount = 2;
  graph->StrongCount = 1;
  graph->Center = 2;
  (*graph->PruferCode)[1] = 2;
  (*graph->PruferCode)[2] = 3;
  EnsureBlock(graph->SpanningTree);
  graph->SpanningTree->Entries = graph->Adjacency->Entries;
  graph->TreeCost = 9;
  const uint32_t nine = AnalysisAll & ~(AnalysisPaths | AnalysisTopologicalOrder);
  EXPECT_EQ(BuildJsonReport(*graph, "tree.grf", nine, {}),
            R"({"file":"tree.grf","directed":false,"nodes":3,"edges":2,)"
            R"("incidence":[[1,1,0],[0,1,1]],"components":["AC","B"],)"
            R"("degrees":{"out":{"A":1,"B":2,"C":1},"in":{"A":1,"B":2,"C":1}},"prufer":"BC",)"
            R"("eccentricities":{"eccentricity":{"A":9,"B":5,"C":null},"center":"B"},)"
            R"("tree":{"edges":["AB","BC"],"cost":9},"strong":["ABC"]})");
}

TEST(JsonReport, AWalkThatDoesNotExistAndAnInfiniteDistanceAreNull) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Directed = true, .Edges = "AB"});
  TExtraResults r;
  TDistances& d = r.Distances.emplace();
  d.Eccentricity = {0, 1, NoDistance, NoDistance};
  d.Center = Nodes("A");
  d.Periphery = Nodes("BC");
  r.Euler = Euler(TEulerKind::None, TEulerReason::UnbalancedDegrees, "AB", "AB");
  r.Hamiltonian = THamiltonian{.Cycle = {}, .Path = {}};
  r.Bipartite = TBipartite{.Bipartite = true, .Sides = {Nodes("AC"), Nodes("B")},
                           .OddCycle = Walk("ABA")};
  const uint32_t four = AnalysisDistances | AnalysisEuler | AnalysisHamiltonian | AnalysisBipartite;
  EXPECT_EQ(BuildJsonReport(*graph, "g", four, r),
            R"({"file":"g","directed":true,"nodes":3,"edges":1,)"
            R"("distances":{"eccentricity":{"A":1,"B":null,"C":null},"radius":null,)"
            R"("diameter":null,"center":"A","periphery":"BC","girth":null},)"
            R"("euler":{"kind":"none","walk":null,"reason":"unbalanced_degrees",)"
            R"("offending":"AB"},"hamiltonian":{"cycle":null,"path":null},)"
            R"("bipartite":{"bipartite":true,"sides":["AC","B"],"odd_cycle":null}})");
}

TEST(JsonReport, ARefusedFlowHasItsReasonAndNoValue) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Directed = true, .Edges = "AB-4 BC2",
                                .EdgeWeights = true});
  TExtraResults r;
  TMaxFlow& flow = r.Flow.emplace();
  flow.Refusal = TFlowRefusal::NegativeCapacity;
  flow.Negative = Pair("AB");
  flow.From = 1;
  flow.To = 3;
  EXPECT_EQ(BuildJsonReport(*graph, "f", AnalysisFlow, r),
            R"({"file":"f","directed":true,"nodes":3,"edges":2,"flow":{"from":"A","to":"C",)"
            R"("refusal":"negative_capacity","negative_edge":"AB","value":null,"flows":null,)"
            R"("min_cut":null,"source_side":null}})");
  flow.Refusal = TFlowRefusal::NoSuchNode;
  flow.To = 30;
  EXPECT_EQ(BuildJsonReport(*graph, "f", AnalysisFlow, r),
            R"({"file":"f","directed":true,"nodes":3,"edges":2,"flow":{"from":"A","to":null,)"
            R"("refusal":"no_such_node","negative_edge":null,"value":null,"flows":null,)"
            R"("min_cut":null,"source_side":null}})");
}

// The real analyses run, the record's old results cleared first, and the
// line ends in a line feed.
TEST(JsonReport, AnalysingRunsTheSelectedAnalysesOnAFreshRecord) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Edges = "AB BC"});
  EnsureBlock(graph->PruferCode);  // left over from an earlier run
  const std::string line = AnalyseForJson(*graph, "p.grf", AnalysisComponents, {});
  EXPECT_EQ(line, "{\"file\":\"p.grf\",\"directed\":false,\"nodes\":3,\"edges\":2,"
                  "\"components\":[\"ABC\"]}\n");
  EXPECT_FALSE(graph->PruferCode);
}

}  // namespace
