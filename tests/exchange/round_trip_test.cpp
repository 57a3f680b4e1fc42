// Small graphs exported to every format and imported back. Graphviz and
// GraphML carry the whole input of a graph; a matrix carries nodes, edges and
// edge weights, and loses node weights and positions, and an unweighted graph
// comes back with its edges weighted 1; an edge list loses besides the nodes
// on no edge after the last node on one.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "exchange/graph_export.h"
#include "exchange/graph_import.h"
#include "exchange_graphs.h"
#include "graph/graph_file.h"
#include "test_support/letter_graph.h"
#include "test_support/test_names.h"

namespace {

struct TRoundTripCase {
  const char* Name;
  TLetterGraph Graph;
  TLetterGraph Flat;    // what a matrix brings back
  TLetterGraph Listed;  // what an edge list brings back
};

void PrintTo(const TRoundTripCase& c, std::ostream* os) { *os << c.Name; }

class RoundTrip : public testing::TestWithParam<TRoundTripCase> {
 protected:
  static void ExpectBack(TExchangeFormat format, const TLetterGraph& expected) {
    const auto graph = MakeLetterGraph(GetParam().Graph);
    const std::string text = ExportGraph(*graph, format);
    const TImportResult back = ImportGraph(text, format, graph->Directed != 0);
    ASSERT_TRUE(back.Graph) << back.Line << ": " << back.Reason << "\n" << text;
    EXPECT_TRUE(back.Renamed.empty());
    const auto wanted = MakeLetterGraph(expected);
    EXPECT_EQ(DescribeGraph(*back.Graph), DescribeGraph(*wanted)) << text;
    EXPECT_EQ(EncodeGraphFile(*back.Graph), EncodeGraphFile(*wanted));
  }
};

TEST_P(RoundTrip, GraphvizBringsBackTheSameFile) {
  ExpectBack(TExchangeFormat::Dot, GetParam().Graph);
}

TEST_P(RoundTrip, GraphMlBringsBackTheSameFile) {
  ExpectBack(TExchangeFormat::GraphMl, GetParam().Graph);
}

TEST_P(RoundTrip, EdgeListBringsBackEdgesAndEdgeWeights) {
  ExpectBack(TExchangeFormat::Edges, GetParam().Listed);
}

TEST_P(RoundTrip, CsvMatrixBringsBackNodesEdgesAndEdgeWeights) {
  ExpectBack(TExchangeFormat::Csv, GetParam().Flat);
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, RoundTrip,
    testing::Values(
        TRoundTripCase{"WeightedPlacedWithANodeOnNoEdge",
                       {5,
                        false,
                        "AB7 BC-3 AD",
                        true,
                        {1, -2, 3, 0, 9999},
                        {{0, 0}, {460, 471}, {100, 200}, {230, 235}, {17, 401}}},
                       {5, false, "AB7 BC-3 AD", true},
                       {4, false, "AB7 BC-3 AD", true}},
        TRoundTripCase{"DirectedBothWays",
                       {3, true, "AB2 BA-9999 BC1", true},
                       {3, true, "AB2 BA-9999 BC1", true},
                       {3, true, "AB2 BA-9999 BC1", true}},
        TRoundTripCase{"Unweighted",
                       {4, false, "AB CB", false},
                       {4, false, "AB1 CB1", true},
                       {3, false, "AB1 CB1", true}},
        TRoundTripCase{"NodeWeightsWithoutEdges",
                       {2, true, {}, false, {4, -4}, {}},
                       {2, true, {}, false},
                       {0, true, {}, false}},
        TRoundTripCase{"NoNodes",
                       {0, false, {}, false},
                       {0, false, {}, false},
                       {0, false, {}, false}},
        // B and C, on no edge, lie between A and D.
        TRoundTripCase{"NodesOnNoEdgeBetweenOthers",
                       {4, true, "DA9", true},
                       {4, true, "DA9", true},
                       {4, true, "DA9", true}},
        TRoundTripCase{"AllTwentySixNodes",
                       {26, true, "AZ1 ZY2 MA3", true},
                       {26, true, "AZ1 ZY2 MA3", true},
                       {26, true, "AZ1 ZY2 MA3", true}}),
    TPrintedName());

}  // namespace
