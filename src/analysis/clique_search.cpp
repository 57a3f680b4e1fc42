#include "clique_search.h"

#include "node_rows.h"

namespace {

using TRows = std::array<TNodeSet, MaxNodes + 1>;

struct TCliqueSearch {
  const TRows& Joined;
  TNodeSet Best = 0;
  int BestSize = 0;

  void Grow(TNodeSet clique, int size, TNodeSet candidates) {
    std::array<int, MaxNodes> order{};
    std::array<int, MaxNodes> bound{};
    int count = 0;
    int colour = 0;
    for (TNodeSet uncoloured = candidates; uncoloured != 0;) {
      ++colour;
      for (TNodeSet open = uncoloured; open != 0;) {
        const int node = LowestNode(open);
        open &= ~Joined[node] & ~NodeBit(node);
        uncoloured &= ~NodeBit(node);
        order[count] = node;
        bound[count++] = colour;
      }
    }
    for (int k = count - 1; k >= 0; --k) {
      if (size + bound[k] <= BestSize) return;
      const int node = order[k];
      const TNodeSet next = candidates & Joined[node];
      if (next == 0) {
        if (size + 1 > BestSize) {
          Best = clique | NodeBit(node);
          BestSize = size + 1;
        }
      } else {
        Grow(clique | NodeBit(node), size + 1, next);
      }
      candidates &= ~NodeBit(node);
    }
  }
};

}  // namespace

TNodeSet FindLargestClique(const TRows& joined, TNodeSet nodes) {
  TCliqueSearch search{joined};
  search.Grow(0, 0, nodes);
  return search.Best;
}

TRows ComplementRows(const TRows& joined, TNodeSet nodes) {
  TRows apart{};
  for (TNodeSet left = nodes; left != 0; left &= left - 1) {
    const int node = LowestNode(left);
    apart[node] = nodes & ~joined[node] & ~NodeBit(node);
  }
  return apart;
}
