#include <cmath>
#include <numbers>

#include "display/graph_drawing.h"

namespace {

// Nearest integer, halves away from zero.
int RoundAway(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

bool PlaceOnCircle(TGraph& graph) {
  if (!EnsureBlock(graph.NodeX) || !EnsureBlock(graph.NodeY)) return false;
  const int n = graph.NodeCount;
  for (int i = 1; i <= n; ++i) {
    const double angle = 2.0 * i * std::numbers::pi / n;
    SetNodePosition(graph, i, {RoundAway(DefaultCircleRadius * std::cos(angle)) + AreaCentre.X,
                               RoundAway(DefaultCircleRadius * std::sin(angle)) + AreaCentre.Y});
  }
  return true;
}

bool EnsurePositions(TGraph& graph) {
  // One missing block is enough to overwrite the other one too.
  return (graph.NodeX && graph.NodeY) || PlaceOnCircle(graph);
}
