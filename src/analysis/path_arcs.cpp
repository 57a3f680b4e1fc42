#include "node_rows.h"
#include "path_bounds.h"

namespace {

// Everything `rows` reach from `from` inside `nodes`, `from` included.
TNodeSet ReachWithin(const TPathRows& rows, TNodeSet from, TNodeSet nodes) {
  TNodeSet reached = from;
  TNodeSet layer = from;
  while (layer != 0) {
    TNodeSet next = 0;
    for (TNodeSet left = layer; left != 0; left &= left - 1) next |= rows[LowestNode(left)];
    layer = next & nodes & ~reached;
    reached |= layer;
  }
  return reached;
}

// Kuhn's augmenting paths: whether each tail gets a head of its own among
// `heads[tail]`, every head taken at most once. O(n m).
class TMatching {
 public:
  explicit TMatching(const TPathRows& heads) : Heads(heads) {}

  bool Perfect(TNodeSet tails) {
    for (TNodeSet left = tails; left != 0; left &= left - 1) {
      Tried = 0;
      if (!Augment(LowestNode(left))) return false;
    }
    return true;
  }

 private:
  bool Augment(int tail) {
    const TNodeSet free = Heads[tail] & ~Taken;
    if (free != 0) {
      Take(LowestNode(free), tail);
      return true;
    }
    for (TNodeSet left = Heads[tail] & ~Tried; left != 0; left = Heads[tail] & ~Tried) {
      const int head = LowestNode(left);
      Tried |= NodeBit(head);
      if (Augment(TailOf[head])) {
        Take(head, tail);
        return true;
      }
    }
    return false;
  }

  void Take(int head, int tail) {
    Taken |= NodeBit(head);
    TailOf[head] = tail;
  }

  const TPathRows& Heads;
  std::array<int, MaxNodes + 2> TailOf{};
  TNodeSet Taken = 0;
  TNodeSet Tried = 0;
};

// Takes the arc from `tail` to `head`: true when that dropped others.
bool TakeArc(TPathRows& out, TPathRows& in, int tail, int head) {
  if (out[tail] == NodeBit(head) && in[head] == NodeBit(tail)) return false;
  for (TNodeSet drop = out[tail] & ~NodeBit(head); drop != 0; drop &= drop - 1) {
    in[LowestNode(drop)] &= ~NodeBit(tail);
  }
  for (TNodeSet drop = in[head] & ~NodeBit(tail); drop != 0; drop &= drop - 1) {
    out[LowestNode(drop)] &= ~NodeBit(head);
  }
  out[tail] = NodeBit(head);
  in[head] = NodeBit(tail);
  return true;
}

// The arcs taken (each a node's only arc out, into a head with no other
// arc in) close no cycle short of `nodes`.
bool TakenArcsOpen(const TPathRows& out, TNodeSet nodes) {
  TNodeSet seen = 0;
  for (TNodeSet left = nodes; left != 0; left &= left - 1) {
    int node = LowestNode(left);
    TNodeSet chain = 0;
    while (SizeOf(out[node]) == 1 && !HasNode(chain, node) && !HasNode(seen, node)) {
      chain |= NodeBit(node);
      node = LowestNode(out[node]);
    }
    if (HasNode(chain, node) && chain != nodes) return false;
    seen |= chain;
  }
  return true;
}

}  // namespace

bool SettleArcs(const TPathRows& arcsOut, const TPathRows& arcsIn, int at, TNodeSet unvisited, TNodeSet& last,
                TNodeSet& next) {
  const TNodeSet nodes = unvisited | NodeBit(Joint);
  TPathRows out{};
  TPathRows in{};
  out[Joint] = arcsOut[at] & unvisited;
  in[Joint] = last;
  for (TNodeSet left = unvisited; left != 0; left &= left - 1) {
    const int node = LowestNode(left);
    out[node] = (arcsOut[node] & unvisited) | (HasNode(last, node) ? NodeBit(Joint) : 0);
    in[node] = (arcsIn[node] & unvisited) | (HasNode(out[Joint], node) ? NodeBit(Joint) : 0);
  }
  for (bool changed = true; changed;) {
    changed = false;
    for (TNodeSet left = nodes; left != 0; left &= left - 1) {
      const int node = LowestNode(left);
      if (out[node] == 0 || in[node] == 0) return false;
      if (SizeOf(in[node]) == 1) changed |= TakeArc(out, in, LowestNode(in[node]), node);
      if (SizeOf(out[node]) == 1) changed |= TakeArc(out, in, node, LowestNode(out[node]));
    }
  }
  next = out[Joint];
  last = in[Joint];
  return TakenArcsOpen(out, nodes) && ReachWithin(out, NodeBit(Joint), nodes) == nodes &&
         ReachWithin(in, NodeBit(Joint), nodes) == nodes && TMatching(out).Perfect(nodes);
}
