#include "analysis/clique.h"

#include <bit>

#include "underlying.h"

namespace {

// The nodes above `node`.
constexpr TNodeSet Above(int node) { return node >= MaxNodes ? 0 : ~TNodeSet{0} << node; }

class TCliqueSearch {
 public:
  explicit TCliqueSearch(const TNeighbourSets& neighbours) : Neighbours(neighbours) {}

  TNodeSet Largest(TNodeSet nodes) {
    Expand(0, 0, nodes);
    return Best;
  }

 private:
  // bound[v]: the colours a greedy colouring gives the candidates from v on,
  // coloured from the highest node down; a clique among them has no more
  // nodes than that.
  void ColourBounds(TNodeSet candidates, std::array<int, MaxNodes + 1>& bound) const {
    std::array<TNodeSet, MaxNodes> classes{};
    int colours = 0;
    for (TNodeSet rest = candidates; rest != 0;) {
      const int node = static_cast<int>(std::bit_width(rest));
      rest &= ~NodeBit(node);
      int colour = 0;
      while (colour < colours && (classes[colour] & Neighbours[node]) != 0) ++colour;
      if (colour == colours) ++colours;
      classes[colour] |= NodeBit(node);
      bound[node] = colours;
    }
  }

  void Expand(TNodeSet clique, int size, TNodeSet candidates) {
    if (candidates == 0) {
      if (size > BestSize) {
        Best = clique;
        BestSize = size;
      }
      return;
    }
    std::array<int, MaxNodes + 1> bound{};
    ColourBounds(candidates, bound);
    for (TNodeSet rest = candidates; rest != 0; rest &= rest - 1) {
      const int node = LowestNode(rest);
      if (size + bound[node] <= BestSize) return;
      Expand(clique | NodeBit(node), size + 1, candidates & Neighbours[node] & Above(node));
    }
  }

  const TNeighbourSets& Neighbours;
  TNodeSet Best = 0;
  int BestSize = 0;
};

}  // namespace

TCliques FindCliques(const TGraph& graph) {
  const int n = ClampedNodeCount(graph);
  const TNodeSet all = AllNodes(n);
  const TNeighbourSets neighbours = UnderlyingNeighbours(graph);
  TNeighbourSets strangers{};
  for (int node = 1; node <= n; ++node) strangers[node] = all & ~neighbours[node] & ~NodeBit(node);
  TCliques cliques;
  cliques.Clique = TCliqueSearch(neighbours).Largest(all);
  cliques.IndependentSet = TCliqueSearch(strangers).Largest(all);
  cliques.VertexCover = all & ~cliques.IndependentSet;
  return cliques;
}
