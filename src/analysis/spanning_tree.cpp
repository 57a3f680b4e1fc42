#include "analysis/spanning_tree.h"

#include <array>
#include <limits>

#include "adjacency.h"
#include "analysis/components.h"

namespace {

// Prim's working state for nodes 1..26 (entry 0 unused).
struct TPrimState {
  std::array<bool, MaxNodes + 1> InTree{};
  std::array<int, MaxNodes + 1> AttachNode{};
  std::array<int, MaxNodes + 1> AttachWeight{};
};

// An edge usable by the tree: present, with a weight below the cap (a weight
// at the cap or above is taken as no edge, like a missing one).
bool ConnectingWeight(const TGraph& graph, int from, int to, int& weight) {
  if (AdjacencyAt(graph, from, to) == 0) return false;
  weight = graph.EdgeWeights->At(from, to);
  return weight < CostInfinity;
}

void StartTree(const TGraph& graph, TPrimState& state) {
  state.InTree[1] = true;
  state.AttachNode[1] = CostInfinity;
  state.AttachWeight[1] = CostInfinity;
  for (int i = 2; i <= graph.NodeCount; ++i) {
    int weight = CostInfinity;
    state.InTree[i] = false;
    state.AttachNode[i] = 1;
    state.AttachWeight[i] = ConnectingWeight(graph, 1, i, weight) ? weight : CostInfinity;
  }
}

// The cheapest joining node, the lowest-numbered among equals; 0 when no node
// outside the tree has a usable edge to it.
int ChooseCheapest(int n, const TPrimState& state) {
  int chosen = 1;
  for (int i = 2; i <= n; ++i) {
    if (state.AttachWeight[i] < state.AttachWeight[chosen]) chosen = i;
  }
  return state.AttachWeight[chosen] < CostInfinity ? chosen : 0;
}

// The newest tree node takes over every attachment it makes no worse.
void AttachThrough(const TGraph& graph, int joined, TPrimState& state) {
  for (int i = 1; i <= graph.NodeCount; ++i) {
    int weight = CostInfinity;
    if (state.InTree[i] || !ConnectingWeight(graph, joined, i, weight)) continue;
    if (weight <= state.AttachWeight[i]) {
      state.AttachNode[i] = joined;
      state.AttachWeight[i] = weight;
    }
  }
}

// Grows the tree from node 1 and returns its total weight, or false when the
// usable edges do not reach every node.
bool GrowTree(TGraph& graph, int32_t& total) {
  const int n = graph.NodeCount;
  TPrimState state;
  StartTree(graph, state);
  total = 0;
  for (int size = 1; size < n; ++size) {
    const int joined = ChooseCheapest(n, state);
    if (joined == 0) return false;
    const int parent = state.AttachNode[joined];
    graph.SpanningTree->At(parent, joined) = 1;
    graph.SpanningTree->At(joined, parent) = 1;
    total += state.AttachWeight[joined];
    state.InTree[joined] = true;
    state.AttachNode[joined] = CostInfinity;
    state.AttachWeight[joined] = CostInfinity;
    AttachThrough(graph, joined, state);
  }
  return true;
}

bool FitsCost(int32_t total) {
  return total >= std::numeric_limits<int16_t>::min() && total <= std::numeric_limits<int16_t>::max();
}

}  // namespace

// Prim's method in its O(n^2) form over fixed 26-entry arrays. A tree that
// cannot be completed, or whose total does not fit 16 bits, is not kept.
void MinSpanningTree(TGraph& graph) {
  const int n = graph.NodeCount;
  if (graph.Directed || !graph.EdgeWeights || n <= 0) return;
  if (graph.ComponentCount == -1) FindComponents(graph);
  if (graph.ComponentCount != 1 || !EnsureBlock(graph.SpanningTree)) return;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) graph.SpanningTree->At(i, j) = 0;
  }
  int32_t total = 0;
  if (!GrowTree(graph, total) || !FitsCost(total)) {
    graph.SpanningTree.reset();
    graph.TreeCost = -1;
    return;
  }
  graph.TreeCost = static_cast<int16_t>(total);
}
