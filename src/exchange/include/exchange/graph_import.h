// Graphs read from the formats of other tools. Whatever VORNA cannot hold is
// refused with the line and the reason: more than 26 nodes, a weight that is
// no integer in -9999..9999, a self-loop, a parallel edge with another weight, a
// position outside the drawing area, or text that is not the format.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exchange/exchange_format.h"
#include "graph/graph.h"

struct TImportResult {
  std::unique_ptr<TGraph> Graph;  // null when the input was refused
  int Line = 0;                   // where it was refused; 0 for the input as a whole
  std::string Reason;
  // When a name is not a letter: every name with the letter it became, in
  // order of first appearance.
  std::vector<std::pair<std::string, char>> Renamed;
};

// "A B [w]" lines, or "A B {DATA}" lines as NetworkX's write_edgelist writes
// them (a Python dict whose 'weight' is read); a line with a name alone is a
// node on no edge; '#' starts a comment. The graph has edge weights when any
// line gives one.
TImportResult ReadEdgeList(std::string_view text, bool directed);

// An adjacency matrix with a header row and column of names, as spreadsheets
// save it: comma, semicolon or tab separated, quoted cells, CR LF line ends,
// a byte-order mark. An empty cell is no edge, a number the edge's weight;
// an undirected matrix must be symmetric.
TImportResult ReadCsv(std::string_view text, bool directed);

// GraphML: nodes, edges, edgedefault, and the integer data named weight
// (nodes and edges), x and y (nodes).
TImportResult ReadGraphMl(std::string_view text);

// A Graphviz graph or digraph: node and edge statements, chains, attribute
// lists and defaults, quoted IDs, comments; `weight` and `pos` are read.
TImportResult ReadDot(std::string_view text);

// `directed` is for the formats that do not say it themselves. A write-only
// format is refused as a whole.
TImportResult ImportGraph(std::string_view text, TExchangeFormat format, bool directed);

// The most bytes an import reads: far more than any graph of 26 nodes in any
// of the formats. A larger file is refused with the words below.
constexpr size_t LargestImport = 16 * 1024 * 1024;
constexpr std::string_view LargerThanLargestImport = "larger than 16 MiB";

// Where and why an import was refused, as compilers name a place in a file:
// "FILE:LINE: REASON", or "FILE: REASON" for line 0, the input as a whole.
std::string RefusalText(std::string_view fileName, int line, std::string_view reason);

// What a node named otherwise became: "node 'NAME' is L".
std::string RenamedNodeText(std::string_view name, char letter);
