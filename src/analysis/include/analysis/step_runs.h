// Classic algorithms run one step at a time, for showing them step by step:
// each run is the algorithm itself, recording as it goes what every step did
// and the algorithm's whole state after it (what is done, what is looked at,
// what is waiting, the values per node), enough to draw it and fill a table.
//
// What the runs share:
// - Nodes are 1..NodeCount, the record's count kept to 0..26; a missing
//   Adjacency block means no edges; without EdgeWeights every edge weighs 1.
// - Every weight counts as written, with no cap, in sums of 32 bits.
// - In an undirected graph an edge joins its ends either way (an entry in
//   either way of the matrix), weighing what is written where the matrix
//   holds it from its lower end; a directed graph follows the directions.
// - Loops are left out, whatever their weight, except by the Euler walk,
//   which walks each one once as a step from its node to itself.
// - Ties go to the lower letter, as each algorithm says below.
// - A refused run has no steps; its reason and what it names are in the run.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

#include "analysis/euler.h"
#include "analysis/node_set.h"

enum class TStepAlgorithm { Dijkstra, Prim, BreadthFirst, DepthFirst, Topological, Euler, Flow };

// An algorithm as the command line names it, a title for a dialog, and the
// nodes it is started with.
struct TStepAlgorithmName {
  TStepAlgorithm Algorithm;
  std::string_view Name;
  std::string_view Title;
  bool NeedsFrom;
  bool NeedsTo;
};

// Row i is the algorithm numbered i in TStepAlgorithm.
inline constexpr std::array<TStepAlgorithmName, 7> StepAlgorithms = {{
    {TStepAlgorithm::Dijkstra, "dijkstra", "Dijkstra's cheapest paths", true, false},
    {TStepAlgorithm::Prim, "prim", "Prim's minimal spanning tree", true, false},
    {TStepAlgorithm::BreadthFirst, "bfs", "Breadth-first search", true, false},
    {TStepAlgorithm::DepthFirst, "dfs", "Depth-first search", true, false},
    {TStepAlgorithm::Topological, "topological", "Topological order (Kahn)", false, false},
    {TStepAlgorithm::Euler, "euler", "Euler walk (Hierholzer)", false, false},
    {TStepAlgorithm::Flow, "flow", "Maximum flow (Edmonds-Karp)", true, true},
}};

constexpr bool StepAlgorithmsInEnumOrder() {
  for (std::size_t row = 0; row < StepAlgorithms.size(); ++row) {
    if (static_cast<std::size_t>(StepAlgorithms[row].Algorithm) != row) return false;
  }
  return true;
}
static_assert(StepAlgorithmsInEnumOrder());

constexpr const TStepAlgorithmName& StepAlgorithmName(TStepAlgorithm algorithm) {
  return StepAlgorithms[static_cast<std::size_t>(algorithm)];
}

// The algorithm whose name is exactly `name` ("dijkstra"), or null.
const TStepAlgorithmName* FindStepAlgorithm(std::string_view name);

// Why a run was refused. Nodes are checked first (NoSuchNode, then
// SameNode), then the graph.
enum class TStepRefusal {
  None,
  NoSuchNode,        // From, or To where needed, is not a node of the graph
  SameNode,          // flow: From and To are one node
  NegativeWeight,    // dijkstra: Edge weighs less than 0
  NegativeCapacity,  // flow: Edge has a capacity below 0
  DirectedGraph,     // prim: the graph is directed
  Disconnected,      // prim: From does not reach Nodes
  UndirectedGraph,   // topological: the graph is undirected
  DirectedCycle,     // topological: Cycle goes round
  NoEulerWalk,       // euler: for EulerReason, Nodes being the offending nodes
};

// One value per node, entry i for node i (entry 0 unused).
using TStepNodeValues = std::array<int, MaxNodes + 1>;
// Row u holds v when the edge from u to v is marked; an undirected edge is
// marked both ways.
using TEdgeRows = std::array<TNodeSet, MaxNodes + 1>;

// A cost or weight not known yet: no path found, no edge to the tree.
inline constexpr int NoCost = std::numeric_limits<int>::max();

constexpr TStepNodeValues FilledNodeValues(int value) {
  TStepNodeValues values{};
  for (int& entry : values) entry = value;
  return values;
}

// What flows along the edge from Edge.From to Edge.To.
struct TEdgeFlow {
  TNodePair Edge;
  int Amount = 0;
  bool operator==(const TEdgeFlow&) const = default;
};

struct TStep {
  // What the step does: the node it settles, adds, visits or takes (the
  // walked edge's end for euler, 0 for flow) and the edge it comes by:
  // {via, node}, {tree node, node}, {parent, node} (From 0 at the start
  // node's step), the edge walked, flow's bottleneck (the first edge along
  // the path with the least room); {0, 0} for topological.
  int Node = 0;
  TNodePair Edge;
  // dijkstra: the node's cost; prim: the edge's weight (0 at the start);
  // bfs, dfs: the node's depth; flow: the amount sent along Path.
  int Value = 0;
  // prim: the tree's weight so far; flow: the flow so far.
  int Total = 0;
  TWalk Path;  // flow: the augmenting path, From first

  // The state after the step.
  // Settled (dijkstra), in the tree (prim), visited (bfs, dfs), taken
  // (topological); flow: what the residual graph reaches from From, which
  // after the last step is the source side of a minimum cut; euler: none
  // (its walked edges are marked).
  TNodeSet Done = 0;
  // What waits, in the order it is to come: the nodes with a cost not yet
  // settled by (cost, letter) (dijkstra), the nodes outside the tree with an
  // edge to it by (weight, letter), each waiting with its candidate edge
  // Parent -> node of weight Cost (prim), the queue from its head (bfs), the
  // stack from its bottom, which is the path from From to the node the search
  // stands at (dfs), the nodes whose predecessors are all taken, by letter
  // (topological), the trail of Hierholzer's walk from its first node, whose
  // last node is where the next edge leaves (euler).
  TWalk Waiting;
  // dijkstra: the best cost known; prim: the candidate edge's weight, or the
  // tree edge's once in the tree (0 for From).
  TStepNodeValues Cost = FilledNodeValues(NoCost);
  // dijkstra: via; prim: the candidate's or the tree edge's tree end; bfs,
  // dfs: the parent; 0 for none.
  TStepNodeValues Parent{};
  TStepNodeValues Depth = FilledNodeValues(NoDistance);  // bfs, dfs: the depth in the search tree
  TStepNodeValues PredecessorsLeft{};                    // topological: the predecessors not taken yet
  // Tree edges from Parent (dijkstra, prim, bfs, dfs); walked edges (euler).
  TEdgeRows Marked{};
  // flow: every edge that carries flow, in letter order (From, then To);
  // what flows between two nodes goes one way only.
  std::vector<TEdgeFlow> Flow;
  // euler: how many nodes at the end of the run's Walk are fixed, the ones
  // the walk has backed up from.
  int Finished = 0;
};

struct TStepRun {
  TStepAlgorithm Algorithm = TStepAlgorithm::Dijkstra;
  int From = 0;
  int To = 0;
  TStepRefusal Refusal = TStepRefusal::None;
  TNodePair Edge;      // the negative edge: the first in letter order, From < To when undirected
  TWalk Cycle;         // the directed cycle, closed, from its lowest node
  TNodeSet Nodes = 0;  // prim: the nodes From does not reach; euler: FindEulerWalk's offending nodes
  TEulerReason EulerReason = TEulerReason::None;
  // dijkstra, bfs, dfs: the nodes the run never reaches; it ends without them.
  TNodeSet Unreached = 0;
  // euler: the whole walk, fixed from its end as the run backs up; it is
  // FindEulerWalk's walk.
  TWalk Walk;
  std::vector<TStep> Steps;
};

// Runs `algorithm` from `from` (to `to`), the node numbers ignored where the
// algorithm needs none.
//
// dijkstra: settles the node of least cost, the lower letter among equal
// costs, then lowers the costs of the edges leaving it; a node's via is the
// settled node that gives it its cost, the lower letter among equals. Step 1
// settles From at cost 0. Any negative weight refuses the run, naming the
// edge. O(n^2) over the matrix rows.
//
// prim: step 1 puts From in the tree; each next step adds the candidate
// edge of least weight, to the lower letter among equals, a node's candidate
// being its lightest edge to the tree, from the lower tree node among equals.
// Negative weights are fine. Refused for a directed graph and for a graph
// From does not reach wholly. O(n^2).
//
// bfs: visits each node when it is first seen, from the node taken off the
// queue, whose unvisited neighbours are visited in letter order. Each node's
// tree path from From is the shortest, the first in letter order among them.
// O(n^2) over the matrix rows, O(n) a step for the state.
//
// dfs: visits, from the deepest node of the current path that has an
// unvisited neighbour, its lowest unvisited neighbour; nodes without one are
// left behind. O(n^2).
//
// topological: Kahn's algorithm, taking of the nodes whose predecessors are
// all taken the lowest letter (so the order is the first in letter order).
// Refused for an undirected graph, and for a directed cycle, naming one: from
// the lowest node never taken, each step back to the lowest predecessor not
// taken, until a node repeats. Loops are left out, as the report's DAG test
// does. O(n^2).
//
// euler: refused, with FindEulerWalk's reason, where it finds no walk; else
// Hierholzer's walk from FindEulerWalk's first node: each step walks the
// lowest unused edge from the trail's last node, then backs up the trail
// while its last node has no unused edge, fixing the walk from its end. Each
// step starts where the previous one ended, or after backing up at the node
// where the next detour comes in. O(n^2 + m) for the walk, O(m) a step for
// the trail, so O(m^2) in all.
//
// flow: FindMaxFlow's refusals, in its order; capacities as there (loops
// carry nothing). Edmonds and Karp: each step sends the most it can along a
// shortest path of the residual graph, found breadth first taking lower
// letters first (so the first in letter order among the shortest). The last
// total is the maximum flow; no step when it is 0. O(n^3 m) on the matrix.
TStepRun RecordSteps(const TGraph& graph, TStepAlgorithm algorithm, int from, int to);
