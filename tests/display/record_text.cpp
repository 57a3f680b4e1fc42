/*
 * Turns a graph into one line of text, so that a test can compare the whole record with a single
 * string. A helper writes each part and RecordText joins them with semicolons. A block that is
 * absent gets a wording of its own, different from that of a block full of zeros.
 */
#include "record_text.h"

#include <vector>

namespace {

std::string Pair(int from, int to) { return {NodeLetter(from), NodeLetter(to)}; }

// The word for an empty list comes from the caller, as each part has its own. The separator goes
// before a part once there is text.
std::string Joined(const std::vector<std::string>& parts, const char* none) {
  if (parts.empty()) return none;
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : " ") + part;
  return text;
}

std::string EdgesText(const TGraph& graph) {
  if (!graph.Adjacency) return "no adjacency";
  std::vector<std::string> pairs;
  // Goes through the matrix row by row, so an undirected edge appears twice, as AB and BA.
  for (int i = 1; i <= graph.NodeCount; ++i)
    for (int j = 1; j <= graph.NodeCount; ++j)
      if (graph.Adjacency->At(i, j) != 0) pairs.push_back(Pair(i, j));
  return "edges " + Joined(pairs, "none");
}

std::string NodeWeightsText(const TGraph& graph) {
  if (!graph.NodeWeights) return "no node weights";
  std::vector<std::string> weights;
  for (int i = 1; i <= graph.NodeCount; ++i) weights.push_back(std::to_string((*graph.NodeWeights)[i]));
  return "node weights " + Joined(weights, "of nothing");
}

std::string EdgeWeightsText(const TGraph& graph) {
  if (!graph.EdgeWeights) return "no edge weights";
  std::vector<std::string> weights;
  for (int i = 1; i <= graph.NodeCount; ++i)
    for (int j = 1; j <= graph.NodeCount; ++j)
      if (const int16_t weight = graph.EdgeWeights->At(i, j); weight != 0)
        weights.push_back(Pair(i, j) + "=" + std::to_string(weight));
  return "edge weights " + Joined(weights, "all 0");
}

std::string PositionsText(const TGraph& graph) {
  if (!graph.NodeX || !graph.NodeY) return "no positions";
  std::vector<std::string> places;
  const auto at = [&](int node) {
    return std::to_string((*graph.NodeX)[node]) + "," + std::to_string((*graph.NodeY)[node]);
  };
  // Neighbouring nodes at the same place are written as one run: 26 nodes at 230,235 give "A..Z
  // 230,235". The loop has no step of its own, as the next run starts after the last node of this
  // one.
  for (int first = 1; first <= graph.NodeCount;) {
    int last = first;
    while (last < graph.NodeCount && at(last + 1) == at(first)) ++last;
    const std::string names = last == first ? std::string{NodeLetter(first)}
                                            : std::string{NodeLetter(first), '.', '.', NodeLetter(last)};
    places.push_back(names + " " + at(first));
    first = last + 1;
  }
  return "at " + Joined(places, "nothing");
}

}  // namespace

std::string RecordText(const TGraph& graph) {
  return "nodes " + std::to_string(graph.NodeCount) + (graph.Directed ? ", directed" : ", undirected") +
         "; " + EdgesText(graph) + "; " + NodeWeightsText(graph) + "; " + EdgeWeightsText(graph) +
         "; " + PositionsText(graph);
}
