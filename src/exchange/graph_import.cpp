#include "exchange/graph_import.h"

TImportResult ImportGraph(std::string_view text, TExchangeFormat format, bool directed) {
  switch (format) {
    case TExchangeFormat::Dot:
      return ReadDot(text);
    case TExchangeFormat::GraphMl:
      return ReadGraphMl(text);
    case TExchangeFormat::Edges:
      return ReadEdgeList(text, directed);
    case TExchangeFormat::Csv:
      return ReadCsv(text, directed);
    case TExchangeFormat::Tikz: {
      TImportResult refused;
      refused.Reason = "a TikZ picture is written only, not read";
      return refused;
    }
  }
  return {};
}
