// A graph told back as text, so that a failing comparison of the exchange
// tests shows what differs.
#pragma once

#include <string>

#include "graph/graph.h"

// The input part of a graph as one line: "directed 3 nodes; A>B=2 ...;
// node weights 1 2 3; positions A(0,0) ...".
std::string DescribeGraph(const TGraph& graph);
