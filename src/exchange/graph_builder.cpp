#include "exchange/graph_builder.h"

#include "exchange/graph_edges.h"

namespace {

std::string Quoted(std::string_view name) { return "'" + std::string(name) + "'"; }

// True when `name` is one of the first `count` letters.
bool IsLetterAmong(const std::string& name, size_t count) {
  return name.size() == 1 && name[0] >= 'A' && static_cast<size_t>(name[0] - 'A') < count;
}

}  // namespace

int TGraphBuilder::AddNode(std::string_view name, int line) {
  for (size_t i = 0; i < Nodes.size(); ++i) {
    if (Nodes[i].Name == name) return static_cast<int>(i) + 1;
  }
  if (name.empty()) throw TImportRefusal{line, "a node without a name"};
  if (Nodes.size() == MaxNodes) {
    throw TImportRefusal{line, "more than 26 nodes (" + Quoted(name) + " is the 27th)"};
  }
  Nodes.push_back({std::string(name), std::nullopt, std::nullopt});
  return static_cast<int>(Nodes.size());
}

TGraphBuilder::TEdge* TGraphBuilder::FindEdge(int from, int to) {
  for (TEdge& edge : Edges) {
    if (edge.From == from && edge.To == to) return &edge;
    if (!IsDirected && edge.From == to && edge.To == from) return &edge;
  }
  return nullptr;
}

void TGraphBuilder::AddEdge(int from, int to, std::optional<int16_t> weight, int line) {
  const std::string& fromName = Nodes[static_cast<size_t>(from - 1)].Name;
  if (from == to) throw TImportRefusal{line, "a self-loop at " + Quoted(fromName)};
  TEdge* earlier = FindEdge(from, to);
  if (!earlier) {
    Edges.push_back({from, to, weight});
  } else if (earlier->Weight != weight) {
    const std::string& toName = Nodes[static_cast<size_t>(to - 1)].Name;
    throw TImportRefusal{line, "a parallel edge " + Quoted(fromName) + " " + Quoted(toName) +
                                   " with another weight"};
  }
}

void TGraphBuilder::SetNodeWeight(int node, int16_t weight) {
  Nodes[static_cast<size_t>(node - 1)].Weight = weight;
}

void TGraphBuilder::SetPosition(int node, int x, int y, int line) {
  if (x < 0 || x > DrawingRight || y < 0 || y > DrawingBottom) {
    throw TImportRefusal{line, "the position of " +
                                   Quoted(Nodes[static_cast<size_t>(node - 1)].Name) +
                                   " is outside the drawing area (x 0..460, y 0..471)"};
  }
  Nodes[static_cast<size_t>(node - 1)].Position = std::make_pair(x, y);
}

// The node number of each node by its order of appearance (from index 0).
// Names are distinct, so n names that are each among the first n letters
// are those letters.
std::vector<int> TGraphBuilder::Numbering(TImportResult& result) const {
  bool keepLetters = true;
  for (const TNode& node : Nodes)
    keepLetters = keepLetters && IsLetterAmong(node.Name, Nodes.size());
  std::vector<int> numbers;
  for (size_t i = 0; i < Nodes.size(); ++i) {
    numbers.push_back(keepLetters ? Nodes[i].Name[0] - 'A' + 1 : static_cast<int>(i) + 1);
    if (!keepLetters) result.Renamed.emplace_back(Nodes[i].Name, NodeLetter(numbers.back()));
  }
  return numbers;
}

TImportResult TGraphBuilder::Finish() {
  TImportResult result;
  size_t placed = 0;
  bool nodeWeights = false, edgeWeights = false;
  for (const TNode& node : Nodes) {
    placed += node.Position ? 1 : 0;
    nodeWeights = nodeWeights || node.Weight;
  }
  for (const TEdge& edge : Edges) edgeWeights = edgeWeights || edge.Weight;
  if (placed != 0 && placed != Nodes.size()) {
    throw TImportRefusal{0, "some nodes have a position and others not"};
  }
  const std::vector<int> number = Numbering(result);
  auto graph = CreateGraph();
  graph->NodeCount = static_cast<int16_t>(Nodes.size());
  graph->Directed = IsDirected ? 1 : 0;
  bool allocated = EnsureBlock(graph->Adjacency);
  if (nodeWeights) allocated = allocated && EnsureBlock(graph->NodeWeights);
  if (edgeWeights) allocated = allocated && EnsureBlock(graph->EdgeWeights);
  if (placed != 0) allocated = allocated && EnsureBlock(graph->NodeX) && EnsureBlock(graph->NodeY);
  if (!allocated) throw TImportRefusal{0, "not enough memory"};
  for (size_t i = 0; i < Nodes.size(); ++i) {
    const int node = number[i];
    if (nodeWeights) (*graph->NodeWeights)[node] = Nodes[i].Weight.value_or(0);
    if (placed == 0) continue;
    (*graph->NodeX)[node] = static_cast<int16_t>(Nodes[i].Position->first);
    (*graph->NodeY)[node] = static_cast<int16_t>(Nodes[i].Position->second);
  }
  for (const TEdge& edge : Edges) {
    const int from = number[static_cast<size_t>(edge.From - 1)];
    const int to = number[static_cast<size_t>(edge.To - 1)];
    graph->Adjacency->At(from, to) = 1;
    if (!IsDirected) graph->Adjacency->At(to, from) = 1;
    if (!edgeWeights) continue;
    graph->EdgeWeights->At(from, to) = edge.Weight.value_or(0);
    if (!IsDirected) graph->EdgeWeights->At(to, from) = edge.Weight.value_or(0);
  }
  result.Graph = std::move(graph);
  return result;
}
