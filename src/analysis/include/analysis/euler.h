// Euler circuits and paths: a walk that uses every edge exactly once.
// The degrees and the pieces are checked, then Hierholzer's walk is taken
// over rows of unused edges: O(n^2 + m).
#pragma once

#include "analysis/node_set.h"

enum class TEulerKind { Circuit, Path, None };

// Why there is no walk: the degrees, or edges in pieces that do not meet
// (nodes without edges do not count), or no edge at all. The degrees are
// looked at before the pieces, so a graph failing both gives its degrees.
enum class TEulerReason { None, NoEdges, OddDegrees, UnbalancedDegrees, SeparatePieces };

// A loop is an edge like any other, walked once as a step from its node to
// itself ("AA" in the walk); it adds 2 to an undirected degree and 1 to
// each of a directed node's degrees, so it never makes a node odd or
// unbalanced, and a node with only a loop has an edge.
// Choices: a circuit begins at the lowest node with an edge; a path begins
// at the lower odd node, or at the node with one more edge out than in;
// each step takes the lowest unused edge (Hierholzer's detours then come
// in where the walk backs up to them).
struct TEuler {
  TEulerKind Kind = TEulerKind::None;
  TEulerReason Reason = TEulerReason::None;  // None unless Kind is None
  TWalk Walk;          // one walk using every edge once; empty when Kind is None
  // The odd nodes (more than two), or every unbalanced node, behind the
  // degrees' reason; empty for the other reasons and when there is a walk.
  TNodeSet Offending = 0;
};

TEuler FindEulerWalk(const TGraph& graph);
