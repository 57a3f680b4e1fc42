#include <string>
#include <vector>

#include "exchange/graph_edges.h"
#include "exchange/graph_export.h"

std::string WriteEdgeList(const TGraph& graph) {
  std::string text;
  std::vector<bool> onEdge(static_cast<size_t>(graph.NodeCount) + 1, false);
  for (const TGraphEdge& edge : ListEdges(graph)) {
    const int weight = graph.EdgeWeights ? edge.Weight : 1;
    text += NodeName(edge.From) + " " + NodeName(edge.To) + " " + std::to_string(weight) + "\n";
    onEdge[static_cast<size_t>(edge.From)] = onEdge[static_cast<size_t>(edge.To)] = true;
  }
  for (int node = 1; node <= graph.NodeCount; ++node) {
    if (!onEdge[static_cast<size_t>(node)]) text += NodeName(node) + "\n";
  }
  return text;
}
