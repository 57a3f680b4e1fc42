#include "graph/graph_families.h"

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

std::unique_ptr<TGraph> MakeEdgelessGraph(int nodes, bool directed, bool weighted) {
  std::unique_ptr<TGraph> graph = CreateGraph();
  graph->NodeCount = static_cast<int16_t>(std::clamp(nodes, 0, MaxNodes));
  graph->Directed = directed ? 1 : 0;
  EnsureBlock(graph->Adjacency);
  if (weighted) EnsureBlock(graph->EdgeWeights);
  return graph;
}

void AddGraphEdge(TGraph& graph, int from, int to, int16_t weight) {
  graph.Adjacency->At(from, to) = 1;
  if (graph.EdgeWeights) graph.EdgeWeights->At(from, to) = weight;
  if (graph.Directed) return;
  graph.Adjacency->At(to, from) = 1;
  if (graph.EdgeWeights) graph.EdgeWeights->At(to, from) = weight;
}

bool HasGraphEdge(const TGraph& graph, int from, int to) {
  return graph.Adjacency && graph.Adjacency->At(from, to) != 0;
}

std::unique_ptr<TGraph> MakeCompleteGraph(int nodes) {
  auto graph = MakeEdgelessGraph(nodes, false);
  for (int i = 1; i <= graph->NodeCount; ++i) {
    for (int j = i + 1; j <= graph->NodeCount; ++j) AddGraphEdge(*graph, i, j);
  }
  return graph;
}

std::unique_ptr<TGraph> MakePathGraph(int nodes) {
  auto graph = MakeEdgelessGraph(nodes, false);
  for (int i = 1; i < graph->NodeCount; ++i) AddGraphEdge(*graph, i, i + 1);
  return graph;
}

std::unique_ptr<TGraph> MakeCycleGraph(int nodes) {
  auto graph = MakePathGraph(nodes);
  if (graph->NodeCount >= 3) AddGraphEdge(*graph, graph->NodeCount, 1);
  return graph;
}

std::unique_ptr<TGraph> MakeStarGraph(int nodes) {
  auto graph = MakeEdgelessGraph(nodes, false);
  for (int i = 2; i <= graph->NodeCount; ++i) AddGraphEdge(*graph, 1, i);
  return graph;
}

std::unique_ptr<TGraph> MakeWheelGraph(int nodes) {
  auto graph = MakeStarGraph(nodes);
  const int n = graph->NodeCount;
  for (int i = 2; i < n; ++i) AddGraphEdge(*graph, i, i + 1);
  if (n >= 4) AddGraphEdge(*graph, n, 2);
  return graph;
}

std::unique_ptr<TGraph> MakeCompleteBipartiteGraph(int a, int b) {
  auto graph = MakeEdgelessGraph(a + b, false);
  for (int i = 1; i <= a; ++i) {
    for (int j = a + 1; j <= graph->NodeCount; ++j) AddGraphEdge(*graph, i, j);
  }
  return graph;
}

std::unique_ptr<TGraph> MakeGridGraph(int rows, int columns) {
  auto graph = MakeEdgelessGraph(rows * columns, false);
  const auto node = [columns](int r, int c) { return r * columns + c + 1; };
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      if (c + 1 < columns) AddGraphEdge(*graph, node(r, c), node(r, c + 1));
      if (r + 1 < rows) AddGraphEdge(*graph, node(r, c), node(r + 1, c));
    }
  }
  return graph;
}

std::unique_ptr<TGraph> MakePetersenGraph() {
  auto graph = MakeEdgelessGraph(10, false);
  for (int i = 0; i < 5; ++i) {
    AddGraphEdge(*graph, i + 1, (i + 1) % 5 + 1);
    AddGraphEdge(*graph, i + 6, (i + 2) % 5 + 6);
    AddGraphEdge(*graph, i + 1, i + 6);
  }
  return graph;
}

std::unique_ptr<TGraph> MakeCirculantGraph(int nodes, std::initializer_list<int> offsets) {
  auto graph = MakeEdgelessGraph(nodes, false);
  const int n = graph->NodeCount;
  for (int i = 0; i < n; ++i) {
    for (int offset : offsets) {
      const int j = ((i + offset) % n + n) % n;
      if (j != i) AddGraphEdge(*graph, i + 1, j + 1);
    }
  }
  return graph;
}

std::unique_ptr<TGraph> MakeComplementGraph(const TGraph& graph) {
  auto complement = MakeEdgelessGraph(graph.NodeCount, false);
  for (int i = 1; i <= graph.NodeCount; ++i) {
    for (int j = i + 1; j <= graph.NodeCount; ++j) {
      if (!HasGraphEdge(graph, i, j)) AddGraphEdge(*complement, i, j);
    }
  }
  return complement;
}

// Node i's shadow is n + i, joined to i's neighbours; the apex 2n + 1 is
// joined to every shadow.
std::unique_ptr<TGraph> MakeMycielskiGraph(const TGraph& graph) {
  const int n = std::min<int>(graph.NodeCount, (MaxNodes - 1) / 2);
  auto result = MakeEdgelessGraph(2 * n + 1, false);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      if (!HasGraphEdge(graph, i, j)) continue;
      if (i < j) AddGraphEdge(*result, i, j);
      AddGraphEdge(*result, n + i, j);
    }
    AddGraphEdge(*result, n + i, 2 * n + 1);
  }
  return result;
}

// The candidate edges shuffled by a fixed generator and shuffle, so that a
// seed gives the same graph whatever the standard library.
std::unique_ptr<TGraph> MakeRandomGraph(int nodes, int edges, uint32_t seed, bool directed) {
  auto graph = MakeEdgelessGraph(nodes, directed);
  std::vector<std::pair<int, int>> candidates;
  for (int i = 1; i <= graph->NodeCount; ++i) {
    for (int j = directed ? 1 : i + 1; j <= graph->NodeCount; ++j) {
      if (i != j) candidates.emplace_back(i, j);
    }
  }
  std::mt19937 generator(seed);
  for (size_t k = candidates.size(); k > 1; --k) {
    std::swap(candidates[k - 1], candidates[generator() % k]);
  }
  const size_t count = std::min(candidates.size(), static_cast<size_t>(std::max(edges, 0)));
  for (size_t k = 0; k < count; ++k) AddGraphEdge(*graph, candidates[k].first, candidates[k].second);
  return graph;
}

std::unique_ptr<TGraph> MakeRandomlyWeightedGraph(const TGraph& graph, uint32_t seed, int lowest,
                                                  int highest) {
  auto weighted = MakeEdgelessGraph(graph.NodeCount, graph.Directed != 0, true);
  std::mt19937 generator(seed);
  const auto range = static_cast<uint32_t>(std::max(highest - lowest, 0) + 1);
  for (int i = 1; i <= weighted->NodeCount; ++i) {
    for (int j = graph.Directed ? 1 : i; j <= weighted->NodeCount; ++j) {
      if (HasGraphEdge(graph, i, j)) {
        AddGraphEdge(*weighted, i, j, static_cast<int16_t>(lowest + static_cast<int>(generator() % range)));
      }
    }
  }
  return weighted;
}

std::unique_ptr<TGraph> MakeRelabelledGraph(const TGraph& graph, const TRelabelling& image) {
  auto relabelled = MakeEdgelessGraph(graph.NodeCount, graph.Directed != 0, graph.EdgeWeights != nullptr);
  const int n = relabelled->NodeCount;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      if (!HasGraphEdge(graph, i, j)) continue;
      relabelled->Adjacency->At(image[i], image[j]) = graph.Adjacency->At(i, j);
      if (graph.EdgeWeights) relabelled->EdgeWeights->At(image[i], image[j]) = graph.EdgeWeights->At(i, j);
    }
  }
  return relabelled;
}

TRelabelling MakeRandomRelabelling(int nodes, uint32_t seed) {
  TRelabelling image{};
  const int n = std::clamp(nodes, 0, MaxNodes);
  for (int i = 1; i <= n; ++i) image[i] = i;
  std::mt19937 generator(seed);
  for (int k = n; k > 1; --k) std::swap(image[k], image[1 + generator() % k]);
  return image;
}

// Picks the edge and the free place among the pairs of different nodes
// (i < j when undirected), each by the generator.
std::unique_ptr<TGraph> MakeGraphWithOneEdgeMoved(const TGraph& graph, uint32_t seed) {
  TRelabelling identity{};
  for (int i = 1; i <= MaxNodes; ++i) identity[i] = i;
  auto moved = MakeRelabelledGraph(graph, identity);
  std::vector<std::pair<int, int>> edges;
  std::vector<std::pair<int, int>> free;
  for (int i = 1; i <= moved->NodeCount; ++i) {
    for (int j = graph.Directed ? 1 : i + 1; j <= moved->NodeCount; ++j) {
      if (i != j) (HasGraphEdge(*moved, i, j) ? edges : free).emplace_back(i, j);
    }
  }
  if (edges.empty() || free.empty()) return moved;
  std::mt19937 generator(seed);
  const auto [from, to] = edges[generator() % edges.size()];
  const auto [newFrom, newTo] = free[generator() % free.size()];
  const int16_t weight = moved->EdgeWeights ? moved->EdgeWeights->At(from, to) : int16_t{1};
  moved->Adjacency->At(from, to) = 0;
  if (moved->EdgeWeights) moved->EdgeWeights->At(from, to) = 0;
  if (!graph.Directed) {
    moved->Adjacency->At(to, from) = 0;
    if (moved->EdgeWeights) moved->EdgeWeights->At(to, from) = 0;
  }
  AddGraphEdge(*moved, newFrom, newTo, weight);
  return moved;
}
