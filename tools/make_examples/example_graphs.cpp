#include "make_examples/example_graphs.h"

#include <algorithm>
#include <initializer_list>

namespace {

struct TNodeSpec {
  int16_t X;
  int16_t Y;
  int16_t Weight;
};

// The ends are letters that follow the order of the node list: 'A' is its first node, 'B' its
// second.
struct TEdgeSpec {
  char From;
  char To;
  int16_t Weight;
};

// A graph with positions, edge weights and an adjacency matrix; node weights
// only when `withNodeWeights`. Undirected edges are stored both ways.
std::unique_ptr<TGraph> BuildGraph(bool directed, bool withNodeWeights,
                                   std::initializer_list<TNodeSpec> nodes,
                                   std::initializer_list<TEdgeSpec> edges) {
  std::unique_ptr<TGraph> graph = CreateGraph();
  graph->NodeCount = static_cast<int16_t>(nodes.size());
  graph->Directed = directed ? 1 : 0;
  EnsureBlock(graph->Adjacency);
  EnsureBlock(graph->EdgeWeights);
  EnsureBlock(graph->NodeX);
  EnsureBlock(graph->NodeY);
  if (withNodeWeights) EnsureBlock(graph->NodeWeights);
  int node = 1;
  for (const TNodeSpec& spec : nodes) {
    (*graph->NodeX)[node] = spec.X;
    (*graph->NodeY)[node] = spec.Y;
    if (withNodeWeights) (*graph->NodeWeights)[node] = spec.Weight;
    ++node;
  }
  for (const TEdgeSpec& edge : edges) {
    const int from = NodeOfLetter(edge.From);
    const int to = NodeOfLetter(edge.To);
    graph->Adjacency->At(from, to) = 1;
    graph->EdgeWeights->At(from, to) = edge.Weight;
    if (!directed) {
      graph->Adjacency->At(to, from) = 1;
      graph->EdgeWeights->At(to, from) = edge.Weight;
    }
  }
  return graph;
}

// The direct way is not always the shortest: A to F costs 14, but 9 + 2 = 11 through C.
std::unique_ptr<TGraph> MakeWeightedGraph() {
  return BuildGraph(false, true,
                    {{60, 240, 3}, {150, 60, 1}, {180, 250, 4}, {320, 90, 1},
                     {400, 280, 5}, {230, 420, 9}, {420, 440, 2}},
                    {{'A', 'B', 7}, {'A', 'C', 9}, {'A', 'F', 14}, {'B', 'C', 10},
                     {'B', 'D', 15}, {'C', 'D', 11}, {'C', 'F', 2}, {'D', 'E', 6},
                     {'E', 'F', 9}, {'E', 'G', 3}, {'G', 'D', 5}});
}

// Eight nodes and seven edges with A at the top, so exactly one path joins any two nodes.
std::unique_ptr<TGraph> MakeTree() {
  return BuildGraph(false, true,
                    {{230, 40, 5}, {110, 160, 2}, {350, 160, 8}, {40, 300, 1},
                     {180, 300, 4}, {290, 300, 6}, {420, 300, 3}, {420, 440, 7}},
                    {{'A', 'B', 3}, {'A', 'C', 1}, {'B', 'D', 4}, {'B', 'E', 2},
                     {'C', 'F', 5}, {'C', 'G', 6}, {'G', 'H', 2}});
}

// Without cycles, but letter order is no topological order: E leads to D, so a valid one is A, B,
// C, E, D, F. The zero weights are placeholders that BuildGraph skips.
std::unique_ptr<TGraph> MakeDag() {
  return BuildGraph(true, false,
                    {{40, 230, 0}, {160, 80, 0}, {160, 380, 0}, {300, 80, 0},
                     {300, 380, 0}, {430, 230, 0}},
                    {{'A', 'B', 2}, {'A', 'C', 7}, {'B', 'C', 3}, {'B', 'D', 6},
                     {'C', 'E', 1}, {'D', 'F', 4}, {'E', 'D', 2}, {'E', 'F', 8}});
}

// Holds two cycles, A-B-C and D-E, linked one way by C to D. D to E weighs 5 and E to D weighs 1,
// which needs a directed graph, as mirroring would let the later edge overwrite the earlier.
std::unique_ptr<TGraph> MakeCircle() {
  return BuildGraph(true, true,
                    {{100, 60, 1}, {40, 300, 2}, {220, 220, 3}, {360, 120, 4},
                     {400, 400, 5}},
                    {{'A', 'B', 1}, {'B', 'C', 2}, {'C', 'A', 3}, {'C', 'D', 4},
                     {'D', 'E', 5}, {'E', 'D', 1}});
}

}  // namespace

std::vector<TExampleGraph> MakeExampleGraphs() {
  std::vector<TExampleGraph> examples;
  examples.push_back({"weighted.grf", MakeWeightedGraph()});
  examples.push_back({"tree.grf", MakeTree()});
  examples.push_back({"dag.grf", MakeDag()});
  examples.push_back({"circle.grf", MakeCircle()});
  examples.push_back({"complete.grf", MakeWeightedCompleteGraph(MaxNodes, false)});
  return examples;
}

std::unique_ptr<TGraph> MakeWeightedCompleteGraph(int nodeCount, bool directed) {
  std::unique_ptr<TGraph> graph = CreateGraph();
  graph->NodeCount = static_cast<int16_t>(nodeCount);
  graph->Directed = directed ? 1 : 0;
  EnsureBlock(graph->Adjacency);
  EnsureBlock(graph->NodeWeights);
  EnsureBlock(graph->EdgeWeights);
  EnsureBlock(graph->NodeX);
  EnsureBlock(graph->NodeY);
  for (int i = 1; i <= nodeCount; ++i) {
    // A grid of six columns keeps every node inside the drawing area.
    (*graph->NodeX)[i] = static_cast<int16_t>(30 + 80 * ((i - 1) % 6));
    (*graph->NodeY)[i] = static_cast<int16_t>(35 + 100 * ((i - 1) / 6));
    (*graph->NodeWeights)[i] = static_cast<int16_t>(i * 3 % 10);
    for (int j = 1; j <= nodeCount; ++j) {
      if (i == j) continue;
      // Undirected weights depend on the pair only, directed ones on the way.
      const int low = directed ? i : std::min(i, j);
      const int high = directed ? j : std::max(i, j);
      graph->Adjacency->At(i, j) = 1;
      graph->EdgeWeights->At(i, j) = static_cast<int16_t>(1 + (low * 37 + high * 11) % 89);
    }
  }
  return graph;
}
