#include "step_weight.h"

#include "underlying.h"

int StepWeight(const TGraph& graph, int from, int to) {
  return graph.Directed ? EdgeWeightAt(graph, from, to) : UnderlyingWeight(graph, from, to);
}

bool FindNegativeEdge(const TGraph& graph, int count, TNodePair& negative) {
  for (int i = 1; i <= count; ++i) {
    for (int j = graph.Directed ? 1 : i + 1; j <= count; ++j) {
      const bool joined = AdjacencyAt(graph, i, j) != 0 || (!graph.Directed && AdjacencyAt(graph, j, i) != 0);
      if (i != j && joined && StepWeight(graph, i, j) < 0) {
        negative = {i, j};
        return true;
      }
    }
  }
  return false;
}
