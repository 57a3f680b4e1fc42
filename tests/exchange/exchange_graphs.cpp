#include "exchange_graphs.h"

#include <sstream>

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
