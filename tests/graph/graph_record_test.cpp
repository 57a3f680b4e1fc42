#include <gtest/gtest.h>

#include "graph/graph.h"

namespace {

// The numbers only have to differ from the markers for no result, and the blocks only have to
// exist. A failed ASSERT leaves this function alone, not the test that called it.
void FillEveryResult(TGraph& g) {
  g.EdgeCount = 3;
  g.ComponentCount = 1;
  g.Center = 2;
  g.TreeCost = 7;
  g.StrongCount = 2;
  g.IsDag = 1;
  ASSERT_TRUE(EnsureBlock(g.Incidence));
  ASSERT_TRUE(EnsureBlock(g.ComponentOf));
  ASSERT_TRUE(EnsureBlock(g.OutDegree));
  ASSERT_TRUE(EnsureBlock(g.InDegree));
  ASSERT_TRUE(EnsureBlock(g.PruferCode));
  ASSERT_TRUE(EnsureBlock(g.PathCost));
  ASSERT_TRUE(EnsureBlock(g.PathVia));
  ASSERT_TRUE(EnsureBlock(g.Eccentricity));
  ASSERT_TRUE(EnsureBlock(g.SpanningTree));
  ASSERT_TRUE(EnsureBlock(g.FinishOrder));
  ASSERT_TRUE(EnsureBlock(g.StrongOf));
}

void ExpectNoResults(const TGraph& g) {
  EXPECT_EQ(g.EdgeCount, -1);
  EXPECT_EQ(g.ComponentCount, -1);
  EXPECT_EQ(g.Center, -1);
  EXPECT_EQ(g.TreeCost, -1);
  EXPECT_EQ(g.StrongCount, -1);
  EXPECT_EQ(g.IsDag, 255);
  EXPECT_FALSE(g.Incidence || g.ComponentOf || g.OutDegree || g.InDegree || g.PruferCode ||
               g.PathCost || g.PathVia || g.Eccentricity || g.SpanningTree || g.FinishOrder ||
               g.StrongOf);
}

TEST(GraphRecord, NewGraphIsEmptyUndirectedWithoutBlocks) {
  auto g = CreateGraph();
  EXPECT_EQ(g->NodeCount, 0);
  EXPECT_EQ(g->Directed, 0);
  EXPECT_FALSE(g->Adjacency || g->NodeWeights || g->EdgeWeights || g->NodeX || g->NodeY);
  ExpectNoResults(*g);
}

TEST(GraphRecord, ClearResultsKeepsInputData) {
  auto g = CreateGraph();
  g->NodeCount = 3;
  g->Directed = 1;
  ASSERT_TRUE(EnsureBlock(g->Adjacency));
  ASSERT_TRUE(EnsureBlock(g->NodeWeights));
  ASSERT_TRUE(EnsureBlock(g->EdgeWeights));
  ASSERT_TRUE(EnsureBlock(g->NodeX));
  ASSERT_TRUE(EnsureBlock(g->NodeY));
  g->Adjacency->At(1, 2) = 1;
  (*g->NodeWeights)[3] = -4;
  g->EdgeWeights->At(1, 2) = 9;
  (*g->NodeX)[1] = 460;
  (*g->NodeY)[2] = 471;
  FillEveryResult(*g);

  ClearResults(*g);
  ExpectNoResults(*g);
  EXPECT_EQ(g->NodeCount, 3);
  EXPECT_EQ(g->Directed, 1);
  EXPECT_EQ(g->Adjacency->At(1, 2), 1);
  EXPECT_EQ((*g->NodeWeights)[3], -4);
  EXPECT_EQ(g->EdgeWeights->At(1, 2), 9);
  EXPECT_EQ((*g->NodeX)[1], 460);
  EXPECT_EQ((*g->NodeY)[2], 471);

  ClearResults(*g);  // on a record without results: nothing changes
  ExpectNoResults(*g);
  EXPECT_EQ(g->Adjacency->At(1, 2), 1);
}

TEST(GraphRecord, DisposeReleasesRecord) {
  auto g = CreateGraph();
  ASSERT_TRUE(EnsureBlock(g->Adjacency));
  ASSERT_TRUE(EnsureBlock(g->NodeX));
  DisposeGraph(g);
  EXPECT_EQ(g, nullptr);
  DisposeGraph(g);  // disposing nothing is harmless
}

TEST(GraphRecord, BlocksAreOneBasedAndRowMajor) {
  TNodeMatrix m;
  m.At(1, 1) = 11;
  m.At(1, 26) = 126;
  m.At(2, 1) = 21;
  m.At(26, 26) = 2626;
  // With 26 columns, (i, j) is entry (i - 1) * 26 + j - 1: (1, 26) gives 25 and (2, 1) gives 26.
  EXPECT_EQ(m.Entries[0], 11);
  EXPECT_EQ(m.Entries[25], 126);
  EXPECT_EQ(m.Entries[26], 21);
  EXPECT_EQ(m.Entries[26 * 26 - 1], 2626);
  TIncidenceMatrix inc;
  inc.At(2, 1) = -1;
  // A row has 650 columns here, so (2, 1) lands at (2 - 1) * 650 + 0 = 650, and 26 rows of
  // one-byte entries make 16900.
  EXPECT_EQ(inc.Entries[650], -1);
  EXPECT_EQ(sizeof(inc.Entries), 16900u);
}

TEST(GraphRecord, NodeLettersAndClamps) {
  EXPECT_EQ(NodeLetter(1), 'A');
  EXPECT_EQ(NodeLetter(26), 'Z');
  EXPECT_EQ(MaxInt(-3, 2), 2);
  EXPECT_EQ(MinInt(-3, 2), -3);
}

TEST(NodePositions, AreTheNodesEntriesOfNodeXAndNodeY) {
  auto g = CreateGraph();
  g->NodeCount = 3;
  ASSERT_TRUE(EnsureBlock(g->NodeX));
  ASSERT_TRUE(EnsureBlock(g->NodeY));
  (*g->NodeX)[1] = 7;
  (*g->NodeY)[1] = 9;
  SetNodePosition(*g, 3, {460, 471});
  EXPECT_EQ((*g->NodeX)[3], 460);
  EXPECT_EQ((*g->NodeY)[3], 471);
  EXPECT_EQ(NodePosition(*g, 1), (TAreaPoint{7, 9}));
  EXPECT_EQ(NodePosition(*g, 2), (TAreaPoint{0, 0})) << "node 2 untouched";
  EXPECT_EQ(NodePosition(*g, 3), (TAreaPoint{460, 471}));
}

TEST(NodePositions, APositionFromAFileOutsideTheAreaIsReadAsItIs) {
  auto g = CreateGraph();
  g->NodeCount = 1;
  ASSERT_TRUE(EnsureBlock(g->NodeX));
  ASSERT_TRUE(EnsureBlock(g->NodeY));
  (*g->NodeX)[1] = -32768;
  (*g->NodeY)[1] = 32767;
  EXPECT_EQ(NodePosition(*g, 1), (TAreaPoint{-32768, 32767}));
}

TEST(DrawingArea, HoldsPointsFromItsCornerToTheLastNodePosition) {
  for (const TAreaPoint inside : {TAreaPoint{0, 0}, TAreaPoint{460, 0}, TAreaPoint{0, 471},
                                  TAreaPoint{460, 471}, TAreaPoint{230, 235}})
    EXPECT_TRUE(InDrawingArea(inside)) << inside.X << "," << inside.Y;
  for (const TAreaPoint outside : {TAreaPoint{-1, 0}, TAreaPoint{0, -1}, TAreaPoint{461, 0},
                                   TAreaPoint{0, 472}, TAreaPoint{461, 472}})
    EXPECT_FALSE(InDrawingArea(outside)) << outside.X << "," << outside.Y;
}

}  // namespace
