#include "analysis/hamiltonian.h"

#include "clique_search.h"
#include "node_rows.h"
#include "path_bounds.h"

namespace {

// Depth-first search for a path from its current end through every node
// left, taking the lowest step first, so the first path found is the first
// in letter order; before each step the bounds of path_bounds.h reject a
// branch that holds no path, and narrow the steps worth taking.
class THamiltonSearch {
 public:
  explicit THamiltonSearch(const TNodeRows& rows)
      : Directed(rows.Directed), Independent(FindLargestClique(ComplementRows(rows.Joined, rows.All), rows.All)) {
    for (int node = 1; node <= rows.Count; ++node) {
      Out[node] = rows.Out[node];
      In[node] = rows.In[node];
      Joined[node] = rows.Joined[node];
    }
  }

  // The first path in letter order from `start` through all of `unvisited`
  // to a node of `ends`, `start` first; empty when there is none.
  TWalk Find(int start, TNodeSet unvisited, TNodeSet ends) {
    Ends = ends;
    Walk = {start};
    if (!Extend(start, unvisited)) Walk.clear();
    return Walk;
  }

 private:
  bool Extend(int at, TNodeSet unvisited) {
    if (unvisited == 0) return HasNode(Ends, at);
    TNodeSet last = Ends & unvisited;
    if (last == 0) return false;
    const TNodeSet next = Steps(at, unvisited, last);
    for (TNodeSet left = next; left != 0; left &= left - 1) {
      const int node = LowestNode(left);
      Walk.push_back(node);
      if (Extend(node, unvisited & ~NodeBit(node))) return true;
      Walk.pop_back();
    }
    return false;
  }

  // The steps from `at` worth taking; none when no path is left.
  TNodeSet Steps(int at, TNodeSet unvisited, TNodeSet& last) const {
    TNodeSet next = 0;
    if (Directed) {
      const bool open = SettleArcs(Out, In, at, unvisited, last, next) && Spreads(Independent, at, unvisited, last) &&
                        Alternates(Joined, at, unvisited, last);
      return open ? next : 0;
    }
    TPathRows usable{};
    const bool open = SettleEdges(Joined, at, unvisited, last, usable, next) &&
                      Spreads(Independent, at, unvisited, last) && Alternates(usable, at, unvisited, last) &&
                      JointBiconnected(usable, at, unvisited, last);
    return open ? next : 0;
  }

  const bool Directed;
  TPathRows Out{};
  TPathRows In{};
  TPathRows Joined{};
  const TNodeSet Independent;  // a largest independent set of the graph underneath
  TNodeSet Ends = 0;
  TWalk Walk;
};

// From A, the first step to each neighbour in turn; an undirected cycle is
// taken the way whose second node is the lower, so it ends at a neighbour
// of A above the first step.
TWalk FindCycle(const TNodeRows& rows, THamiltonSearch& search) {
  if (rows.Count < (rows.Directed ? 2 : 3)) return {};
  const TNodeSet rest = rows.All & ~NodeBit(1);
  for (TNodeSet left = rows.Out[1]; left != 0; left &= left - 1) {
    const int first = LowestNode(left);
    const TNodeSet ends = rows.Directed ? rows.In[1] : rows.Joined[1] & NodesAbove(first);
    TWalk cycle = search.Find(first, rest & ~NodeBit(first), ends);
    if (cycle.empty()) continue;
    cycle.insert(cycle.begin(), 1);
    cycle.push_back(1);
    return cycle;
  }
  return {};
}

// From each start in turn. An undirected path is taken from its lower end,
// so once the starts below have none, no path ends below the start either.
TWalk FindPath(const TNodeRows& rows, THamiltonSearch& search) {
  if (rows.Count == 1) return {1};
  for (int start = 1; start <= rows.Count; ++start) {
    const TNodeSet ends = rows.Directed ? rows.All : rows.All & NodesAbove(start);
    TWalk path = search.Find(start, rows.All & ~NodeBit(start), ends);
    if (!path.empty()) return path;
  }
  return {};
}

}  // namespace

THamiltonian FindHamiltonian(const TGraph& graph) {
  const TNodeRows rows = ReadNodeRows(graph);
  THamiltonSearch search(rows);
  THamiltonian result;
  result.Cycle = FindCycle(rows, search);
  result.Path = FindPath(rows, search);
  return result;
}
