#include "graph/graph_input.h"

#include <new>

namespace {

// Entries of nodes 1..n: what a file stores of a block.
bool SameEntries(const TNodeArray& a, const TNodeArray& b, int n) {
  for (int i = 1; i <= n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

bool SameEntries(const TNodeMatrix& a, const TNodeMatrix& b, int n) {
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (a.At(i, j) != b.At(i, j)) return false;
  return true;
}

// Both absent, or both present with the same entries of nodes 1..n.
template <class T>
bool SameBlock(const T* a, const T* b, int n) {
  if (!a || !b) return a == b;
  return a == b || SameEntries(*a, *b, n);
}

// The comparison for records and values alike: both hold their blocks
// behind pointers.
template <class TA, class TB>
bool SameParts(const TA& a, const TB& b) {
  const int n = a.NodeCount;
  return a.NodeCount == b.NodeCount && a.Directed == b.Directed &&
         SameBlock(a.Adjacency.get(), b.Adjacency.get(), n) &&
         SameBlock(a.NodeWeights.get(), b.NodeWeights.get(), n) &&
         SameBlock(a.EdgeWeights.get(), b.EdgeWeights.get(), n) &&
         SameBlock(a.NodeX.get(), b.NodeX.get(), n) && SameBlock(a.NodeY.get(), b.NodeY.get(), n);
}

// The record's block as a shared one: absent stays absent, and a block
// that holds what `like` holds, every entry beyond the nodes too, is
// `like` itself.
template <class T>
std::shared_ptr<const T> Share(const TBlock<T>& block, const std::shared_ptr<const T>& like) {
  if (!block) return nullptr;
  if (like && like->Entries == block->Entries) return like;
  return std::make_shared<const T>(*block);
}

// A record's copy of a shared block; false when memory ran out.
template <class T>
bool CopyOut(const std::shared_ptr<const T>& source, TBlock<T>& copy) {
  if (!source) return true;
  copy.reset(new (std::nothrow) T(*source));
  return copy != nullptr;
}

}  // namespace

bool TGraphInput::operator==(const TGraphInput& other) const { return SameParts(*this, other); }

bool SameInput(const TGraph& graph, const TGraphInput& input) { return SameParts(graph, input); }

bool SameInput(const TGraph& graph, const TGraph& other) { return SameParts(graph, other); }

TGraphInput InputOf(const TGraph& graph, const TGraphInput& like) {
  TGraphInput input;
  input.NodeCount = graph.NodeCount;
  input.Directed = graph.Directed;
  input.Adjacency = Share(graph.Adjacency, like.Adjacency);
  input.NodeWeights = Share(graph.NodeWeights, like.NodeWeights);
  input.EdgeWeights = Share(graph.EdgeWeights, like.EdgeWeights);
  input.NodeX = Share(graph.NodeX, like.NodeX);
  input.NodeY = Share(graph.NodeY, like.NodeY);
  return input;
}

// The copies are all made before the record takes any of them, so that
// running out of memory halfway leaves it as it was.
bool SetInput(TGraph& graph, const TGraphInput& input) {
  TBlock<TNodeMatrix> adjacency, edgeWeights;
  TBlock<TNodeArray> nodeWeights, nodeX, nodeY;
  if (!CopyOut(input.Adjacency, adjacency) || !CopyOut(input.NodeWeights, nodeWeights) ||
      !CopyOut(input.EdgeWeights, edgeWeights) || !CopyOut(input.NodeX, nodeX) || !CopyOut(input.NodeY, nodeY))
    return false;
  graph.NodeCount = input.NodeCount;
  graph.Directed = input.Directed;
  graph.Adjacency = std::move(adjacency);
  graph.NodeWeights = std::move(nodeWeights);
  graph.EdgeWeights = std::move(edgeWeights);
  graph.NodeX = std::move(nodeX);
  graph.NodeY = std::move(nodeY);
  return true;
}
