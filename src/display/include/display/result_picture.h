// A further analysis result drawn onto the graph: the picture View shows,
// with marked edges, nodes in colours of their own, labels at the edges'
// and the nodes' weights, and a legend in the strip left of the drawing
// area. Texts go through the graphics calls, so the presenters that draw
// characters show them as text.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "display/graph_drawing.h"
#include "graph/graph.h"

// A text at an edge: where the weight of the edge from From to To stands,
// centred there; a loop's (From == To) stands right of its node's letter.
// With Arrow, an undirected edge gets the arrowhead from From to To too.
struct TEdgeLabel {
  int From = 0;
  int To = 0;
  std::string Text;
  int Colour = EdgeColour;
  bool Arrow = false;
};

// An edge drawn over the marked ones in a colour of its own: its line, its
// arrowhead from From to To and its weight, as a marked edge is drawn.
struct TColouredEdge {
  int From = 0;
  int To = 0;
  int Colour = MarkColour;
};

// One line of the legend.
struct TLegendLine {
  std::string Text;
  int Colour = NodeColour;
};

struct TResultPicture {
  TNodeMatrix Marks;  // edges drawn in MarkColour, [from][to], as DrawGraph marks them
  std::vector<TColouredEdge> ColouredEdges;  // over the marks, in this order
  // By node 1..26: the colour its square, letter and label are drawn in;
  // 0 leaves it in NodeColour.
  std::array<int, MaxNodes + 1> NodeColours{};
  // By node: a text where its weight stands (down and right of its square).
  std::array<std::string, MaxNodes + 1> NodeLabels;
  // Whether the graph's own weights are drawn; labels that stand in their
  // place need them left out.
  bool EdgeWeights = true;
  bool NodeWeights = true;
  std::vector<TEdgeLabel> EdgeLabels;
  std::vector<TLegendLine> Legend;
};

// The legend's lines: at the left of the screen from the top, one line of
// text per 20 pixels, so that no two share a row of character cells even
// at 24 rows; at most LegendColumns characters each, LegendLines lines.
inline constexpr int LegendLeft = 4;
inline constexpr int LegendTop = 8;
inline constexpr int LegendLineHeight = 20;
inline constexpr int LegendColumns = 21;
inline constexpr int LegendLines = 23;

// Adds a text to the legend, broken at blanks into lines of LegendColumns
// characters (a longer word is cut); a legend that is full ends with "...".
void AddLegend(TResultPicture& picture, std::string_view text, int colour);

// The colour of the k-th class of nodes (a colouring's colour k from 1, a
// bipartite side): distinct colours of the 16, bright ones first, none of
// them black; after the fifteenth they repeat.
int ClassColour(int k);

// Clears the drawing area and draws the graph with the picture over it,
// then the legend left of the area. Needs NodeX and NodeY, as DrawGraph.
void DrawResultPicture(const TGraph& graph, const TResultPicture& picture);
