// Results of the further analyses built by hand for the section and JSON
// tests, written with node letters.
#pragma once

#include <memory>
#include <string>

#include "analysis/extra_analyses.h"
#include "graph/graph.h"

TNodeSet Nodes(const std::string& letters);
TWalk Walk(const std::string& letters);
TNodePair Pair(const char* letters);
TEuler Euler(TEulerKind kind, TEulerReason reason, const std::string& walk,
             const std::string& offending);

// The triangle A B C (weights 2, 3, 1) with the tail C-D (4), D-E (5).
std::unique_ptr<TGraph> MakeTriangleWithTail();

// What the nine searches answer for it, worked out by hand: the flow from
// A to E.
TExtraResults TriangleWithTailResults();
