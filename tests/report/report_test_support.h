// Small helpers shared by the report tests: hand-built records, golden files
// and the report split into lines.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graph/graph.h"

// A record with `n` nodes and no blocks or results.
std::unique_ptr<TGraph> MakeGraph(int n, bool directed);

// Sets an edge (both directions when undirected) with its weight, creating
// Adjacency and EdgeWeights when absent.
void AddEdge(TGraph& graph, int from, int to, int16_t weight);

// The bytes of tests/report/golden/<name>.
std::string ReadGolden(const std::string& name);

// The report's lines without their CR LF. Fails the test when a line ends
// in a bare LF or the last line lacks its CR LF.
std::vector<std::string> SplitLines(const std::string& report);

// The lines of the section that starts with `heading`, up to (not including)
// the next empty line; empty when no line starts with it.
std::vector<std::string> SectionLines(const std::string& report, const std::string& heading);

bool HasLineStartingWith(const std::string& report, const std::string& prefix);
