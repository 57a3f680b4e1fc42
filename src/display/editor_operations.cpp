#include "display/editor_operations.h"

#include <utility>

#include "display/drawing_area.h"
#include "display/graph_drawing.h"

namespace {

constexpr int LeftColumnX = 60;
constexpr int RightColumnX = 400;
constexpr int ColumnTop = 40;
constexpr int ColumnSpan = 391;  // from the first node of a column to about its last

// Entries 1..n of node i's row and column in a matrix become 0.
void ClearRowAndColumn(TNodeMatrix& matrix, int node, int n) {
  for (int j = 1; j <= n; ++j) {
    matrix.At(node, j) = 0;
    matrix.At(j, node) = 0;
  }
}

// After node `node` went (n is the new count): the rows below it move up,
// then the columns right of it move left.
void CloseUpMatrix(TNodeMatrix& matrix, int node, int n) {
  for (int i = node; i <= n; ++i)
    for (int j = 1; j <= n + 1; ++j) matrix.At(i, j) = matrix.At(i + 1, j);
  for (int i = node; i <= n; ++i)
    for (int j = 1; j <= n; ++j) matrix.At(j, i) = matrix.At(j, i + 1);
}

void CloseUpArray(TNodeArray& array, int node, int n) {
  for (int i = node; i <= n; ++i) array[i] = array[i + 1];
}

// `graph` is what `known` becomes when edited without a change: prepared
// and finished.
bool SameAsUnedited(const TGraph& graph, const TGraphInput& known) {
  TGraph edited;
  if (!SetInput(edited, known) || !PrepareEditing(edited)) return false;
  FinishEditing(edited);
  return SameInput(graph, edited);
}

// The y of the index-th of `count` nodes in a column (index from 0).
int ColumnY(int index, int count) {
  if (count == 1) return AreaCentre.Y;  // a column of one node holds it in the middle
  return ColumnSpan / (count - 1) * index + ColumnTop;
}

}  // namespace

bool InsertNode(TGraph& graph, TAreaPoint at) {
  if (graph.NodeCount >= MaxNodes) return false;
  const int n = ++graph.NodeCount;
  ClearRowAndColumn(*graph.Adjacency, n, n);
  if (graph.NodeWeights) (*graph.NodeWeights)[n] = 0;
  if (graph.EdgeWeights) ClearRowAndColumn(*graph.EdgeWeights, n, n);
  SetNodePosition(graph, n, at);
  return true;
}

void DeleteNode(TGraph& graph, int node) {
  const int n = --graph.NodeCount;
  if (graph.Adjacency) CloseUpMatrix(*graph.Adjacency, node, n);
  CloseUpArray(*graph.NodeX, node, n);
  CloseUpArray(*graph.NodeY, node, n);
  if (graph.NodeWeights) CloseUpArray(*graph.NodeWeights, node, n);
  if (graph.EdgeWeights) CloseUpMatrix(*graph.EdgeWeights, node, n);
}

void ToggleEdge(TGraph& graph, int a, int b) {
  TNodeMatrix& adjacency = *graph.Adjacency;
  const int16_t set = adjacency.At(a, b) == 0 && adjacency.At(b, a) == 0 ? 1 : 0;
  adjacency.At(a, b) = set;
  adjacency.At(b, a) = set;
}

void ToggleArc(TGraph& graph, int from, int to) {
  int16_t& arc = graph.Adjacency->At(from, to);
  arc = arc == 0 ? 1 : 0;
}

// The three states as one number: 1 only from to to, 2 only back, 3 both;
// each step takes the next, after 3 the first.
void CycleDirection(TGraph& graph, int from, int to) {
  TNodeMatrix& adjacency = *graph.Adjacency;
  int state = 2 * adjacency.At(to, from) + adjacency.At(from, to);
  if (state == 0) return;
  state = state % 3 + 1;
  adjacency.At(from, to) = static_cast<int16_t>(state % 2);
  adjacency.At(to, from) = static_cast<int16_t>(state / 2);
}

void RemoveEdges(TGraph& graph) {
  const int n = graph.NodeCount;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) graph.Adjacency->At(i, j) = 0;
}

void CompleteGraph(TGraph& graph) {
  const int n = graph.NodeCount;
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j) {
      graph.Adjacency->At(i, j) = 1;
      graph.Adjacency->At(j, i) = 1;
    }
}

void PlaceOnSides(TGraph& graph, int split) {
  const int n = graph.NodeCount;
  const int left = split - 1, right = n - split + 1;
  for (int i = 1; i < split; ++i) SetNodePosition(graph, i, {LeftColumnX, ColumnY(i - 1, left)});
  for (int i = split; i <= n; ++i)
    SetNodePosition(graph, i, {RightColumnX, ColumnY(i - split, right)});
  RemoveEdges(graph);
  for (int i = 1; i < split; ++i)
    for (int j = split; j <= n; ++j) {
      graph.Adjacency->At(i, j) = 1;
      if (!graph.Directed) graph.Adjacency->At(j, i) = 1;
    }
}

void ToggleDirected(TGraph& graph) {
  graph.Directed = graph.Directed ? 0 : 1;
  if (graph.Directed) return;
  TNodeMatrix& adjacency = *graph.Adjacency;
  const int n = graph.NodeCount;
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j) {
      // The direction that is set lends the other its weight.
      int from = i, to = j;
      if (adjacency.At(i, j) == 0) {
        if (adjacency.At(j, i) == 0) continue;
        std::swap(from, to);
      }
      adjacency.At(to, from) = 1;
      if (graph.EdgeWeights) graph.EdgeWeights->At(to, from) = graph.EdgeWeights->At(from, to);
    }
}

void FinishEditing(TGraph& graph) {
  const int n = graph.NodeCount;
  if (graph.EdgeWeights)
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        if (graph.Adjacency->At(i, j) == 0) graph.EdgeWeights->At(i, j) = 0;
  if (n == 0) {
    graph.NodeWeights.reset();
    graph.EdgeWeights.reset();
  }
}

bool PrepareEditing(TGraph& graph) { return EnsureBlock(graph.Adjacency) && EnsurePositions(graph); }

void LeaveEditing(TGraph& graph, const TGraphInput* entered, const TGraphInput* saved) {
  FinishEditing(graph);
  for (const TGraphInput* known : {entered, saved})
    if (known && SameAsUnedited(graph, *known) && SetInput(graph, *known)) return;
}
