// Small graphs for the analysis tests, written as edge lists.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "graph/graph.h"

enum class TKind { Undirected, Directed };

// `edges` holds tokens such as "AB", "AB5" or "AB-9999" separated by spaces:
// the edge from the first letter to the second, with an optional weight.
// Undirected edges are stored both ways. With `weighted` the graph gets an
// EdgeWeights block (unset weights 0), otherwise none.
std::unique_ptr<TGraph> MakeGraph(int nodeCount, TKind kind, std::string_view edges,
                                  bool weighted = true);

// The letters of entries 1..count of a block of node numbers: "CBA".
std::string LettersOf(const TNodeArray& nodes, int count);

// Entries 1..count of a node array separated by spaces: "1 2 1".
std::string NumbersOf(const TNodeArray& values, int count);

// The full text of the cheapest path: first letter, inner letters, last.
std::string FullPath(const TGraph& graph, char from, char to);

// Node number of a letter.
constexpr int Node(char letter) { return letter - 64; }

// The names of the results present in the record, numbers first, then blocks,
// in record order: "EdgeCount Incidence".
std::string ComputedResults(const TGraph& graph);
