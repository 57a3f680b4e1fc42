/*
 * Creates, resets and releases the graph record; DisposeGraph drops the input blocks itself and
 * leaves the results to ClearResults.
 */
#include "graph/graph.h"

std::unique_ptr<TGraph> CreateGraph() { return std::make_unique<TGraph>(); }

void ClearResults(TGraph& graph) {
  graph.EdgeCount = -1;
  graph.ComponentCount = -1;
  graph.Center = -1;
  graph.TreeCost = -1;
  graph.StrongCount = -1;
  graph.Incidence.reset();
  graph.ComponentOf.reset();
  graph.OutDegree.reset();
  graph.InDegree.reset();
  graph.PruferCode.reset();
  graph.PathCost.reset();
  graph.PathVia.reset();
  graph.Eccentricity.reset();
  graph.SpanningTree.reset();
  graph.FinishOrder.reset();
  graph.StrongOf.reset();
  // The field is unsigned, so 255 stands in for the -1 used above.
  graph.IsDag = DagNotComputed;
}

void DisposeGraph(std::unique_ptr<TGraph>& graph) {
  // Disposing of a null record does nothing.
  if (!graph) return;
  graph->Adjacency.reset();
  graph->NodeWeights.reset();
  graph->EdgeWeights.reset();
  graph->NodeX.reset();
  graph->NodeY.reset();
  ClearResults(*graph);
  graph.reset();
}
