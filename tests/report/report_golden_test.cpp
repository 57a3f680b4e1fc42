// Whole reports compared byte for byte with golden files typed by hand.
#include <gtest/gtest.h>

#include "analysis/run_analyses.h"
#include "report/report_writer.h"
#include "report_test_support.h"
#include "test_support/letter_graph.h"
#include "test_support/test_names.h"

namespace {

// Directed A->B (2), A->C (7), B->C (3) with node weights 1, 2, 3.
std::unique_ptr<TGraph> MakeSmallDag() {
  return MakeLetterGraph({.Nodes = 3,
                          .Directed = true,
                          .Edges = "AB2 AC7 BC3",
                          .EdgeWeights = true,
                          .NodeWeights = {1, 2, 3}});
}

// The small DAG's paths: 2 for A to B, 5 for A to C through B, 3 for B to C.
void AddSmallDagPaths(TGraph& graph) {
  EnsureBlock(graph.PathCost);
  EnsureBlock(graph.PathVia);
  graph.PathCost->Entries.fill(CostInfinity);
  graph.PathCost->At(1, 2) = 2;
  graph.PathCost->At(1, 3) = 5;
  graph.PathCost->At(2, 3) = 3;
  graph.PathVia->At(1, 3) = 2;
}

void SetFinishOrder(TGraph& graph, std::initializer_list<int16_t> order) {
  EnsureBlock(graph.FinishOrder);
  int i = 1;
  for (int16_t node : order) (*graph.FinishOrder)[i++] = node;
}

// The record of the documented example, built by hand (no analysis runs).
std::unique_ptr<TGraph> MakeWorkedExample() {
  auto graph = MakeSmallDag();
  graph->EdgeCount = 3;
  graph->ComponentCount = 1;
  graph->IsDag = 1;
  AddSmallDagPaths(*graph);
  SetFinishOrder(*graph, {3, 2, 1});
  return graph;
}

TEST(ReportGolden, WorkedExampleMatchesByteForByte) {
  auto graph = MakeWorkedExample();
  std::string report =
      BuildReport(*graph, InputAll, AnalysisPaths | AnalysisTopologicalOrder, 0);
  EXPECT_EQ(report, ReadGolden("worked_example.txt"));
}

TEST(ReportGolden, BuildingChangesNothingInTheRecord) {
  auto graph = MakeWorkedExample();
  BuildReport(*graph, InputAll, AnalysisAll, 1);
  EXPECT_EQ(graph->NodeCount, 3);
  EXPECT_EQ(graph->PathVia->At(1, 3), 2);
  EXPECT_EQ((*graph->FinishOrder)[1], 3);
  EXPECT_FALSE(graph->Incidence);
  EXPECT_EQ(graph->Center, -1);
}

// The Hungarian goldens were typed from the table of Hungarian texts, each
// non-ASCII letter as its code page 437 byte (81 u-umlaut, 82 e-acute,
// 8F A-ring standing for A-acute, 90 E-acute, 93 o-circumflex standing for
// o-double-acute, 94 o-umlaut, 96 u-circumflex standing for u-double-acute,
// 99 O-umlaut, A0 a-acute, A1 i-acute, A2 o-acute, A3 u-acute, EC infinity).
// Checks done on them by hand before committing:
//  - every one of the thirty texts appears at the start of a line of the four
//    files, byte for byte as in the table once decoded from code page 437;
//  - the byte length of every text equals the table's length column (title
//    16 bytes, rule 16 "=", " Ki: " and " Be: " 5, the longest 48);
//  - no byte 8B or FB occurs (the o and u with double acute of other code
//    pages), and every line ends in CR LF including the last;
//  - the tables' frames are those of the English example, column for column.
// Together the four records write all thirty texts: directed with a DAG and
// every section, undirected tree, undirected forest, directed with a circle.

// Every section of a directed DAG: the worked example plus every result.
std::unique_ptr<TGraph> MakeFullDirectedDag() {
  auto graph = MakeWorkedExample();
  (*graph->NodeWeights)[2] = -2;
  EnsureBlock(graph->Incidence);
  const int8_t incidence[3][3] = {{-1, 1, 0}, {-1, 0, 1}, {0, -1, 1}};  // [edge][node]
  for (int e = 1; e <= 3; ++e) {
    for (int v = 1; v <= 3; ++v) graph->Incidence->At(v, e) = incidence[e - 1][v - 1];
  }
  EnsureBlock(graph->ComponentOf);
  EnsureBlock(graph->StrongOf);
  EnsureBlock(graph->OutDegree);
  EnsureBlock(graph->InDegree);
  EnsureBlock(graph->Eccentricity);
  const int16_t strong[3] = {3, 2, 1}, out[3] = {2, 1, 0}, in[3] = {0, 1, 2};
  const int16_t eccentricity[3] = {10000, 10000, 5};
  for (int v = 1; v <= 3; ++v) {
    (*graph->ComponentOf)[v] = 1;
    (*graph->StrongOf)[v] = strong[v - 1];
    (*graph->OutDegree)[v] = out[v - 1];
    (*graph->InDegree)[v] = in[v - 1];
    (*graph->Eccentricity)[v] = eccentricity[v - 1];
  }
  graph->StrongCount = 3;
  graph->Center = 3;
  return graph;
}

// Undirected tree A-B (4), B-C (5) with degrees, Prufer code and its tree.
std::unique_ptr<TGraph> MakeUndirectedTree() {
  auto graph = MakeLetterGraph({.Nodes = 3, .Edges = "AB4 BC5", .EdgeWeights = true});
  graph->EdgeCount = 2;
  graph->ComponentCount = 1;
  graph->IsDag = 0;
  EnsureBlock(graph->OutDegree);
  EnsureBlock(graph->InDegree);
  const int16_t degree[3] = {1, 2, 1};
  for (int v = 1; v <= 3; ++v) (*graph->OutDegree)[v] = (*graph->InDegree)[v] = degree[v - 1];
  EnsureBlock(graph->PruferCode);
  (*graph->PruferCode)[1] = 2;
  (*graph->PruferCode)[2] = 3;
  EnsureBlock(graph->SpanningTree);
  graph->SpanningTree->Entries = graph->Adjacency->Entries;
  graph->TreeCost = 9;
  SetFinishOrder(*graph, {3, 2, 1});  // ignored: not a DAG
  return graph;
}

std::unique_ptr<TGraph> MakeUndirectedForest() {
  auto graph = MakeLetterGraph({.Nodes = 5, .Adjacency = false});
  graph->EdgeCount = 3;
  graph->ComponentCount = 2;
  return graph;
}

std::unique_ptr<TGraph> MakeDirectedCircle() {
  auto graph = MakeLetterGraph({.Nodes = 2, .Directed = true, .Adjacency = false});
  graph->EdgeCount = 2;
  graph->ComponentCount = 1;
  graph->IsDag = 0;
  return graph;
}

struct TGoldenCase {
  const char* Golden;
  std::unique_ptr<TGraph> (*Make)();
};

class HungarianGolden : public testing::TestWithParam<TGoldenCase> {};

TEST_P(HungarianGolden, MatchesByteForByte) {
  auto graph = GetParam().Make();
  EXPECT_EQ(BuildReport(*graph, InputAll, AnalysisAll, 1), ReadGolden(GetParam().Golden));
}

INSTANTIATE_TEST_SUITE_P(
    Records, HungarianGolden,
    testing::Values(TGoldenCase{"hungarian_directed_dag.txt", MakeFullDirectedDag},
                    TGoldenCase{"hungarian_undirected_tree.txt", MakeUndirectedTree},
                    TGoldenCase{"hungarian_undirected_forest.txt", MakeUndirectedForest},
                    TGoldenCase{"hungarian_directed_circle.txt", MakeDirectedCircle}),
    [](const auto& testCase) { return WordsName(testCase.param.Golden); });

TEST(ReportGolden, AnyNonZeroLanguageIsHungarian) {
  auto graph = MakeFullDirectedDag();
  const std::string hungarian = ReadGolden("hungarian_directed_dag.txt");
  for (uint16_t language : {uint16_t{1}, uint16_t{2}, uint16_t{255}, uint16_t{0xFFFF}}) {
    EXPECT_EQ(BuildReport(*graph, InputAll, AnalysisAll, language), hungarian)
        << "language " << language;
  }
  EXPECT_NE(BuildReport(*graph, InputAll, AnalysisAll, 0), hungarian);
}

}  // namespace
