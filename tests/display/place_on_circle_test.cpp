/*
 * Checks the layout of nodes on a circle round 230,235 with radius 210.5, where node i of n stands
 * at the angle 2 * pi * i / n, so the last node is at the right end. The tests make a graph that
 * has little more than a node count, have it laid out and compare the rounded places.
 */
#include <gtest/gtest.h>

#include "display/graph_drawing.h"

namespace {

struct TPlace {
  int Node;
  int X;
  int Y;
};

// Makes no blocks, so PlaceOnCircle has to create those for the positions itself.
std::unique_ptr<TGraph> GraphOf(int nodes) {
  auto graph = CreateGraph();
  graph->NodeCount = static_cast<int16_t>(nodes);
  return graph;
}

// Reads both position blocks without a check, so it may be called only after PlaceOnCircle has
// succeeded.
void ExpectPlaces(const TGraph& graph, std::initializer_list<TPlace> places) {
  for (const TPlace& place : places) {
    EXPECT_EQ((*graph.NodeX)[place.Node], place.X) << "node " << place.Node;
    EXPECT_EQ((*graph.NodeY)[place.Node], place.Y) << "node " << place.Node;
  }
}

TEST(PlaceOnCircle, OneNodeSitsAtTheRightEndOfTheCircle) {
  auto graph = GraphOf(1);
  ASSERT_TRUE(PlaceOnCircle(*graph));
  ExpectPlaces(*graph, {{1, 441, 235}});  // 210.5 rounds away from zero
}

TEST(PlaceOnCircle, TwoNodesFaceEachOtherAcrossTheHorizontalDiameter) {
  auto graph = GraphOf(2);
  ASSERT_TRUE(PlaceOnCircle(*graph));
  ExpectPlaces(*graph, {{1, 19, 235}, {2, 441, 235}});  // -210.5 rounds to -211
}

TEST(PlaceOnCircle, NodesFollowClockwiseOnScreenAfterTheLast) {
  auto graph = GraphOf(4);
  ASSERT_TRUE(PlaceOnCircle(*graph));
  // Node 1 a quarter turn on: straight down, since y grows downwards.
  ExpectPlaces(*graph, {{1, 230, 446}, {2, 19, 235}, {3, 230, 24}, {4, 441, 235}});
}

TEST(PlaceOnCircle, OverwritesEveryPositionAndKeepsTheRestOfTheGraph) {
  auto graph = GraphOf(3);
  ASSERT_TRUE(EnsureBlock(graph->NodeX));
  ASSERT_TRUE(EnsureBlock(graph->NodeY));
  (*graph->NodeX)[2] = 7;
  (*graph->NodeY)[2] = 7;
  ASSERT_TRUE(PlaceOnCircle(*graph));
  // 2 * 2 * pi / 3: cos -0.5, sin -0.866: x 230 - 105.25, y 235 - 182.3.
  ExpectPlaces(*graph, {{2, 125, 53}, {3, 441, 235}});
  EXPECT_FALSE(graph->Adjacency) << "no block but the positions is made";
}

TEST(PlaceOnCircle, AnEmptyGraphGetsEmptyPositionBlocks) {
  auto graph = GraphOf(0);
  ASSERT_TRUE(PlaceOnCircle(*graph));
  // Even with no node to place, both blocks exist afterwards.
  EXPECT_TRUE(graph->NodeX && graph->NodeY);
}

}  // namespace
