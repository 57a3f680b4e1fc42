#include "test_support/letter_graph.h"

#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <sstream>
#include <string>

#include "graph/graph_families.h"

namespace {

struct TLetterEdge {
  int From = 0;
  int To = 0;
  int16_t Weight = 0;
  bool Weighted = false;
};

bool IsNodeLetter(char letter, int nodes) {
  return letter >= 'A' && letter <= 'Z' && NodeOf(letter) <= nodes;
}

// One token as an edge; false for anything else.
bool ParseEdge(const std::string& token, int nodes, TLetterEdge& edge) {
  if (token.size() < 2 || !IsNodeLetter(token[0], nodes) || !IsNodeLetter(token[1], nodes))
    return false;
  edge.From = NodeOf(token[0]);
  edge.To = NodeOf(token[1]);
  if (token.size() == 2) return true;
  int weight = 0;
  const char* end = token.data() + token.size();
  const auto [stop, fault] = std::from_chars(token.data() + 2, end, weight);
  if (fault != std::errc() || stop != end) return false;
  if (weight < std::numeric_limits<int16_t>::min() || weight > std::numeric_limits<int16_t>::max())
    return false;
  edge.Weight = static_cast<int16_t>(weight);
  edge.Weighted = true;
  return true;
}

void SetEdge(TGraph& graph, const TLetterEdge& edge) {
  graph.Adjacency->At(edge.From, edge.To) = 1;
  if (graph.EdgeWeights) graph.EdgeWeights->At(edge.From, edge.To) = edge.Weight;
}

void AddEdges(TGraph& graph, const std::string& edges) {
  std::istringstream tokens{edges};
  std::string token;
  while (tokens >> token) {
    TLetterEdge edge;
    if (!ParseEdge(token, graph.NodeCount, edge) || !graph.Adjacency ||
        (edge.Weighted && !graph.EdgeWeights)) {
      ADD_FAILURE() << "'" << token << "' is no edge of this graph of " << graph.NodeCount
                    << " nodes" << (graph.Adjacency ? "" : " without adjacency")
                    << (graph.EdgeWeights ? "" : " without edge weights");
      continue;
    }
    SetEdge(graph, edge);
    if (!graph.Directed) SetEdge(graph, {edge.To, edge.From, edge.Weight, edge.Weighted});
  }
}

// A list of per-node values must have one for each node.
template <class T>
bool OnePerNode(const std::vector<T>& values, int nodes, const char* what) {
  if (values.empty()) return false;
  if (static_cast<int>(values.size()) == nodes && nodes <= MaxNodes) return true;
  ADD_FAILURE() << values.size() << " " << what << " for " << nodes << " nodes";
  return false;
}

}  // namespace

std::unique_ptr<TGraph> MakeLetterGraph(const TLetterGraph& sketch) {
  auto graph = CreateGraph();
  graph->NodeCount = static_cast<int16_t>(sketch.Nodes);
  graph->Directed = sketch.Directed ? 1 : 0;
  if (sketch.Adjacency) EnsureBlock(graph->Adjacency);
  if (sketch.EdgeWeights) EnsureBlock(graph->EdgeWeights);
  AddEdges(*graph, sketch.Edges);
  if (OnePerNode(sketch.NodeWeights, sketch.Nodes, "node weights")) {
    EnsureBlock(graph->NodeWeights);
    for (int i = 1; i <= sketch.Nodes; ++i)
      (*graph->NodeWeights)[i] = sketch.NodeWeights[static_cast<size_t>(i - 1)];
  }
  if (OnePerNode(sketch.Positions, sketch.Nodes, "positions")) {
    EnsureBlock(graph->NodeX);
    EnsureBlock(graph->NodeY);
    for (int i = 1; i <= sketch.Nodes; ++i)
      SetNodePosition(*graph, i, sketch.Positions[static_cast<size_t>(i - 1)]);
  }
  return graph;
}

int CountGraphEdges(const TGraph& graph) {
  int count = 0;
  for (int i = 1; i <= graph.NodeCount; ++i) {
    for (int j = graph.Directed ? 1 : i; j <= graph.NodeCount; ++j) count += HasGraphEdge(graph, i, j);
  }
  return count;
}

int OutDegreeOf(const TGraph& graph, int node) {
  int degree = 0;
  for (int j = 1; j <= graph.NodeCount; ++j) degree += HasGraphEdge(graph, node, j);
  return degree;
}
