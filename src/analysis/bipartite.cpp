#include "analysis/bipartite.h"

#include "node_rows.h"

namespace {

using TLevels = std::array<int, MaxNodes + 1>;

// From `node` up the parents to the source, `node` first.
TWalk UpToSource(const TNodeRows& rows, const TLevels& level, int node) {
  TWalk walk{node};
  while (level[node] > 0) {
    TNodeSet up = 0;
    for (TNodeSet left = rows.Joined[node]; left != 0; left &= left - 1) {
      if (level[LowestNode(left)] == level[node] - 1) up |= NodeBit(LowestNode(left));
    }
    node = LowestNode(up);
    walk.push_back(node);
  }
  return walk;
}

// The shortest odd cycle: from each source, an edge inside a level d closes
// a walk of 2d + 1 through the source that holds an odd cycle no longer;
// a source on a shortest odd cycle finds its length, so the least over all
// sources is a true cycle through that source. O(n^3).
TWalk ShortestOddCycle(const TNodeRows& rows) {
  TWalk best;
  for (int source = 1; source <= rows.Count; ++source) {
    const TNodeLevels levels = LevelsFrom(rows.Joined, source);
    const TLevels& level = levels.Level;
    for (TNodeSet left = levels.Reached; left != 0; left &= left - 1) {
      const int u = LowestNode(left);
      for (TNodeSet across = rows.Joined[u] & NodesAbove(u); across != 0; across &= across - 1) {
        const int w = LowestNode(across);
        const size_t length = 2 * static_cast<size_t>(level[u]) + 1;
        if (level[w] != level[u] || (!best.empty() && length + 1 >= best.size())) continue;
        const TWalk down = UpToSource(rows, level, u);
        best.assign(down.rbegin(), down.rend());
        const TWalk up = UpToSource(rows, level, w);
        best.insert(best.end(), up.begin(), up.end());
      }
    }
  }
  return best;
}

}  // namespace

TBipartite FindBipartition(const TGraph& graph) {
  const TNodeRows rows = ReadNodeRows(graph);
  TBipartite result;
  if (rows.Loops != 0) {
    result.Bipartite = false;
    result.OddCycle = {LowestNode(rows.Loops), LowestNode(rows.Loops)};
    return result;
  }
  for (TNodeSet unplaced = rows.All; unplaced != 0;) {
    const TNodeLevels levels = LevelsFrom(rows.Joined, LowestNode(unplaced));
    for (TNodeSet left = levels.Reached; left != 0; left &= left - 1) {
      result.Sides[levels.Level[LowestNode(left)] % 2] |= NodeBit(LowestNode(left));
    }
    unplaced &= ~levels.Reached;
  }
  for (int node = 1; node <= rows.Count; ++node) {
    const int side = HasNode(result.Sides[0], node) ? 0 : 1;
    if ((rows.Joined[node] & result.Sides[side]) != 0) result.Bipartite = false;
  }
  if (!result.Bipartite) {
    result.Sides = {};
    result.OddCycle = ShortestOddCycle(rows);
  }
  return result;
}
