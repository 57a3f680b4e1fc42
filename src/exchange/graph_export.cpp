#include "exchange/graph_export.h"

std::string ExportGraph(const TGraph& graph, TExchangeFormat format) {
  switch (format) {
    case TExchangeFormat::Dot:
      return WriteDot(graph);
    case TExchangeFormat::GraphMl:
      return WriteGraphMl(graph);
    case TExchangeFormat::Edges:
      return WriteEdgeList(graph);
    case TExchangeFormat::Csv:
      return WriteCsv(graph);
    case TExchangeFormat::Tikz:
      return WriteTikz(graph);
  }
  return {};
}
