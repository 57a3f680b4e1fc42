#include <string>

#include "exchange/graph_edges.h"
#include "exchange/graph_export.h"

namespace {

constexpr const char* Header =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\"\n"
    "         xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
    "         xsi:schemaLocation=\"http://graphml.graphdrawing.org/xmlns "
    "http://graphml.graphdrawing.org/xmlns/1.0/graphml.xsd\">\n";

// The key ids below, declared only for the blocks the graph has.
std::string Key(const char* id, const char* domain, const char* name) {
  return std::string("  <key id=\"") + id + "\" for=\"" + domain + "\" attr.name=\"" + name +
         "\" attr.type=\"int\"/>\n";
}

std::string Data(const char* key, int value) {
  return std::string("<data key=\"") + key + "\">" + std::to_string(value) + "</data>";
}

std::string Keys(const TGraph& graph) {
  std::string keys;
  if (graph.NodeWeights) keys += Key("weight", "node", "weight");
  if (HasPositions(graph)) keys += Key("x", "node", "x") + Key("y", "node", "y");
  // The id differs from the node weight's because ids must be unique in the document; the
  // attribute name may still be "weight" for both.
  if (graph.EdgeWeights) keys += Key("edge_weight", "edge", "weight");
  return keys;
}

std::string Node(const TGraph& graph, int node) {
  std::string data;
  if (graph.NodeWeights) data += Data("weight", (*graph.NodeWeights)[node]);
  if (HasPositions(graph)) {
    const TAreaPoint at = NodePosition(graph, node);
    data += Data("x", at.X) + Data("y", at.Y);
  }
  const std::string open = "    <node id=\"" + NodeName(node) + "\"";
  return data.empty() ? open + "/>\n" : open + ">" + data + "</node>\n";
}

std::string Edge(const TGraph& graph, const TGraphEdge& edge) {
  const std::string open =
      "    <edge source=\"" + NodeName(edge.From) + "\" target=\"" + NodeName(edge.To) + "\"";
  // ListEdges gives weight 0 when the block is absent, so the block decides here, not the value.
  if (!graph.EdgeWeights) return open + "/>\n";
  return open + ">" + Data("edge_weight", edge.Weight) + "</edge>\n";
}

}  // namespace

std::string WriteGraphMl(const TGraph& graph) {
  std::string text = Header + Keys(graph);
  text += graph.Directed ? "  <graph edgedefault=\"directed\">\n"
                         : "  <graph edgedefault=\"undirected\">\n";
  for (int node = 1; node <= graph.NodeCount; ++node) text += Node(graph, node);
  for (const TGraphEdge& edge : ListEdges(graph)) text += Edge(graph, edge);
  return text + "  </graph>\n</graphml>\n";
}
