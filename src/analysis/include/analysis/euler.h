// Euler circuits and paths: a walk that uses every edge exactly once.
#pragma once

#include "analysis/node_set.h"

enum class TEulerKind { Circuit, Path, None };

// Why there is no walk: the degrees, or edges in pieces that do not meet
// (nodes without edges do not count), or no edge at all.
enum class TEulerReason { None, NoEdges, OddDegrees, UnbalancedDegrees, SeparatePieces };

struct TEuler {
  TEulerKind Kind = TEulerKind::None;
  TEulerReason Reason = TEulerReason::None;  // None unless Kind is None
  TWalk Walk;          // one walk using every edge once; empty when Kind is None
  TNodeSet Offending;  // the odd nodes, or the unbalanced ones, behind the reason
};

TEuler FindEulerWalk(const TGraph& graph);
