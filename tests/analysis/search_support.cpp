#include "search_support.h"

#include <random>

#include "graph/graph_families.h"

std::string LettersOfSet(TNodeSet set) {
  std::string text;
  for (int node = 1; node <= MaxNodes; ++node) {
    if (HasNode(set, node)) text += NodeLetter(node);
  }
  return text.empty() ? "-" : text;
}

std::string LettersOfWalk(const TWalk& walk) {
  std::string text;
  for (int node : walk) text += node >= 1 && node <= MaxNodes ? NodeLetter(node) : '?';
  return text.empty() ? "-" : text;
}

std::unique_ptr<TGraph> MakeSmallGraph(uint32_t seed, int maxNodes, bool directed, bool loops) {
  std::mt19937 generator(seed);
  const int nodes = static_cast<int>(generator() % (maxNodes + 1));
  const int most = directed ? nodes * (nodes - 1) : nodes * (nodes - 1) / 2;
  const int edges = most == 0 ? 0 : static_cast<int>(generator() % (most + 1));
  auto graph = MakeRandomGraph(nodes, edges, seed, directed);
  if (loops) {
    for (int node = 1; node <= nodes; ++node) {
      if (generator() % 6 == 0) graph->Adjacency->At(node, node) = 1;
    }
  }
  return graph;
}

const char* EulerReasonName(TEulerReason reason) {
  switch (reason) {
    case TEulerReason::None: return "None";
    case TEulerReason::NoEdges: return "NoEdges";
    case TEulerReason::OddDegrees: return "OddDegrees";
    case TEulerReason::UnbalancedDegrees: return "UnbalancedDegrees";
    case TEulerReason::SeparatePieces: return "SeparatePieces";
  }
  return "?";
}

bool HasEdge(const TGraph& graph, int from, int to) {
  return graph.Adjacency && from >= 1 && to >= 1 && from <= graph.NodeCount && to <= graph.NodeCount &&
         graph.Adjacency->At(from, to) != 0;
}

bool Joined(const TGraph& graph, int a, int b) { return HasEdge(graph, a, b) || HasEdge(graph, b, a); }
