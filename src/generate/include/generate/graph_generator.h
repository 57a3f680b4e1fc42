// Graphs made from a short description such as "cycle:6" or
// "random:10,15,7": a well-known family or a seeded random graph, directed
// and weighted on request, with its nodes placed so that View shows its
// shape. The command line and the desktop read descriptions through here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "graph/graph.h"

enum class TGraphFamily {
  Complete,
  Cycle,
  Path,
  Star,
  Wheel,
  Bipartite,
  Grid,
  Petersen,
  Tree,
  Random
};

// Lowest and highest edge weight a generated graph may have: the weights
// an import takes, short of the analyses' cost of no path.
constexpr int LowestGeneratedWeight = 1 - CostInfinity;
constexpr int HighestGeneratedWeight = CostInfinity - 1;

// A description read into numbers. First and Second are the family's
// counts: N (and M of random), A and B of bipartite, R and C of grid.
struct TGenerateRequest {
  TGraphFamily Family = TGraphFamily::Complete;
  int First = 0;
  int Second = 0;
  uint32_t Seed = 1;  // of tree and random; 1 when not given
  // Directed: a random graph draws its arcs among all ordered pairs, a tree
  // points from its root A outwards, the other families from the lower
  // letter to the higher.
  bool Directed = false;
  bool Weighted = false;
  int LowestWeight = 1;
  int HighestWeight = 1;
  uint32_t WeightSeed = 1;  // 1 when not given
};

// Reads the description ("complete:N", "cycle:N", "path:N", "star:N",
// "wheel:N", "bipartite:A,B", "grid:R,C", "petersen", "tree:N[,SEED]",
// "random:N,M[,SEED]") and, unless empty, the weights ("LOW..HIGH[,SEED]").
// Empty when the graph can be made, else the reason it cannot: an unknown
// family, a count that is not a number, more than 26 nodes, or counts the
// family cannot have (a cycle of 2 nodes, more edges than pairs).
std::string ReadGenerateRequest(std::string_view description, std::string_view weights,
                                bool directed, TGenerateRequest& request);

// The description ReadGenerateRequest reads, written from a family and the
// texts of its counts and seed as they were typed: "cycle:6",
// "bipartite:3,4", "random:10,15,7", "petersen". The counts the family
// does not take are left out, and so is the seed of a family without one
// or an empty seed. The texts are not checked: reading them does that.
std::string WriteGenerateDescription(TGraphFamily family, std::string_view first,
                                     std::string_view second, std::string_view seed);
// The weights as ReadGenerateRequest reads them: "LOW..HIGH", or
// "LOW..HIGH,SEED" when a seed is given.
std::string WriteWeightsDescription(std::string_view lowest, std::string_view highest,
                                    std::string_view seed);

// The graph a request that ReadGenerateRequest accepted describes, with
// NodeX and NodeY (see LayOutGeneratedGraph) and, when weighted, each
// edge's weight drawn from the range by the weight seed. The same request
// gives the same graph on every machine. Null when memory ran out.
std::unique_ptr<TGraph> GenerateGraph(const TGenerateRequest& request);

// Places the nodes of a generated graph of the family inside the drawing
// area, each at its own point: complete and random on the default circle,
// cycle too, path as rows of a snake, star and wheel with node A in the
// middle of the others' circle, bipartite as two columns, grid as its rows
// and columns, Petersen as the outer pentagon around the inner star, a tree
// by its levels from A downwards. False when memory ran out.
bool LayOutGeneratedGraph(TGraph& graph, TGraphFamily family, int first, int second);
