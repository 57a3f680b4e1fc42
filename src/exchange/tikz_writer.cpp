#include <string>

#include "exchange/graph_edges.h"
#include "exchange/graph_export.h"

namespace {

// A drawing-area pixel is 0.2 mm, so the whole area is 9.2 cm x 9.42 cm:
// within an article's text width, and one number to change for another size.
// TikZ's own loop style has an arrow; here only a directed graph's has one,
// and a loop stands out clear of its node's circle.
constexpr const char* PictureStart =
    "% A graph drawn by vorna; include it with \\input in a document that loads\n"
    "% \\usepackage{tikz}. Coordinates are drawing-area pixels, y upwards.\n"
    "\\begin{tikzpicture}[x=0.02cm, y=0.02cm, >=stealth,\n"
    "  vertex/.style={circle, draw, minimum size=6mm, inner sep=1pt},\n"
    "  weight/.style={midway, fill=white, inner sep=1pt, font=\\footnotesize},\n"
    "  every loop/.style={min distance=8mm, looseness=6}]\n";

// The edge of a directed graph that also runs the other way is bent, so the
// two are seen apart; each bends to its own left.
constexpr const char* BothWaysBend = " to[bend left=15]";

// A number as TeX sets it: in maths, so that a minus is a minus sign.
// (Built by appending: GCC 12 warns wrongly of an overlapping copy for a
// one-character literal plus a string.)
std::string Number(int value) { return std::string("$").append(std::to_string(value)).append("$"); }

// Where the node stands, with the screen's y (downwards) turned upwards.
std::string Coordinates(const TGraph& graph, int node) {
  if (!HasPositions(graph)) return "(0,0)";
  const TAreaPoint at = NodePosition(graph, node);
  return std::string("(")
      .append(std::to_string(at.X))
      .append(",")
      .append(std::to_string(LastNodeY - at.Y))
      .append(")");
}

std::string Node(const TGraph& graph, int node) {
  std::string options = "vertex";
  if (graph.NodeWeights) options += ", label=above right:" + Number((*graph.NodeWeights)[node]);
  return "  \\node[" + options + "] (" + NodeName(node) + ") at " + Coordinates(graph, node) +
         " {" + NodeName(node) + "};\n";
}

std::string WeightLabel(const TGraph& graph, int16_t weight) {
  return graph.EdgeWeights ? " node[weight] {" + Number(weight) + "}" : "";
}

bool RunsBothWays(const TGraph& graph, const TGraphEdge& edge) {
  return graph.Directed && graph.Adjacency->At(edge.To, edge.From) != 0;
}

std::string Edge(const TGraph& graph, const TGraphEdge& edge) {
  const std::string path = RunsBothWays(graph, edge) ? BothWaysBend : " --";
  return std::string("  \\draw") + (graph.Directed ? "[->]" : "") + " (" + NodeName(edge.From) +
         ")" + path + WeightLabel(graph, edge.Weight) + " (" + NodeName(edge.To) + ");\n";
}

// A loop goes out on the side away from the middle of the drawing area, where
// the other edges are least likely to be.
const char* LoopSide(const TGraph& graph, int node) {
  if (!HasPositions(graph)) return "loop above";
  const TAreaPoint at = NodePosition(graph, node);
  const int right = at.X - LastNodeX / 2;
  const int down = at.Y - LastNodeY / 2;
  if (right * right > down * down) return right > 0 ? "loop right" : "loop left";
  return down > 0 ? "loop below" : "loop above";
}

// A node's edge to itself: not a graph's edge in the analyses' sense, but
// a file made by hand may hold one, and the picture shows what is there.
std::string Loop(const TGraph& graph, int node) {
  const std::string name = NodeName(node);
  const int16_t weight = graph.EdgeWeights ? graph.EdgeWeights->At(node, node) : 0;
  return std::string("  \\draw") + (graph.Directed ? "[->]" : "") + " (" + name + ") to[" +
         LoopSide(graph, node) + "]" + WeightLabel(graph, weight) + " (" + name + ");\n";
}

}  // namespace

std::string WriteTikz(const TGraph& graph) {
  std::string text = PictureStart;
  for (int node = 1; node <= graph.NodeCount; ++node) text += Node(graph, node);
  for (const TGraphEdge& edge : ListEdges(graph)) text += Edge(graph, edge);
  for (int node = 1; graph.Adjacency && node <= graph.NodeCount; ++node) {
    if (graph.Adjacency->At(node, node) != 0) text += Loop(graph, node);
  }
  return text + "\\end{tikzpicture}\n";
}
