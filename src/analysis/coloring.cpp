#include "analysis/coloring.h"

#include <algorithm>

#include "clique_search.h"
#include "node_rows.h"

namespace {

using TRows = std::array<TNodeSet, MaxNodes + 1>;
using TColours = std::array<int, MaxNodes + 1>;

// No colouring has fewer colours than the largest clique, nor than the
// nodes over the largest independent set (each colour is one).
int LowerBound(const TNodeRows& rows) {
  const int independent = SizeOf(FindLargestClique(ComplementRows(rows.Joined, rows.All), rows.All));
  const int clique = SizeOf(FindLargestClique(rows.Joined, rows.All));
  return std::max(clique, (rows.Count + independent - 1) / independent);
}

// DSATUR branch and bound: colour next the node whose neighbours show the
// most colours (then the one with the most uncoloured neighbours, then the
// lowest), each colour it may take from the lowest, a new colour only while
// it stays under the best colouring found; it stops at the lower bound.
class TColouringSearch {
 public:
  TColouringSearch(const TNodeRows& rows, int lowerBound)
      : Rows(rows), LowerBound(lowerBound), Best(rows.Count + 1) {}

  void Run() {
    TRows shown{};
    Colour(Rows.All, shown, 0);
  }
  int BestCount() const { return Best; }
  const TColours& BestColours() const { return BestColour; }

 private:
  int PickNode(TNodeSet uncoloured, const TRows& shown) const {
    int pick = 0;
    int pickShown = -1;
    int pickDegree = -1;
    for (TNodeSet left = uncoloured; left != 0; left &= left - 1) {
      const int node = LowestNode(left);
      const int seen = SizeOf(shown[node]);
      const int degree = SizeOf(Rows.Joined[node] & uncoloured);
      if (seen > pickShown || (seen == pickShown && degree > pickDegree)) {
        pick = node;
        pickShown = seen;
        pickDegree = degree;
      }
    }
    return pick;
  }

  // `shown[v]`: bit c for each colour c on a neighbour of v. True once the
  // lower bound is met and the search is over.
  bool Colour(TNodeSet uncoloured, const TRows& shown, int used) {
    if (uncoloured == 0) {
      Best = used;
      BestColour = Current;
      return Best <= LowerBound;
    }
    const int node = PickNode(uncoloured, shown);
    for (int colour = 1; colour <= std::min(used + 1, Best - 1); ++colour) {
      if ((shown[node] & (TNodeSet{1} << colour)) != 0) continue;
      TRows next = shown;
      for (TNodeSet left = Rows.Joined[node] & uncoloured; left != 0; left &= left - 1) {
        next[LowestNode(left)] |= TNodeSet{1} << colour;
      }
      Current[node] = colour;
      if (Colour(uncoloured & ~NodeBit(node), next, std::max(used, colour))) return true;
    }
    Current[node] = 0;
    return false;
  }

  const TNodeRows& Rows;
  const int LowerBound;
  int Best;
  TColours Current{};
  TColours BestColour{};
};

}  // namespace

TColoring FindColoring(const TGraph& graph) {
  const TNodeRows rows = ReadNodeRows(graph);
  TColoring result;
  if (rows.Count == 0) return result;
  TColouringSearch search(rows, LowerBound(rows));
  search.Run();
  result.ChromaticNumber = search.BestCount();
  // Colour classes numbered by their lowest node.
  std::array<int, MaxNodes + 2> renumber{};
  int named = 0;
  for (int node = 1; node <= rows.Count; ++node) {
    int& colour = renumber[search.BestColours()[node]];
    if (colour == 0) colour = ++named;
    result.ColorOf[node] = colour;
  }
  return result;
}
