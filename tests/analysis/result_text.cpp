#include "result_text.h"

#include <utility>

#include "analysis/paths.h"
#include "test_support/letter_graph.h"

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
  std::string path(1, from);
  path += PathString(graph, NodeOf(from), NodeOf(to));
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
