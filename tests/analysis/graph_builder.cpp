/*
 * Turns a short edge list into a graph record and turns results back into text, so that a test can
 * state both its input and its expected output as strings. MakeGraph fills in the node count, the
 * direction, the adjacency and the weights; the analyses under test add their results to the same
 * record. The text helpers then read single results, while ComputedResults tells which results are
 * there at all.
 */
#include "graph_builder.h"

#include <sstream>
#include <utility>

#include "analysis/paths.h"

std::unique_ptr<TGraph> MakeGraph(int nodeCount, TKind kind, std::string_view edges,
                                  bool weighted) {
  auto graph = CreateGraph();
  graph->NodeCount = static_cast<int16_t>(nodeCount);
  graph->Directed = kind == TKind::Directed ? 1 : 0;
  graph->Adjacency = std::make_unique<TNodeMatrix>();
  if (weighted) graph->EdgeWeights = std::make_unique<TNodeMatrix>();
  std::istringstream tokens{std::string(edges)};
  std::string token;
  while (tokens >> token) {
    // Node maps 'A' to 1, so "AB-9999" gives 1, 2 and the weight -9999, sign included. The letters
    // are not checked here, so they must name nodes of the matrix.
    const int from = Node(token[0]);
    const int to = Node(token[1]);
    const int weight = token.size() > 2 ? std::stoi(token.substr(2)) : 0;
    graph->Adjacency->At(from, to) = 1;
    if (weighted) graph->EdgeWeights->At(from, to) = static_cast<int16_t>(weight);
    // A directed edge is done at this point; an undirected one goes on to be mirrored with the
    // same weight.
    if (kind == TKind::Directed) continue;
    graph->Adjacency->At(to, from) = 1;
    if (weighted) graph->EdgeWeights->At(to, from) = static_cast<int16_t>(weight);
  }
  return graph;
}

std::string LettersOf(const TNodeArray& nodes, int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += NodeLetter(nodes[i]);
  return text;
}

std::string NumbersOf(const TNodeArray& values, int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) {
    if (i > 1) text += ' ';
    text += std::to_string(values[i]);
  }
  return text;
}

std::string FullPath(const TGraph& graph, char from, char to) {
  // PathString yields the inner letters only, so both ends are added here. With no inner node the
  // text is just the ends, even where no path exists.
  std::string path(1, from);
  path += PathString(graph, Node(from), Node(to));
  path += to;
  return path;
}

std::string ComputedResults(const TGraph& graph) {
  const std::pair<const char*, bool> results[] = {
      {"EdgeCount", graph.EdgeCount != -1},
      {"ComponentCount", graph.ComponentCount != -1},
      {"Center", graph.Center != -1},
      {"TreeCost", graph.TreeCost != -1},
      {"StrongCount", graph.StrongCount != -1},
      {"IsDag", graph.IsDag != DagNotComputed},
      {"Incidence", graph.Incidence != nullptr},
      {"ComponentOf", graph.ComponentOf != nullptr},
      {"OutDegree", graph.OutDegree != nullptr},
      {"InDegree", graph.InDegree != nullptr},
      {"PruferCode", graph.PruferCode != nullptr},
      {"PathCost", graph.PathCost != nullptr},
      {"PathVia", graph.PathVia != nullptr},
      {"Eccentricity", graph.Eccentricity != nullptr},
      {"SpanningTree", graph.SpanningTree != nullptr},
      {"FinishOrder", graph.FinishOrder != nullptr},
      {"StrongOf", graph.StrongOf != nullptr},
  };
  std::string text;
  for (const auto& [name, present] : results) {
    if (!present) continue;
    if (!text.empty()) text += ' ';
    text += name;
  }
  return text;
}
