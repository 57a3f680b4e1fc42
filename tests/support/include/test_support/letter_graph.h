// Graph records for the tests, written with node letters: the node count,
// the direction, the edges as "AB BC5 CA-2", and where a test needs them
// the edge weights, node weights, positions, or a missing adjacency.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graph/graph.h"

struct TLetterGraph {
  int Nodes = 0;
  bool Directed = false;
  // Blank-separated tokens of two letters and an optional weight: "AB" is
  // the edge from A to B (and back while undirected), "BC5" and "CA-2" such
  // edges with weights. "AA" is a loop, as only a file can hold.
  std::string Edges = "";
  // Makes the EdgeWeights block, each edge's weight in it, 0 where none is
  // written; without it a written weight is a mistake of the test.
  bool EdgeWeights = false;
  // When not empty, the NodeWeights block with these weights of A, B, ...
  std::vector<int16_t> NodeWeights = {};
  // When not empty, NodeX and NodeY with these positions of A, B, ...
  std::vector<TAreaPoint> Positions = {};
  // False leaves the Adjacency block absent, as a file may (no edges then).
  bool Adjacency = true;
};

// The record described, with no results. A token that is not an edge of
// two of its nodes, or weights or positions for another number of nodes,
// fail the test that asked for it.
std::unique_ptr<TGraph> MakeLetterGraph(const TLetterGraph& sketch);

// The node an upper-case letter names: 'A' is 1.
constexpr int NodeOf(char letter) { return NodeOfLetter(static_cast<unsigned char>(letter)); }

// The edges of the record (an undirected edge once, a loop once).
int CountGraphEdges(const TGraph& graph);

// The edges leaving the node (in an undirected record its degree).
int OutDegreeOf(const TGraph& graph, int node);
