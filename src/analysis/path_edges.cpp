#include <algorithm>

#include "node_rows.h"
#include "path_bounds.h"

namespace {

// Rounds of the degree rules until nothing changes; false when a node has
// too few usable edges or must use too many.
bool SettleDegrees(int at, TNodeSet open, TNodeSet& last, TPathRows& usable, TPathRows& must) {
  for (bool changed = true; changed;) {
    changed = false;
    for (TNodeSet left = open; left != 0; left &= left - 1) {
      const int node = LowestNode(left);
      const int has = SizeOf(usable[node]);
      if (node != at && has == 1 && HasNode(last, node) && last != NodeBit(node)) {
        last = NodeBit(node);
        changed = true;
      }
      const bool single = node == at || last == NodeBit(node);
      const int need = single || HasNode(last, node) ? 1 : 2;
      if (has < need) return false;
      if (has == need && must[node] != usable[node]) {
        for (TNodeSet add = usable[node] & ~must[node]; add != 0; add &= add - 1) {
          must[LowestNode(add)] |= NodeBit(node);
        }
        must[node] = usable[node];
        changed = true;
      }
      const int most = single ? 1 : 2;
      if (SizeOf(must[node]) > most) return false;
      if (SizeOf(must[node]) == most && usable[node] != must[node]) {
        for (TNodeSet drop = usable[node] & ~must[node]; drop != 0; drop &= drop - 1) {
          usable[LowestNode(drop)] &= ~NodeBit(node);
        }
        usable[node] = must[node];
        changed = true;
      }
    }
  }
  return true;
}

// The chains of edges that must be used, as pieces of a union-find, `at`
// and the last node `end` (0: not known yet) tied together as the path's
// two ends. Joining two nodes of one piece closes a cycle, allowed only
// through every node.
class TChains {
 public:
  explicit TChains(TNodeSet open) : Everything(SizeOf(open)) {
    for (TNodeSet left = open; left != 0; left &= left - 1) {
      Piece[LowestNode(left)] = LowestNode(left);
      Size[LowestNode(left)] = 1;
    }
  }

  int Root(int node) {
    while (Piece[node] != node) node = Piece[node] = Piece[Piece[node]];
    return node;
  }

  bool Join(int a, int b) {
    a = Root(a);
    b = Root(b);
    if (a == b) return Size[a] == Everything;
    Piece[a] = b;
    Size[b] += Size[a];
    return true;
  }

  bool Whole(int node) { return Size[Root(node)] == Everything; }

 private:
  const int Everything;
  std::array<int, MaxNodes + 2> Piece{};
  std::array<int, MaxNodes + 2> Size{};
};

// Drops each usable edge between the two ends of a chain short of every
// node. 1 when one was dropped, 0 when none, -1 when the chains already
// close a cycle short of every node.
int DropClosingEdges(int at, TNodeSet open, int end, TPathRows& usable, const TPathRows& must) {
  TChains chains(open);
  for (TNodeSet left = open; left != 0; left &= left - 1) {
    const int node = LowestNode(left);
    for (TNodeSet above = must[node] & NodesAbove(node); above != 0; above &= above - 1) {
      if (!chains.Join(node, LowestNode(above))) return -1;
    }
  }
  if (end != 0 && !chains.Join(at, end)) return -1;
  std::array<int, MaxNodes + 2> firstEnd{};
  int dropped = 0;
  for (TNodeSet left = open; left != 0; left &= left - 1) {
    const int node = LowestNode(left);
    const int ties = SizeOf(must[node]) + (end != 0 && (node == at || node == end) ? 1 : 0);
    if (ties != 1) continue;
    const int chain = chains.Root(node);
    const int other = firstEnd[chain];
    if (other == 0) {
      firstEnd[chain] = node;
    } else if (!chains.Whole(node) && HasNode(usable[node] & ~must[node], other)) {
      usable[node] &= ~NodeBit(other);
      usable[other] &= ~NodeBit(node);
      dropped = 1;
    }
  }
  return dropped;
}

// Depth-first numbering with low points over the rows cut to `nodes`: true
// when they form one piece with no node whose removal splits it. O(n + m).
class TCutSearch {
 public:
  TCutSearch(const TPathRows& rows, TNodeSet nodes) : Rows(rows), Nodes(nodes) {}

  bool Biconnected() {
    Visit(LowestNode(Nodes), 0);
    return !Cut && Seen == Nodes;
  }

 private:
  void Visit(int node, int parent) {
    Seen |= NodeBit(node);
    Order[node] = Low[node] = ++Time;
    int children = 0;
    for (TNodeSet left = Rows[node] & Nodes; left != 0 && !Cut; left &= left - 1) {
      const int next = LowestNode(left);
      if (!HasNode(Seen, next)) {
        ++children;
        Visit(next, node);
        Low[node] = std::min(Low[node], Low[next]);
        if (parent != 0 && Low[next] >= Order[node]) Cut = true;
      } else if (next != parent) {
        Low[node] = std::min(Low[node], Order[next]);
      }
    }
    if (parent == 0 && children > 1) Cut = true;
  }

  const TPathRows& Rows;
  const TNodeSet Nodes;
  TNodeSet Seen = 0;
  std::array<int, MaxNodes + 2> Order{};
  std::array<int, MaxNodes + 2> Low{};
  int Time = 0;
  bool Cut = false;
};

}  // namespace

bool SettleEdges(const TPathRows& joined, int at, TNodeSet unvisited, TNodeSet& last, TPathRows& usable,
                 TNodeSet& next) {
  const TNodeSet open = unvisited | NodeBit(at);
  TPathRows must{};
  for (TNodeSet left = open; left != 0; left &= left - 1) {
    const int node = LowestNode(left);
    usable[node] = joined[node] & open;
  }
  for (int dropped = 1; dropped > 0;) {
    if (!SettleDegrees(at, open, last, usable, must)) return false;
    dropped = DropClosingEdges(at, open, SizeOf(last) == 1 ? LowestNode(last) : 0, usable, must);
    if (dropped < 0) return false;
  }
  next = must[at] != 0 ? must[at] : usable[at];
  return true;
}

bool JointBiconnected(const TPathRows& usable, int at, TNodeSet unvisited, TNodeSet last) {
  if (SizeOf(unvisited) < 2) return true;
  TPathRows shape{};
  shape[Joint] = (usable[at] | last) & unvisited;
  for (TNodeSet left = unvisited; left != 0; left &= left - 1) {
    const int node = LowestNode(left);
    shape[node] = (usable[node] & unvisited) | (HasNode(shape[Joint], node) ? NodeBit(Joint) : 0);
  }
  return TCutSearch(shape, unvisited | NodeBit(Joint)).Biconnected();
}
