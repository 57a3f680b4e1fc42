// The input part of a graph record as one line of text, for tests to
// compare with what they expect: the node count and direction, the edges
// as ordered pairs of letters, the node weights, the non-zero edge
// weights, and the positions (nodes in a row at one place given once, as
// "A..Z 230,235"). Only the entries of nodes 1..NodeCount are read.
#pragma once

#include <string>

#include "graph/graph.h"

std::string RecordText(const TGraph& graph);
