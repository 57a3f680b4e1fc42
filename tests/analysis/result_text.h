// The analysis tests' results as text: letters, numbers, paths and the
// names of what a record holds.
#pragma once

#include <string>

#include "graph/graph.h"

// The letters of entries 1..count of a block of node numbers: "CBA".
std::string LettersOf(const TNodeArray& nodes, int count);

// Entries 1..count of a node array separated by spaces: "1 2 1".
std::string NumbersOf(const TNodeArray& values, int count);

// The full text of the cheapest path: first letter, inner letters, last.
std::string FullPath(const TGraph& graph, char from, char to);

// The names of the results present in the record, numbers first, then blocks,
// in record order: "EdgeCount Incidence".
std::string ComputedResults(const TGraph& graph);
