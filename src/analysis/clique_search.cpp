#include "clique_search.h"

#include <bit>

#include "node_rows.h"

namespace {

using TRows = std::array<TNodeSet, MaxNodes + 1>;

class TCliqueSearch {
 public:
  explicit TCliqueSearch(const TRows& joined) : Joined(joined) {}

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
      while (colour < colours && (classes[colour] & Joined[node]) != 0) ++colour;
      if (colour == colours) ++colours;
      classes[colour] |= NodeBit(node);
      bound[node] = colours;
    }
  }

  // Nodes are branched on in letter order, so that the first largest clique
  // reached is the first by letters.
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
      Expand(clique | NodeBit(node), size + 1, candidates & Joined[node] & NodesAbove(node));
    }
  }

  const TRows& Joined;
  TNodeSet Best = 0;
  int BestSize = 0;
};

}  // namespace

TNodeSet FindLargestClique(const TRows& joined, TNodeSet nodes) { return TCliqueSearch(joined).Largest(nodes); }

TRows ComplementRows(const TRows& joined, TNodeSet nodes) {
  TRows apart{};
  for (TNodeSet left = nodes; left != 0; left &= left - 1) {
    const int node = LowestNode(left);
    apart[node] = nodes & ~joined[node] & ~NodeBit(node);
  }
  return apart;
}
