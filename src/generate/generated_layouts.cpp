#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "display/drawing_area.h"
#include "display/graph_drawing.h"
#include "generate/graph_generator.h"
#include "graph/graph_families.h"

namespace {

// The nodes stay as far from the area's edges as the default circle does.
constexpr int Margin = 25;
constexpr int Width = LastNodeX - 2 * Margin;
constexpr int Height = LastNodeY - 2 * Margin;
constexpr double RimRadius = 210.5;
constexpr double InnerRadius = 100.0;
// The most a row or a column of nodes is spread, so that a small grid stays compact.
constexpr int LongestStep = 120;
// The nodes of a path on one row of its snake.
constexpr int SnakeRow = 6;

// Point `index` of `count` around the area's centre, the first at the top
// and the others clockwise after it.
TAreaPoint OnCircle(int index, int count, double radius) {
  const double angle = 2.0 * std::numbers::pi * index / count - std::numbers::pi / 2.0;
  return {static_cast<int>(std::lround(radius * std::cos(angle))) + AreaCentre.X,
          static_cast<int>(std::lround(radius * std::sin(angle))) + AreaCentre.Y};
}

// Offset `index` of `count` points spread evenly by `step` around 0.
int Spread(int index, int count, int step) { return index * step - (count - 1) * step / 2; }

// The step that fits `count` points into `length`, at most LongestStep
// (which a lone point does not use).
int StepFor(int count, int length) {
  return count > 1 ? std::min(LongestStep, length / (count - 1)) : LongestStep;
}

// Row by row, nodes first..first + rows * columns - 1, square cells,
// centred; a snake turns every other row back.
void PlaceGrid(TGraph& graph, int rows, int columns, bool snake) {
  const int step = std::min(StepFor(rows, Height), StepFor(columns, Width));
  for (int node = 1; node <= graph.NodeCount; ++node) {
    const int row = (node - 1) / columns;
    int column = (node - 1) % columns;
    if (snake && row % 2 == 1) column = columns - 1 - column;
    SetNodePosition(graph, node, {AreaCentre.X + Spread(column, columns, step),
                                  AreaCentre.Y + Spread(row, rows, step)});
  }
}

// Node 1 in the middle, the others around it.
void PlaceHubAndRim(TGraph& graph) {
  SetNodePosition(graph, 1, AreaCentre);
  const int rim = graph.NodeCount - 1;
  for (int node = 2; node <= graph.NodeCount; ++node) {
    SetNodePosition(graph, node, OnCircle(node - 2, rim, RimRadius));
  }
}

// Nodes 1..a in the left column, the others in the right.
void PlaceTwoColumns(TGraph& graph, int a) {
  const int b = graph.NodeCount - a;
  const int step = std::min(StepFor(a, Height), StepFor(b, Height));
  for (int node = 1; node <= graph.NodeCount; ++node) {
    const bool left = node <= a;
    const int index = left ? node - 1 : node - 1 - a;
    SetNodePosition(graph, node, {AreaCentre.X + (left ? -Width / 4 : Width / 4),
                                  AreaCentre.Y + Spread(index, left ? a : b, step)});
  }
}

// The outer cycle 1..5 as a pentagon, node i + 5 inside node i.
void PlacePetersen(TGraph& graph) {
  for (int i = 1; i <= 5; ++i) {
    SetNodePosition(graph, i, OnCircle(i - 1, 5, RimRadius));
    SetNodePosition(graph, i + 5, OnCircle(i - 1, 5, InnerRadius));
  }
}

// Breadth-first levels from node 1 downwards, each level a row in the
// order its nodes were reached, so that children sit under their parents'
// order; an edge counts either way.
void PlaceByLevels(TGraph& graph) {
  const int n = graph.NodeCount;
  std::vector<int> level(static_cast<size_t>(n + 1), -1);
  std::vector<std::vector<int>> rows{{1}};
  level[1] = 0;
  for (size_t depth = 0; depth < rows.size(); ++depth) {
    std::vector<int> next;
    for (int parent : rows[depth]) {
      for (int child = 1; child <= n; ++child) {
        const bool joined = HasGraphEdge(graph, parent, child) || HasGraphEdge(graph, child, parent);
        if (!joined || level[static_cast<size_t>(child)] >= 0) continue;
        level[static_cast<size_t>(child)] = static_cast<int>(depth) + 1;
        next.push_back(child);
      }
    }
    if (!next.empty()) rows.push_back(next);
  }
  const int levels = static_cast<int>(rows.size());
  const int down = StepFor(levels, Height);
  for (int depth = 0; depth < levels; ++depth) {
    const std::vector<int>& row = rows[static_cast<size_t>(depth)];
    const int count = static_cast<int>(row.size());
    const int across = count > 1 ? std::min(Width / (count - 1), 2 * LongestStep) : 0;
    for (int index = 0; index < count; ++index) {
      SetNodePosition(graph, row[static_cast<size_t>(index)],
                      {AreaCentre.X + Spread(index, count, across),
                       AreaCentre.Y + Spread(depth, levels, down)});
    }
  }
}

}  // namespace

bool LayOutGeneratedGraph(TGraph& graph, TGraphFamily family, int first, int second) {
  if (!EnsureBlock(graph.NodeX) || !EnsureBlock(graph.NodeY)) return false;
  switch (family) {
    case TGraphFamily::Complete:
    case TGraphFamily::Cycle:
    case TGraphFamily::Random:
      return PlaceOnCircle(graph);
    case TGraphFamily::Path:
      PlaceGrid(graph, (graph.NodeCount + SnakeRow - 1) / SnakeRow, std::min<int>(graph.NodeCount, SnakeRow), true);
      return true;
    case TGraphFamily::Star:
    case TGraphFamily::Wheel:
      PlaceHubAndRim(graph);
      return true;
    case TGraphFamily::Bipartite:
      PlaceTwoColumns(graph, first);
      return true;
    case TGraphFamily::Grid:
      PlaceGrid(graph, first, second, false);
      return true;
    case TGraphFamily::Petersen:
      PlacePetersen(graph);
      return true;
    case TGraphFamily::Tree:
      PlaceByLevels(graph);
      return true;
  }
  return true;
}
