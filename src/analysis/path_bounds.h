// What the Hamiltonian search knows of the path still to be found, from
// the current end `at` through every node of `unvisited` to one of the
// possible last nodes `last`: each test is necessary for such a path, so a
// branch it rejects holds none. Rows are by node 1..26, with one more, the
// joint, for both ends of that path drawn together: the path then closes
// to a cycle through the joint.
#pragma once

#include <array>

#include "analysis/node_set.h"

constexpr int Joint = MaxNodes + 1;
using TPathRows = std::array<TNodeSet, MaxNodes + 2>;

// Undirected: the edges that such a path can still use (`usable`) and must
// use, settled in rounds until nothing changes. A node with no more usable
// edges than it needs (one for `at` and a possible last node, two for the
// others) must use them all; a node that must use as many as it can (one
// for `at` and the last node, two for the others) can use no other; a
// possible last node with one edge left is the last node, narrowing
// `last`; an edge joining the two ends of a chain of edges that must be
// used is dropped, as it would close a cycle short of every node. False
// when a node is left with too few edges or must use too many, or the
// edges that must be used close such a cycle. `next` gets the steps from
// `at` worth taking. O(n^2) a round.
bool SettleEdges(const TPathRows& joined, int at, TNodeSet unvisited, TNodeSet& last, TPathRows& usable,
                 TNodeSet& next);

// Undirected: with the joint joined to the usable neighbours of `at` and to
// the possible last nodes, the nodes left and the joint must have no cut
// node (a cycle has none). O(n + m).
bool JointBiconnected(const TPathRows& usable, int at, TNodeSet unvisited, TNodeSet last);

// Directed: the path as a cycle through the joint, whose arcs out are those
// of `at` and whose arcs in come from the possible last nodes; each node
// takes one arc in and one out. Settled in rounds: the only arc left into a
// node, or out of one, is taken and every other arc out of its tail and
// into its head dropped. False when a node is left without an arc in or
// out, the arcs taken close a cycle short of every node, a node is not
// reached from the joint or does not reach it, or the nodes cannot each
// have a next node of their own (a matching of tails to heads). `next`
// gets the steps from `at` left, `last` the possible last nodes left.
// O(n m).
bool SettleArcs(const TPathRows& out, const TPathRows& in, int at, TNodeSet unvisited, TNodeSet& last,
                TNodeSet& next);

// No two nodes of an independent set follow each other on the path, so it
// holds at most every other node left, `at` first when it is one of them;
// when it holds that many, the path ends on one of them.
bool Spreads(TNodeSet independent, int at, TNodeSet unvisited, TNodeSet last);

// When the nodes left are bipartite in `joined` the path takes the sides in
// turn from `at`: `at`'s side holds as many nodes as the other or one more,
// and the side the path must end on holds a possible last node. O(n).
bool Alternates(const TPathRows& joined, int at, TNodeSet unvisited, TNodeSet last);
