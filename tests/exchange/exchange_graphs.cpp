/*
 * Turns a compact sketch of nodes and lettered edges into a graph, and a graph back into one line
 * of text that can be compared or printed. Both directions number nodes from 1, and an optional
 * block left null means the graph lacks that data.
 */
#include "exchange_graphs.h"

#include <sstream>

std::unique_ptr<TGraph> MakeSketchGraph(const TGraphSketch& sketch) {
  auto graph = CreateGraph();
  graph->NodeCount = static_cast<int16_t>(sketch.Nodes);
  graph->Directed = sketch.Directed ? 1 : 0;
  EnsureBlock(graph->Adjacency);
  if (sketch.EdgeWeights) EnsureBlock(graph->EdgeWeights);
  for (const TSketchEdge& edge : sketch.Edges) {
    // Letters become 1-based indices: an edge from A to C gives 1 and 3.
    const int from = edge.From - 'A' + 1, to = edge.To - 'A' + 1;
    graph->Adjacency->At(from, to) = 1;
    // An undirected edge is stored in both cells, so DescribeGraph lists it twice, as A>C and C>A.
    if (!sketch.Directed) graph->Adjacency->At(to, from) = 1;
    if (!sketch.EdgeWeights) continue;
    graph->EdgeWeights->At(from, to) = edge.Weight;
    if (!sketch.Directed) graph->EdgeWeights->At(to, from) = edge.Weight;
  }
  if (!sketch.NodeWeights.empty()) EnsureBlock(graph->NodeWeights);
  for (size_t i = 0; i < sketch.NodeWeights.size(); ++i) {
    (*graph->NodeWeights)[static_cast<int>(i) + 1] = sketch.NodeWeights[i];
  }
  if (!sketch.Positions.empty()) {
    EnsureBlock(graph->NodeX);
    EnsureBlock(graph->NodeY);
  }
  for (size_t i = 0; i < sketch.Positions.size(); ++i) {
    (*graph->NodeX)[static_cast<int>(i) + 1] = sketch.Positions[i].first;
    (*graph->NodeY)[static_cast<int>(i) + 1] = sketch.Positions[i].second;
  }
  return graph;
}

std::string DescribeGraph(const TGraph& graph) {
  const int n = graph.NodeCount;
  std::ostringstream text;
  text << (graph.Directed ? "directed " : "undirected ") << n << " nodes;";
  if (!graph.Adjacency) text << " no adjacency;";
  // The null test sits in the loop condition, so a graph without adjacency skips straight to its
  // weights.
  for (int i = 1; graph.Adjacency && i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      if (graph.Adjacency->At(i, j) == 0) continue;
      text << ' ' << NodeLetter(i) << '>' << NodeLetter(j);
      if (graph.EdgeWeights) text << '=' << graph.EdgeWeights->At(i, j);
    }
  }
  if (graph.NodeWeights) {
    text << "; node weights";
    for (int i = 1; i <= n; ++i) text << ' ' << (*graph.NodeWeights)[i];
  }
  // One block alone still prints the heading; coordinates need both.
  if (graph.NodeX || graph.NodeY) text << "; positions";
  for (int i = 1; graph.NodeX && graph.NodeY && i <= n; ++i) {
    text << ' ' << NodeLetter(i) << '(' << (*graph.NodeX)[i] << ',' << (*graph.NodeY)[i] << ')';
  }
  return text.str();
}
