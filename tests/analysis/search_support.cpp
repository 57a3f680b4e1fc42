#include "search_support.h"

#include <random>

#include "graph/graph_families.h"

std::string SetLetters(TNodeSet set) {
  std::string text;
  for (int node = 1; node <= MaxNodes; ++node) {
    if (HasNode(set, node)) text += NodeLetter(node);
  }
  return text;
}

std::string LettersOfSet(TNodeSet set) { return set == 0 ? "-" : SetLetters(set); }

std::string PairLetters(const std::vector<TNodePair>& pairs) {
  std::string letters;
  for (const TNodePair& pair : pairs) {
    if (!letters.empty()) letters += ' ';
    letters += NodeLetter(pair.From);
    letters += NodeLetter(pair.To);
  }
  return letters;
}

std::string SetListLetters(const std::vector<TNodeSet>& sets) {
  std::string letters;
  for (TNodeSet set : sets) {
    if (!letters.empty()) letters += ' ';
    letters += SetLetters(set);
  }
  return letters;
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

bool JoinedUnderneath(const TGraph& graph, int u, int v) { return u != v && Joined(graph, u, v); }

int WeightOn(const TGraph& graph, int u, int v) { return graph.EdgeWeights ? graph.EdgeWeights->At(u, v) : 1; }
