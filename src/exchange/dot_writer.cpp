#include <string>

#include "exchange/graph_edges.h"
#include "exchange/graph_export.h"

namespace {

// Graphviz draws y upwards; the drawing area counts it downwards.
std::string PinnedPosition(const TGraph& graph, int node) {
  const TAreaPoint at = NodePosition(graph, node);
  return "pos=\"" + std::to_string(at.X) + "," + std::to_string(LastNodeY - at.Y) + "!\"";
}

std::string NodeAttributes(const TGraph& graph, int node) {
  std::string attributes;
  auto add = [&attributes](const std::string& attribute) {
    // The first attribute opens the bracket, so a node without attributes gets no brackets at all.
    attributes += attributes.empty() ? " [" : ", ";
    attributes += attribute;
  };
  if (graph.NodeWeights) {
    const std::string weight = std::to_string((*graph.NodeWeights)[node]);
    add("weight=" + weight);
    // Graphviz draws xlabel beside the node; the reader takes the number from weight and ignores
    // this one.
    add("xlabel=\"" + weight + "\"");
  }
  if (HasPositions(graph)) add(PinnedPosition(graph, node));
  return attributes.empty() ? attributes : attributes + "]";
}

std::string EdgeAttributes(const TGraph& graph, const TGraphEdge& edge) {
  if (!graph.EdgeWeights) return "";
  const std::string weight = std::to_string(edge.Weight);
  return " [weight=" + weight + ", label=\"" + weight + "\"]";
}

}  // namespace

std::string WriteDot(const TGraph& graph) {
  std::string text = graph.Directed ? "digraph {\n" : "graph {\n";
  for (int node = 1; node <= graph.NodeCount; ++node) {
    text += "  " + NodeName(node) + NodeAttributes(graph, node) + ";\n";
  }
  const std::string arrow = graph.Directed ? " -> " : " -- ";
  for (const TGraphEdge& edge : ListEdges(graph)) {
    text += "  " + NodeName(edge.From) + arrow + NodeName(edge.To) + EdgeAttributes(graph, edge) +
            ";\n";
  }
  return text + "}\n";
}
