// The formats graphs are exchanged in with other tools.
#pragma once

#include <optional>
#include <string_view>

enum class TExchangeFormat {
  Dot,      // Graphviz
  GraphMl,  // GraphML, as NetworkX, igraph and web editors read and write it
  Edges,    // a weighted edge list, one "A B w" line per edge
  Csv,      // the adjacency matrix as a spreadsheet holds it
  Tikz,     // a TikZ picture for LaTeX, written only
};

// The format an option value names ("dot", "graphml", "edges", "csv", "tikz").
std::optional<TExchangeFormat> FindExchangeFormat(std::string_view name);

// The file name extension of the format, lower case without its dot ("dot",
// "tex" for a TikZ picture).
std::string_view ExchangeExtension(TExchangeFormat format);

// True for the formats that are only written, never read back.
bool IsWriteOnlyFormat(TExchangeFormat format);

// True for the formats that need every node's position: a graph without
// positions is placed first as the screen would place it.
bool NeedsPositions(TExchangeFormat format);

// The readable format a file name's extension suggests, in either case:
// .dot and .gv are Graphviz, .graphml and .xml GraphML, .csv a matrix, and
// any other name an edge list.
TExchangeFormat FormatOfFileName(std::string_view fileName);
