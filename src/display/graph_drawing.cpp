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

std::string EdgeWeightText(const TGraph& graph, int from, int to) {
  return std::to_string(graph.EdgeWeights->At(from, to));
}

// The direction from one point to another; straight down or up when the
// two lie above one another.
double Direction(int dx, int dy) {
  if (dx > 0) return std::atan(static_cast<double>(dy) / dx);
  if (dx < 0) return std::atan(static_cast<double>(dy) / dx) + Pi;
  return dy > 0 ? Pi / 2 : -Pi / 2;
}

// An open V with its tip at `tip`, pointing in the direction `angle`.
void DrawArrow(TAreaPoint tip, double angle) {
  Arrowhead(tip.X, tip.Y, angle, ArrowLength, ArrowOpening);
}

double EdgeDirection(const TGraph& graph, int from, int to) {
  const TAreaPoint pa = NodePosition(graph, from), pb = NodePosition(graph, to);
  return Direction(pb.X - pa.X, pb.Y - pa.Y);
}

// The edge between a and b in the current colour: its line, and for a
// directed graph the arrowhead at its middle and its weight above the middle
// (from a lower to a higher node) or below it; with `both`, what belongs to
// the direction from b to a as well.
void DrawEdge(const TGraph& graph, int a, int b, bool both) {
  const TAreaPoint pa = NodePosition(graph, a), pb = NodePosition(graph, b);
  Line(pa.X, pa.Y, pb.X, pb.Y);
  const auto weight = [&graph](int from, int to) {
    const TAreaPoint at = EdgeWeightTop(graph, from, to);
    OutTextXY(at.X, at.Y, EdgeWeightText(graph, from, to));
  };
  if (!graph.Directed) {
    if (graph.EdgeWeights) weight(a, b);
    return;
  }
  const TAreaPoint middle = EdgeMiddle(graph, a, b);
  const double angle = EdgeDirection(graph, a, b);
  const bool forward = Adjacent(graph, a, b) > 0;
  const bool backward = both && Adjacent(graph, b, a) > 0;
  if (forward) DrawArrow(middle, angle);
  if (backward) DrawArrow(middle, angle + Pi);
  if (!graph.EdgeWeights) return;
  if (forward) weight(a, b);
  if (backward) weight(b, a);
}

// Node i in the current colour and fill: its square, its letter up and to
// the left, its weight down and to the right.
void DrawNode(const TGraph& graph, int i) {
  const TAreaPoint p = NodePosition(graph, i);
  Bar(p.X - NodeHalf, p.Y - NodeHalf, p.X + NodeHalf, p.Y + NodeHalf);
  OutTextXY(p.X - TextWidth("M") - NodeTextGap, p.Y - TextHeight("M") - NodeTextGap,
            std::string(1, NodeLetter(i)));
  if (graph.NodeWeights)
    OutTextXY(p.X + NodeTextGap, p.Y + NodeTextGap, std::to_string((*graph.NodeWeights)[i]));
}

void DrawNodeIn(const TGraph& graph, int i, int colour) {
  SetFillStyle(SolidFill, colour);
  SetColor(colour);
  DrawNode(graph, i);
}

}  // namespace

TAreaPoint EdgeMiddle(const TGraph& graph, int a, int b) {
  const TAreaPoint pa = NodePosition(graph, a), pb = NodePosition(graph, b);
  return {(pa.X + pb.X) / 2, (pa.Y + pb.Y) / 2};
}

// Above the middle from a lower to a higher node of a directed graph, else
// below it.
TAreaPoint EdgeWeightTop(const TGraph& graph, int from, int to) {
  const TAreaPoint middle = EdgeMiddle(graph, from, to);
  if (!graph.Directed) return {middle.X, middle.Y + UndirectedWeightDrop};
  if (from < to) return {middle.X, middle.Y - TextHeight("M") - WeightGap};
  return {middle.X, middle.Y + WeightGap};
}

void DrawGraphNode(const TGraph& graph, int node, int colour) {
  const TTextSettings text = GetTextSettings();
  const TFillSettings fill = GetFillSettings();
  SetTextJustify(LeftText, TopText);
  DrawNodeIn(graph, node, colour);
  SetTextJustify(text.Horiz, text.Vert);
  SetFillStyle(fill.Pattern, fill.Colour);
}

void DrawMarkedEdge(const TGraph& graph, int from, int to, int colour) {
  const TTextSettings text = GetTextSettings();
  SetTextJustify(CenterText, TopText);
  SetColor(colour);
  DrawEdge(graph, from, to, false);
  SetTextJustify(text.Horiz, text.Vert);
}

void DrawEdgeArrow(const TGraph& graph, int from, int to) {
  DrawArrow(EdgeMiddle(graph, from, to), EdgeDirection(graph, from, to));
}

void ViewDrawArea() { SetViewPort(DrawAreaLeft, DrawAreaTop, DrawAreaRight, DrawAreaBottom, true); }

// O(n^2) for the edges, each pair of nodes visited once.
void DrawGraph(const TGraph& graph, int current, int start, const TNodeMatrix* marks) {
  const int n = graph.NodeCount;
  ViewDrawArea();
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
