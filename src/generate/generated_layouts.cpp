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
constexpr double RimRadius = DefaultCircleRadius;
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
    SetNodePosition(
        graph, node,
        {AreaCentre.X + Spread(column, columns, step), AreaCentre.Y + Spread(row, rows, step)});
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
    SetNodePosition(graph, node,
                    {AreaCentre.X + (left ? -Width / 4 : Width / 4),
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

// A tree by levels from node 1 downwards, drawn without crossings: the
// leaves take the columns in the order a depth-first walk meets them, and
// a parent stands midway over its first and last child. Children are the
// neighbours one level further down by breadth-first search; an edge
// counts either way.
class TLevelLayout {
 public:
  explicit TLevelLayout(TGraph& tree)
      : Tree(tree),
        Children(static_cast<size_t>(tree.NodeCount + 1)),
        Level(static_cast<size_t>(tree.NodeCount + 1), -1),
        Column(static_cast<size_t>(tree.NodeCount + 1), 0.0) {}

  void Place() {
    FindChildren();
    int leaves = 0;
    Columns(1, leaves);
    const int across = StepFor(leaves, Width);
    const int down = StepFor(Levels, Height);
    for (int node = 1; node <= Tree.NodeCount; ++node) {
      const double x = (Column[static_cast<size_t>(node)] - (leaves - 1) / 2.0) * across;
      SetNodePosition(Tree, node,
                      {AreaCentre.X + static_cast<int>(std::lround(x)),
                       AreaCentre.Y + Spread(Level[static_cast<size_t>(node)], Levels, down)});
    }
  }

 private:
  void FindChildren() {
    std::vector<int> queue{1};
    Level[1] = 0;
    for (size_t next = 0; next < queue.size(); ++next) {
      const int parent = queue[next];
      for (int child = 1; child <= Tree.NodeCount; ++child) {
        const bool joined = HasGraphEdge(Tree, parent, child) || HasGraphEdge(Tree, child, parent);
        if (!joined || Level[static_cast<size_t>(child)] >= 0) continue;
        Level[static_cast<size_t>(child)] = Level[static_cast<size_t>(parent)] + 1;
        Levels = std::max(Levels, Level[static_cast<size_t>(child)] + 1);
        Children[static_cast<size_t>(parent)].push_back(child);
        queue.push_back(child);
      }
    }
  }

  // The node's column; `leaves` counts the leaves placed so far.
  double Columns(int node, int& leaves) {
    const std::vector<int>& children = Children[static_cast<size_t>(node)];
    double& column = Column[static_cast<size_t>(node)];
    if (children.empty()) {
      column = leaves++;
    } else {
      double first = 0.0;
      double last = 0.0;
      for (size_t k = 0; k < children.size(); ++k) {
        last = Columns(children[k], leaves);
        if (k == 0) first = last;
      }
      column = (first + last) / 2.0;
    }
    return column;
  }

  TGraph& Tree;
  std::vector<std::vector<int>> Children;
  std::vector<int> Level;
  std::vector<double> Column;
  int Levels = 1;
};

void PlaceByLevels(TGraph& graph) { TLevelLayout(graph).Place(); }

}  // namespace

bool LayOutGeneratedGraph(TGraph& graph, TGraphFamily family, int first, int second) {
  if (!EnsureBlock(graph.NodeX) || !EnsureBlock(graph.NodeY)) return false;
  switch (family) {
    case TGraphFamily::Complete:
    case TGraphFamily::Cycle:
    case TGraphFamily::Random:
      return PlaceOnCircle(graph);
    case TGraphFamily::Path:
      PlaceGrid(graph, (graph.NodeCount + SnakeRow - 1) / SnakeRow,
                std::min<int>(graph.NodeCount, SnakeRow), true);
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
