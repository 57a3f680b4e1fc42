#include "display/graph_drawing.h"

#include <cmath>
#include <numbers>
#include <string>

#include "bgi/graphics.h"

namespace {

constexpr double Pi = std::numbers::pi;
constexpr int ArrowLength = 10;
constexpr double ArrowOpening = 0.8 * Pi;  // each wing's angle from the edge's direction
constexpr int UndirectedWeightDrop = 4;    // an undirected edge's weight sits below its middle
constexpr int WeightGap = 4;               // between an edge's middle and its weights
constexpr int NodeHalf = 2;                // a node is a 5 x 5 square
constexpr int NodeTextGap = 4;             // between the square and its letter and weight

int Adjacent(const TGraph& graph, int from, int to) {
  return graph.Adjacency ? graph.Adjacency->At(from, to) : 0;
}

int X(const TGraph& graph, int node) { return (*graph.NodeX)[node]; }
int Y(const TGraph& graph, int node) { return (*graph.NodeY)[node]; }

// The direction from one point to another; straight down or up when the
// two lie above one another.
double Direction(int dx, int dy) {
  if (dx > 0) return std::atan(static_cast<double>(dy) / dx);
  if (dx < 0) return std::atan(static_cast<double>(dy) / dx) + Pi;
  return dy > 0 ? Pi / 2 : -Pi / 2;
}

// An open V with its tip at (x, y), pointing in the direction `angle`.
void DrawArrow(int x, int y, double angle) { Arrowhead(x, y, angle, ArrowLength, ArrowOpening); }

// The edge between a and b in the current colour: its line, and for a
// directed graph the arrowhead at its middle and its weight above the middle
// (from a lower to a higher node) or below it; with `both`, what belongs to
// the direction from b to a as well.
void DrawEdge(const TGraph& graph, int a, int b, bool both) {
  const int xa = X(graph, a), ya = Y(graph, a), xb = X(graph, b), yb = Y(graph, b);
  Line(xa, ya, xb, yb);
  const int mx = (xa + xb) / 2;
  const int my = (ya + yb) / 2;
  if (!graph.Directed) {
    if (graph.EdgeWeights)
      OutTextXY(mx, my + UndirectedWeightDrop, std::to_string(graph.EdgeWeights->At(a, b)));
    return;
  }
  const double angle = Direction(xb - xa, yb - ya);
  const bool forward = Adjacent(graph, a, b) > 0;
  const bool backward = both && Adjacent(graph, b, a) > 0;
  if (forward) DrawArrow(mx, my, angle);
  if (backward) DrawArrow(mx, my, angle + Pi);
  if (!graph.EdgeWeights) return;
  const int textHeight = TextHeight("M");
  const int offset = a < b ? textHeight + WeightGap : -WeightGap;
  if (forward) OutTextXY(mx, my - offset, std::to_string(graph.EdgeWeights->At(a, b)));
  if (backward)
    OutTextXY(mx, my + offset - textHeight, std::to_string(graph.EdgeWeights->At(b, a)));
}

// Node i in the current colour and fill: its square, its letter up and to
// the left, its weight down and to the right.
void DrawNode(const TGraph& graph, int i) {
  const int x = X(graph, i), y = Y(graph, i);
  Bar(x - NodeHalf, y - NodeHalf, x + NodeHalf, y + NodeHalf);
  OutTextXY(x - TextWidth("M") - NodeTextGap, y - TextHeight("M") - NodeTextGap,
            std::string(1, NodeLetter(i)));
  if (graph.NodeWeights)
    OutTextXY(x + NodeTextGap, y + NodeTextGap, std::to_string((*graph.NodeWeights)[i]));
}

void DrawNodeIn(const TGraph& graph, int i, int colour) {
  SetFillStyle(SolidFill, colour);
  SetColor(colour);
  DrawNode(graph, i);
}

}  // namespace

// O(n^2) for the edges, each pair of nodes visited once.
void DrawGraph(const TGraph& graph, int current, int start, const TNodeMatrix* marks) {
  const int n = graph.NodeCount;
  SetViewPort(DrawAreaLeft, DrawAreaTop, DrawAreaRight, DrawAreaBottom, true);
  ClearViewPort();
  const TTextSettings text = GetTextSettings();
  const TFillSettings fill = GetFillSettings();

  SetTextJustify(CenterText, TopText);
  SetColor(EdgeColour);
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (Adjacent(graph, i, j) != 0 || Adjacent(graph, j, i) != 0) DrawEdge(graph, i, j, true);
  if (marks) {
    SetColor(MarkColour);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        if (marks->At(i, j) != 0) DrawEdge(graph, i, j, false);
  }
  const bool bothNodes = start > 0 && start <= n && current > 0 && current <= n;
  if (bothNodes && Adjacent(graph, start, current) != 0) {
    SetColor(CurrentColour);
    DrawEdge(graph, start, current, false);
  }

  SetTextJustify(LeftText, TopText);
  for (int i = 1; i <= n; ++i) DrawNodeIn(graph, i, NodeColour);
  if (current >= 1 && current <= n) DrawNodeIn(graph, current, CurrentColour);
  if (start >= 1 && start <= n) DrawNodeIn(graph, start, MarkColour);

  SetTextJustify(text.Horiz, text.Vert);
  SetFillStyle(fill.Pattern, fill.Colour);
}
