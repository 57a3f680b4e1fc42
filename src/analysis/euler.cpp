#include "analysis/euler.h"

#include <array>

#include "node_rows.h"

namespace {

using TRows = std::array<TNodeSet, MaxNodes + 1>;

// Where the walk must begin, or the degrees' reason against any walk. A
// loop adds as much to a node's in-degree as to its out-degree, and 2 to
// an undirected degree, so it never unbalances a node.
TEulerReason CheckDegrees(const TNodeRows& rows, int& start, TNodeSet& offending) {
  TNodeSet odd = 0;
  TNodeSet heavyOut = 0;
  TNodeSet heavyIn = 0;
  TNodeSet unbalanced = 0;
  for (int node = 1; node <= rows.Count; ++node) {
    const int out = SizeOf(rows.Out[node]);
    const int in = SizeOf(rows.In[node]);
    if (out % 2 != 0) odd |= NodeBit(node);
    if (out != in) unbalanced |= NodeBit(node);
    if (out == in + 1) heavyOut |= NodeBit(node);
    if (in == out + 1) heavyIn |= NodeBit(node);
  }
  if (!rows.Directed) {
    if (SizeOf(odd) > 2) {
      offending = odd;
      return TEulerReason::OddDegrees;
    }
    if (odd != 0) start = LowestNode(odd);
    return TEulerReason::None;
  }
  if (unbalanced == 0) return TEulerReason::None;
  if (SizeOf(heavyOut) == 1 && SizeOf(heavyIn) == 1 && unbalanced == (heavyOut | heavyIn)) {
    start = LowestNode(heavyOut);
    return TEulerReason::None;
  }
  offending = unbalanced;
  return TEulerReason::UnbalancedDegrees;
}

// Hierholzer's walk: follow unused edges, the lowest first, until stuck,
// then back up and splice in the detours; the nodes in the order they are
// left behind, reversed, are the walk. O(m) steps.
TWalk HierholzerWalk(const TNodeRows& rows, int start) {
  TRows unused = EdgesWithLoops(rows);
  TWalk stack{start};
  TWalk walk;
  while (!stack.empty()) {
    const int at = stack.back();
    if (unused[at] == 0) {
      walk.push_back(at);
      stack.pop_back();
      continue;
    }
    const int next = LowestNode(unused[at]);
    unused[at] &= ~NodeBit(next);
    if (!rows.Directed) unused[next] &= ~NodeBit(at);
    stack.push_back(next);
  }
  return TWalk(walk.rbegin(), walk.rend());
}

}  // namespace

// The degrees, one piece of the graph underneath, then the walk: O(n^2 + m).
TEuler FindEulerWalk(const TGraph& graph) {
  const TNodeRows rows = ReadNodeRows(graph);
  TNodeSet touched = rows.Loops;
  for (int node = 1; node <= rows.Count; ++node) touched |= rows.Joined[node];
  TEuler result;
  if (touched == 0) {
    result.Reason = TEulerReason::NoEdges;
    return result;
  }
  int start = LowestNode(touched);
  result.Reason = CheckDegrees(rows, start, result.Offending);
  if (result.Reason != TEulerReason::None) return result;
  if ((touched & ~LevelsFrom(rows.Joined, start).Reached) != 0) {
    result.Reason = TEulerReason::SeparatePieces;
    return result;
  }
  result.Walk = HierholzerWalk(rows, start);
  result.Kind = result.Walk.front() == result.Walk.back() ? TEulerKind::Circuit : TEulerKind::Path;
  return result;
}
