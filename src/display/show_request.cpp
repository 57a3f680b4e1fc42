#include "display/show_request.h"

#include <string>

#include "analysis/paths.h"
#include "analysis/spanning_tree.h"
#include "display/graph_drawing.h"

namespace {

bool IsNode(const TGraph& graph, int node) { return node >= 1 && node <= graph.NodeCount; }

// The cheapest path's edges, each in the direction the path walks it.
TShowRefusal MarkPath(TGraph& graph, const TShowOptions& options, TShowPicture& picture) {
  const int from = NodeOfField(options.FromNode);
  const int to = NodeOfField(options.ToNode);
  if (!IsNode(graph, from) || !IsNode(graph, to)) return TShowRefusal::NoSuchNode;
  if (from == to) return TShowRefusal::SameNode;
  MinCostPaths(graph);
  if (!graph.PathVia || !graph.PathCost)
    return graph.EdgeWeights ? TShowRefusal::NoResult : TShowRefusal::NoWeights;
  // Without a path the letters are just the two ends, and their line would
  // stand where no edge is.
  if (graph.PathCost->At(from, to) >= CostInfinity) return TShowRefusal::NoPath;
  const std::string letters = NodeLetter(from) + PathString(graph, from, to) + NodeLetter(to);
  for (size_t i = 0; i + 1 < letters.size(); ++i)
    picture.Marks.At(NodeOfLetter(letters[i]), NodeOfLetter(letters[i + 1])) = 1;
  picture.Start = from;
  return TShowRefusal::None;
}

TShowRefusal NoTree(const TGraph& graph) {
  if (graph.NodeCount > 0 && graph.Directed) return TShowRefusal::Directed;
  if (graph.NodeCount > 0 && !graph.EdgeWeights) return TShowRefusal::NoWeights;
  if (graph.ComponentCount > 1) return TShowRefusal::Disconnected;
  return TShowRefusal::NoResult;
}

TShowRefusal MarkSpanningTree(TGraph& graph, TShowPicture& picture) {
  MinSpanningTree(graph);
  if (!graph.SpanningTree) return NoTree(graph);
  picture.Marks = *graph.SpanningTree;
  picture.Start = 0;
  return TShowRefusal::None;
}

}  // namespace

int NodeOfField(const TLetterField& field) {
  if (field.Length == 0) return 0;
  unsigned char letter = static_cast<unsigned char>(field.Letter);
  if (letter >= 'a' && letter <= 'z') letter = static_cast<unsigned char>(letter - ('a' - 'A'));
  return NodeOfLetter(letter);
}

TShowRefusal ResolveShowRequestWhy(TGraph& graph, const TShowOptions& options, TShowPicture& picture) {
  switch (options.ShowWhat) {
    case ShowPath: return MarkPath(graph, options, picture);
    case ShowSpanningTree: return MarkSpanningTree(graph, picture);
    default: return TShowRefusal::NoResult;
  }
}

void DrawShowPicture(const TGraph& graph, const TShowPicture& picture) {
  DrawGraph(graph, 0, picture.Start, &picture.Marks);
}
