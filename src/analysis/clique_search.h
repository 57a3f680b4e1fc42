// A largest clique by branch and bound, for the searches that need one as
// a bound: the colouring's lower bound, the Hamiltonian search's largest
// independent set.
#pragma once

#include <array>

#include "analysis/node_set.h"

// A largest set of nodes of `nodes` joined pairwise in `joined` (rows by
// node 1..26, each row without its own node); the first found among equals.
// Candidates are bounded by a greedy colouring of them, as a clique takes
// one node of each colour: exponential in the worst case, a few thousand
// steps on graphs of 26 nodes.
TNodeSet FindLargestClique(const std::array<TNodeSet, MaxNodes + 1>& joined, TNodeSet nodes);

// The rows of the complement on `nodes`: joined exactly where `joined` is not.
std::array<TNodeSet, MaxNodes + 1> ComplementRows(const std::array<TNodeSet, MaxNodes + 1>& joined,
                                                  TNodeSet nodes);
