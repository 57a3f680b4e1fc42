#include "structure_support.h"

#include "graph/graph_families.h"

std::string SetLetters(TNodeSet set) {
  std::string letters;
  for (int node = 1; node <= MaxNodes; ++node) {
    if (HasNode(set, node)) letters += NodeLetter(node);
  }
  return letters;
}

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

int WeightOn(const TGraph& graph, int u, int v) {
  return graph.EdgeWeights ? graph.EdgeWeights->At(u, v) : 1;
}

bool JoinedUnderneath(const TGraph& graph, int u, int v) {
  return u != v && (HasGraphEdge(graph, u, v) || HasGraphEdge(graph, v, u));
}
