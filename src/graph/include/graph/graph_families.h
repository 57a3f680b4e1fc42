// Well-known graphs and random ones, built as records with nodes and edges
// only (no positions, no weights unless asked): for the tests, the
// benchmarks' corpus of hard cases, and graphs made without drawing.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "graph/graph.h"

// A record of `nodes` nodes (at most 26) and no edges, with the Adjacency
// block, and the EdgeWeights block when `weighted`.
std::unique_ptr<TGraph> MakeEdgelessGraph(int nodes, bool directed, bool weighted = false);

// Puts the edge from `from` to `to` (and back when undirected) with its
// weight (kept only when the record has weights).
void AddGraphEdge(TGraph& graph, int from, int to, int16_t weight = 1);

// True when the edge from `from` to `to` is there.
bool HasGraphEdge(const TGraph& graph, int from, int to);

std::unique_ptr<TGraph> MakeCompleteGraph(int nodes);
std::unique_ptr<TGraph> MakeCycleGraph(int nodes);
std::unique_ptr<TGraph> MakePathGraph(int nodes);
// Node 1 is the centre.
std::unique_ptr<TGraph> MakeStarGraph(int nodes);
// Node 1 is the hub, the others a cycle around it.
std::unique_ptr<TGraph> MakeWheelGraph(int nodes);
// Nodes 1..a on one side, a+1..a+b on the other, every pair across joined.
std::unique_ptr<TGraph> MakeCompleteBipartiteGraph(int a, int b);
// Row by row: node (r, c) is r * columns + c + 1.
std::unique_ptr<TGraph> MakeGridGraph(int rows, int columns);
// Outer cycle 1..5, inner star 6..10, node i joined to node i + 5.
std::unique_ptr<TGraph> MakePetersenGraph();
// Nodes i and j joined when (j - i) mod n is one of the offsets.
std::unique_ptr<TGraph> MakeCirculantGraph(int nodes, std::initializer_list<int> offsets);
// The undirected graph's complement: joined exactly where it is not.
std::unique_ptr<TGraph> MakeComplementGraph(const TGraph& graph);
// Mycielski's construction: 2n + 1 nodes, no triangle added, one colour
// more. From a 5-cycle it gives the Grötzsch graph (11 nodes, 4 colours).
std::unique_ptr<TGraph> MakeMycielskiGraph(const TGraph& graph);

// A random graph of `nodes` nodes and `edges` distinct edges (no loops),
// the same for the same seed on every machine; fewer edges when the
// graph cannot hold that many.
std::unique_ptr<TGraph> MakeRandomGraph(int nodes, int edges, uint32_t seed, bool directed = false);

// The same nodes and edges with the EdgeWeights block, each edge's weight
// drawn from lowest..highest by a fixed generator (an undirected edge one
// weight both ways), the same for the same seed on every machine.
std::unique_ptr<TGraph> MakeRandomlyWeightedGraph(const TGraph& graph, uint32_t seed, int lowest,
                                                  int highest);

// Node i of `graph` renamed image[i] (a permutation of 1..n), with its edges,
// loops and weights.
using TRelabelling = std::array<int, MaxNodes + 1>;
std::unique_ptr<TGraph> MakeRelabelledGraph(const TGraph& graph, const TRelabelling& image);

// A permutation of 1..nodes (entries past them 0) drawn by a fixed shuffle.
TRelabelling MakeRandomRelabelling(int nodes, uint32_t seed);

// The same graph with one edge, drawn by the seed, moved to a place without
// an edge, weight and all (both ways when undirected); the graph itself when
// it has no edge or no place is free.
std::unique_ptr<TGraph> MakeGraphWithOneEdgeMoved(const TGraph& graph, uint32_t seed);
