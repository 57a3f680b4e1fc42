// Nodes written as the report, its JSON and the step lines write them: a
// node as its letter, an edge as its two letters, a walk or a set as a
// string of letters.
#pragma once

#include <string>

#include "analysis/node_set.h"
#include "graph/graph.h"

// A node's letter. Stored node numbers (orders, codes, the center, a
// mapping) may come from a record built by hand: anything outside A..Z is a
// question mark.
constexpr char NodeLetterOrMark(int node) {
  return node >= 1 && node <= MaxNodes ? NodeLetter(node) : '?';
}

// The edge's two letters, From first.
std::string EdgeLetters(TNodePair edge);
// The walk's letters in walk order.
std::string WalkLetters(const TWalk& walk);
// The set's letters in letter order, among the first n nodes.
std::string SetLetters(TNodeSet set, int n);
