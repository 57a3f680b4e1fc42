#include "exchange_import_harness.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "exchange/graph_export.h"
#include "exchange/graph_import.h"
#include "graph/graph_file.h"

namespace {

[[noreturn]] void Broken(const char* property) {
  std::fprintf(stderr, "import harness: %s\n", property);
  std::abort();
}

// What the editor keeps true of every graph: 0/1 entries, no loops, and a
// symmetric matrix (weights too) when undirected.
void CheckHoldable(const TGraph& graph) {
  if (graph.NodeCount < 0 || graph.NodeCount > MaxNodes) Broken("node count out of range");
  if (!graph.Adjacency) Broken("no adjacency matrix");
  const int n = graph.NodeCount;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      const int16_t entry = graph.Adjacency->At(i, j);
      if (entry != 0 && entry != 1) Broken("an adjacency entry other than 0 and 1");
      if (i == j && entry != 0) Broken("a self-loop");
      if (graph.Directed) continue;
      if (entry != graph.Adjacency->At(j, i)) Broken("an undirected matrix is not symmetric");
      if (graph.EdgeWeights && graph.EdgeWeights->At(i, j) != graph.EdgeWeights->At(j, i)) {
        Broken("undirected weights are not symmetric");
      }
    }
  }
}

// Graphviz and GraphML carry the whole input; a matrix keeps at least the
// nodes, the direction and the edges, an edge list the edges (the nodes on
// no edge after the last one on an edge are not in it).
void CheckExportImportsAgain(TExchangeFormat format, const TGraph& graph) {
  const std::string text = ExportGraph(graph, format);
  const TImportResult again = ImportGraph(text, format, graph.Directed != 0);
  if (!again.Graph) Broken("an exported graph is refused");
  if (!again.Renamed.empty()) Broken("an exported graph has nodes to rename");
  const bool whole = format == TExchangeFormat::Dot || format == TExchangeFormat::GraphMl;
  if (whole && EncodeGraphFile(*again.Graph) != EncodeGraphFile(graph)) {
    Broken("an exported graph imports differently");
  }
  const bool nodesKept = format == TExchangeFormat::Edges
                             ? again.Graph->NodeCount <= graph.NodeCount
                             : again.Graph->NodeCount == graph.NodeCount;
  if (!nodesKept || again.Graph->Directed != graph.Directed ||
      again.Graph->Adjacency->Entries != graph.Adjacency->Entries) {
    Broken("an exported graph imports with other edges");
  }
}

}  // namespace

void CheckImportBytes(TExchangeFormat format, const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (bool directed : {false, true}) {
    const TImportResult result = ImportGraph(text, format, directed);
    if (!result.Graph) {
      if (result.Reason.empty()) Broken("a refusal without a reason");
      continue;
    }
    if (!result.Reason.empty()) Broken("a graph with a refusal");
    CheckHoldable(*result.Graph);
    CheckExportImportsAgain(format, *result.Graph);
  }
}
