// A largest clique by branch and bound: the cliques' answer, and a bound for
// the other searches that need one (the colouring's lower bound, the
// Hamiltonian search's largest independent set).
#pragma once

#include <array>

#include "analysis/node_set.h"

// A largest set of nodes of `nodes` joined pairwise in `joined` (rows by
// node 1..26, each row without its own node); of all largest ones the first
// by letters (its lowest node first, then its next, ...). Each branch is
// bounded by a greedy colouring of the nodes left to it, as a clique takes
// one node of each colour: exponential in the worst case, at most 2^n
// branches of O(n^2) bit steps each, and the bound cuts all but a few.
TNodeSet FindLargestClique(const std::array<TNodeSet, MaxNodes + 1>& joined, TNodeSet nodes);

// The rows of the complement on `nodes`: joined exactly where `joined` is not.
std::array<TNodeSet, MaxNodes + 1> ComplementRows(const std::array<TNodeSet, MaxNodes + 1>& joined,
                                                  TNodeSet nodes);
