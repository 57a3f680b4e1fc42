#include "exchange/graph_builder.h"

#include <algorithm>

#include "exchange/number_text.h"

namespace {

std::string Quoted(std::string_view name) { return "'" + std::string(name) + "'"; }

// True when `name` is one of the first `count` letters.
bool IsLetterAmong(const std::string& name, size_t count) {
  return name.size() == 1 && name[0] >= 'A' && static_cast<size_t>(name[0] - 'A') < count;
}

// The value of a name written as a decimal integer without sign or leading
// zeros, as NetworkX names nodes; nothing for any other name.
std::optional<int> IntegerName(const std::string& name) {
  if (name.empty() || name.size() > 2 || (name.size() > 1 && name[0] == '0')) return std::nullopt;
  int value = 0;
  for (char c : name) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

int16_t ReadWeight(std::string_view text, int line) {
  int16_t weight = 0;
  if (!ParseWeight(text, weight)) {
    throw TImportRefusal{line, "weight " + Quoted(text) + " is not an integer in -32768..32767"};
  }
  if (weight <= -CostInfinity || weight >= CostInfinity) {
    throw TImportRefusal{line, "weight " + Quoted(text) +
                                   " is outside -9999..9999 (the analyses take 10000 for no path)"};
  }
  return weight;
}

int TGraphBuilder::AddNode(std::string_view name, int line) {
  // The search comes before the limit, so a known name still yields its number when all 26 places
  // are taken.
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
    // In an undirected graph A-B and B-A are the same edge, so the direction must be settled
    // before edges are added.
    if (!IsDirected && edge.From == to && edge.To == from) return &edge;
  }
  return nullptr;
}

// Both numbers must come from AddNode, as they index Nodes unchecked.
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

void TGraphBuilder::SetPosition(int node, TAreaPoint at, int line) {
  if (!InDrawingArea(at)) {
    throw TImportRefusal{line, "the position of " +
                                   Quoted(Nodes[static_cast<size_t>(node - 1)].Name) +
                                   " is outside the drawing area (x 0..460, y 0..471)"};
  }
  Nodes[static_cast<size_t>(node - 1)].Position = at;
}

// The node number of each node by its order of appearance (from index 0).
// Nodes all named by letters keep them, and nodes all named by integers
// take the letters of their values (0 is A, or 1 is A when no name is 0);
// the names between left out become nodes on no edge. Any other names
// make every node renamed A.. in order of appearance.
std::vector<int> TGraphBuilder::Numbering(TImportResult& result) const {
  bool keepLetters = true, integers = true, zero = false;
  int largest = 0;
  for (const TNode& node : Nodes) {
    keepLetters = keepLetters && IsLetterAmong(node.Name, MaxNodes);
    const std::optional<int> value = IntegerName(node.Name);
    integers = integers && value;
    zero = zero || value == 0;
    largest = std::max(largest, value.value_or(0));
  }
  const int shift = zero ? 1 : 0;  // 0..25 or 1..26 are A..Z
  const bool byValue = integers && largest + shift <= MaxNodes;
  std::vector<int> numbers;
  for (size_t i = 0; i < Nodes.size(); ++i) {
    if (keepLetters) {
      numbers.push_back(NodeOfLetter(Nodes[i].Name[0]));
      continue;
    }
    numbers.push_back(byValue ? *IntegerName(Nodes[i].Name) + shift : static_cast<int>(i) + 1);
    result.Renamed.emplace_back(Nodes[i].Name, NodeLetter(numbers.back()));
  }
  return numbers;
}

// Positions are kept when every node has one; the node named in the
// refusal is the first without.
bool TGraphBuilder::CheckPositions(const std::vector<int>& number, int count) const {
  std::vector<const TNode*> byNumber(static_cast<size_t>(count) + 1, nullptr);
  bool any = false;
  for (size_t i = 0; i < Nodes.size(); ++i) {
    // Sorted by final number, so the refusal names the lowest node without a position. A slot left
    // null is a letter skipped in the input: with A and C placed, B is refused.
    byNumber[static_cast<size_t>(number[i])] = &Nodes[i];
    any = any || Nodes[i].Position;
  }
  for (int node = 1; any && node <= count; ++node) {
    const TNode* named = byNumber[static_cast<size_t>(node)];
    if (named && named->Position) continue;
    const std::string name = named ? named->Name : std::string(1, NodeLetter(node));
    throw TImportRefusal{0, "node " + Quoted(name) + " has no position, while others have one"};
  }
  return any;
}

TImportResult TGraphBuilder::Finish() {
  TImportResult result;
  const std::vector<int> number = Numbering(result);
  int count = 0;
  // The highest number, not the number of names: B and D alone give a count of 4, and an empty
  // graph gives 0.
  for (int node : number) count = std::max(count, node);
  bool nodeWeights = false, edgeWeights = false;
  for (const TNode& node : Nodes) nodeWeights = nodeWeights || node.Weight;
  for (const TEdge& edge : Edges) edgeWeights = edgeWeights || edge.Weight;
  // Runs before the graph is created, and its result decides whether NodeX and NodeY are
  // allocated.
  const bool placed = CheckPositions(number, count);
  auto graph = CreateGraph();
  graph->NodeCount = static_cast<int16_t>(count);
  graph->Directed = IsDirected ? 1 : 0;
  bool allocated = EnsureBlock(graph->Adjacency);
  // The optional blocks are requested only if at least one node or edge has such a value;
  // FillNodes and FillEdges test the pointers to know what to write.
  if (nodeWeights) allocated = allocated && EnsureBlock(graph->NodeWeights);
  if (edgeWeights) allocated = allocated && EnsureBlock(graph->EdgeWeights);
  if (placed) allocated = allocated && EnsureBlock(graph->NodeX) && EnsureBlock(graph->NodeY);
  if (!allocated) throw TImportRefusal{0, "not enough memory"};
  FillNodes(*graph, number);
  FillEdges(*graph, number);
  result.Graph = std::move(graph);
  return result;
}

void TGraphBuilder::FillNodes(TGraph& graph, const std::vector<int>& number) const {
  for (size_t i = 0; i < Nodes.size(); ++i) {
    const int node = number[i];
    if (graph.NodeWeights) (*graph.NodeWeights)[node] = Nodes[i].Weight.value_or(0);
    if (graph.NodeX) SetNodePosition(graph, node, *Nodes[i].Position);
  }
}

void TGraphBuilder::FillEdges(TGraph& graph, const std::vector<int>& number) const {
  for (const TEdge& edge : Edges) {
    // Edges hold numbers in order of appearance, so both ends are translated to final numbers
    // before indexing the matrix.
    const int from = number[static_cast<size_t>(edge.From - 1)];
    const int to = number[static_cast<size_t>(edge.To - 1)];
    graph.Adjacency->At(from, to) = 1;
    // Undirected edges fill both entries, and the weights below follow the same pattern.
    if (!IsDirected) graph.Adjacency->At(to, from) = 1;
    if (!graph.EdgeWeights) continue;
    graph.EdgeWeights->At(from, to) = edge.Weight.value_or(0);
    if (!IsDirected) graph.EdgeWeights->At(to, from) = edge.Weight.value_or(0);
  }
}
