#include "node_rows.h"
#include "path_bounds.h"

bool Spreads(TNodeSet independent, int at, TNodeSet unvisited, TNodeSet last) {
  const TNodeSet open = unvisited | NodeBit(at);
  const TNodeSet apart = independent & open;
  const int count = SizeOf(open);
  const bool first = HasNode(apart, at);
  const int most = first ? (count + 1) / 2 : count / 2;
  if (SizeOf(apart) != most) return SizeOf(apart) < most;
  // Every other node from `at` (or from the one after it) ends on one of them.
  return (count % 2 == 1) != first || (last & apart) != 0;
}

bool Alternates(const TPathRows& joined, int at, TNodeSet unvisited, TNodeSet last) {
  const TNodeSet open = unvisited | NodeBit(at);
  std::array<TNodeSet, 2> sides{NodeBit(at), 0};
  TNodeSet reached = NodeBit(at);
  TNodeSet layer = reached;
  for (int d = 1; layer != 0; ++d) {
    TNodeSet next = 0;
    for (TNodeSet left = layer; left != 0; left &= left - 1) next |= joined[LowestNode(left)];
    layer = next & open & ~reached;
    reached |= layer;
    sides[d % 2] |= layer;
  }
  if (reached != open) return true;
  for (TNodeSet left = open; left != 0; left &= left - 1) {
    const int node = LowestNode(left);
    if ((joined[node] & sides[HasNode(sides[0], node) ? 0 : 1]) != 0) return true;
  }
  const int own = SizeOf(sides[0]);
  const int other = SizeOf(sides[1]);
  if (own == other) return (last & sides[1]) != 0;
  return own == other + 1 && (last & sides[0]) != 0;
}
