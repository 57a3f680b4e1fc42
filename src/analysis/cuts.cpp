#include "analysis/cuts.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "node_rows.h"

namespace {

// Row i holds the nodes joined to i either way; a loop is not its own neighbour.
using TNeighbourSets = std::array<TNodeSet, MaxNodes + 1>;

class TBlockSearch {
 public:
  explicit TBlockSearch(const TNeighbourSets& neighbours) : Neighbours(neighbours) {}

  // Finds the blocks of the component of `root`, when not yet searched.
  void SearchFrom(int root) {
    if (Discovered[root] == 0) Visit(root, 0);
  }

  std::vector<TNodeSet> Blocks;

 private:
  // At most n levels deep.
  void Visit(int node, int parent) {
    Discovered[node] = Low[node] = ++Time;
    for (TNodeSet rest = Neighbours[node]; rest != 0; rest &= rest - 1) {
      const int next = LowestNode(rest);
      if (next == parent) continue;
      if (Discovered[next] == 0) {
        Edges.push_back({node, next});
        Visit(next, node);
        Low[node] = std::min(Low[node], Low[next]);
        if (Low[next] >= Discovered[node]) CloseBlock({node, next});
      } else if (Discovered[next] < Discovered[node]) {
        Edges.push_back({node, next});
        Low[node] = std::min(Low[node], Discovered[next]);
      }
    }
  }

  // Takes the edges down to `last` off the stack as one block.
  void CloseBlock(TNodePair last) {
    TNodeSet block = 0;
    TNodePair edge;
    do {
      edge = Edges.back();
      Edges.pop_back();
      block |= NodeBit(edge.From) | NodeBit(edge.To);
    } while (edge != last);
    Blocks.push_back(block);
  }

  const TNeighbourSets& Neighbours;
  std::array<int, MaxNodes + 1> Discovered{};
  std::array<int, MaxNodes + 1> Low{};
  int Time = 0;
  std::vector<TNodePair> Edges;
};

// Letter order of sets: by their lowest node, then their next, a set before
// the longer ones it begins.
bool LetterOrderBefore(TNodeSet a, TNodeSet b) {
  while (a != 0 && b != 0) {
    const int lowA = LowestNode(a);
    const int lowB = LowestNode(b);
    if (lowA != lowB) return lowA < lowB;
    a &= a - 1;
    b &= b - 1;
  }
  return a == 0 && b != 0;
}

}  // namespace

TCuts FindCuts(const TGraph& graph) {
  const TNodeRows rows = ReadNodeRows(graph);
  TBlockSearch search(rows.Joined);
  for (int node = 1; node <= rows.Count; ++node) search.SearchFrom(node);

  TCuts cuts;
  cuts.Blocks = std::move(search.Blocks);
  std::sort(cuts.Blocks.begin(), cuts.Blocks.end(), LetterOrderBefore);
  // Blocks of two nodes come in the order of their ends, as bridges do.
  TNodeSet seen = 0;
  for (TNodeSet block : cuts.Blocks) {
    cuts.ArticulationPoints |= seen & block;
    seen |= block;
    if (std::popcount(block) == 2) {
      cuts.Bridges.push_back({LowestNode(block), LowestNode(block & (block - 1))});
    }
  }
  return cuts;
}
