/*
 * Writes a 'FROM TO WEIGHT' line for each edge that ListEdges returns, using weight 1 throughout
 * when the graph has no edge weights.
 */
#include <string>

#include "exchange/graph_edges.h"
#include "exchange/graph_export.h"

std::string WriteEdgeList(const TGraph& graph) {
  std::string text;
  for (const TGraphEdge& edge : ListEdges(graph)) {
    const int weight = graph.EdgeWeights ? edge.Weight : 1;
    text += NodeName(edge.From) + " " + NodeName(edge.To) + " " + std::to_string(weight) + "\n";
  }
  return text;
}
