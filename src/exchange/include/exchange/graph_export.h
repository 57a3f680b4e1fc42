// The graph written in the formats of other tools: UTF-8 text with LF line
// ends, nodes named by their letters.
#pragma once

#include <string>

#include "exchange/exchange_format.h"
#include "graph/graph.h"

// A Graphviz graph: node and edge weights as `weight` attributes (and as
// labels to be seen), positions as pinned `pos` in points with y upwards.
std::string WriteDot(const TGraph& graph);

// GraphML with a key for each block the graph has: node weight, x, y and
// edge weight, all integers.
std::string WriteGraphMl(const TGraph& graph);

// One "A B w" line per edge (w is 1 without edge weights). A node on no
// edge is left out: igraph's reader takes no line with a name alone.
std::string WriteEdgeList(const TGraph& graph);

// The adjacency matrix with a header row and column of letters: the edge
// weight (1 without edge weights) in each cell of an edge, empty elsewhere.
std::string WriteCsv(const TGraph& graph);

// A tikzpicture for LaTeX: a circled \node for each node at its position (y
// upwards, 0.2 mm a pixel), a \draw for each edge with its weight and, in a
// directed graph, an arrow; the two edges of a pair of nodes joined both ways
// bent apart; a node's edge to itself as a loop. Weights are set in maths so
// that a minus shows as one. Needs NodeX and NodeY (without them every node
// stands at the origin): the caller places such a graph first.
std::string WriteTikz(const TGraph& graph);

std::string ExportGraph(const TGraph& graph, TExchangeFormat format);
