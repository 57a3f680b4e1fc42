/*
 * Writes the graph as a matrix in the layout ReadCsv takes, filling a table of cells from the edge
 * list before printing it row by row.
 */
#include <array>
#include <string>

#include "exchange/graph_edges.h"
#include "exchange/graph_export.h"

std::string WriteCsv(const TGraph& graph) {
  const int n = graph.NodeCount;
  // The cell text of every pair of nodes, row by row; empty for no edge.
  std::array<std::string, MaxNodes * MaxNodes> cells;
  auto cell = [&cells](int row, int column) -> std::string& {
    return cells[static_cast<size_t>((row - 1) * MaxNodes + (column - 1))];
  };
  for (const TGraphEdge& edge : ListEdges(graph)) {
    const std::string weight = graph.EdgeWeights ? std::to_string(edge.Weight) : "1";
    cell(edge.From, edge.To) = weight;
    // Mirroring makes the matrix symmetric, which ReadCsv demands of an undirected graph.
    if (!graph.Directed) cell(edge.To, edge.From) = weight;
  }
  std::string text;
  // The corner cell stays empty, so two nodes give ",A,B"; no nodes give a lone line end.
  for (int column = 1; column <= n; ++column) text.append(1, ',').append(1, NodeLetter(column));
  text += '\n';
  for (int row = 1; row <= n; ++row) {
    text += NodeLetter(row);
    for (int column = 1; column <= n; ++column) text.append(1, ',').append(cell(row, column));
    text += '\n';
  }
  return text;
}
