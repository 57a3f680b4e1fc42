// What each further analysis result puts on the graph. Every picture reads
// the graph's input data and the result alone, so a result made by hand
// draws as the analysis' own would.
#include <string>

#include "display/further_pictures.h"

namespace {

// The flow's source and sink, and the labels of the edges that carry flow.
constexpr int SourceColour = 10;  // light green
constexpr int SinkColour = 12;    // light red
constexpr int CarryingColour = 14;  // yellow

bool IsNode(const TGraph& graph, int node) { return node >= 1 && node <= graph.NodeCount && node <= MaxNodes; }

bool Adjacent(const TGraph& graph, int from, int to) {
  return graph.Adjacency && IsNode(graph, from) && IsNode(graph, to) && graph.Adjacency->At(from, to) != 0;
}

std::string NoneIfEmpty(std::string text) {
  return text.find_first_not_of(' ') == std::string::npos ? "none" : text;
}

// Marks the edge between a and b of the graph without directions: each way
// it has, or a to b when it has none (a result's edge is then still seen).
void MarkEither(const TGraph& graph, int a, int b, TResultPicture& picture) {
  if (!IsNode(graph, a) || !IsNode(graph, b)) return;
  const bool forward = Adjacent(graph, a, b), backward = Adjacent(graph, b, a);
  if (forward || !backward) picture.Marks.At(a, b) = 1;
  if (backward) picture.Marks.At(b, a) = 1;
}

void ColourNodes(const TGraph& graph, TNodeSet set, int colour, TResultPicture& picture) {
  for (int i = 1; i <= graph.NodeCount && i <= MaxNodes; ++i)
    if (HasNode(set, i)) picture.NodeColours[static_cast<size_t>(i)] = colour;
}

bool IsClosed(const TWalk& walk) { return walk.size() > 1 && walk.front() == walk.back(); }

bool InCut(const TMaxFlow& result, int a, int b, bool directed) {
  for (const TNodePair& pair : result.MinCut)
    if ((pair.From == a && pair.To == b) || (!directed && pair.From == b && pair.To == a)) return true;
  return false;
}

}  // namespace

std::string SetLetters(TNodeSet set, int nodeCount, std::string_view between) {
  std::string text;
  for (int i = 1; i <= nodeCount && i <= MaxNodes; ++i) {
    if (!HasNode(set, i)) continue;
    if (!text.empty()) text += between;
    text += NodeLetter(i);
  }
  return text;
}

std::string WalkLetters(const TGraph& graph, const TWalk& walk, std::string_view between) {
  std::string text;
  for (int node : walk) {
    if (!IsNode(graph, node)) continue;
    if (!text.empty()) text += between;
    text += NodeLetter(node);
  }
  return text;
}

TNodeSet WalkNodes(const TGraph& graph, const TWalk& walk) {
  TNodeSet set = 0;
  for (int node : walk)
    if (IsNode(graph, node)) set |= NodeBit(node);
  return set;
}

std::string PairLetters(const TGraph& graph, const std::vector<TNodePair>& pairs) {
  std::string text;
  for (const TNodePair& pair : pairs) {
    if (!IsNode(graph, pair.From) || !IsNode(graph, pair.To)) continue;
    if (!text.empty()) text += ' ';
    text += NodeLetter(pair.From);
    text += NodeLetter(pair.To);
  }
  return text;
}

// O(length of the walk).
TResultPicture WalkPicture(const TGraph& graph, const TWalk& walk, std::string_view title,
                           std::string_view note) {
  TResultPicture picture;
  picture.EdgeWeights = false;
  int steps = 0;
  for (size_t k = 1; k < walk.size(); ++k) {
    const int from = walk[k - 1], to = walk[k];
    if (!IsNode(graph, from) || !IsNode(graph, to)) continue;
    picture.Marks.At(from, to) = 1;
    picture.EdgeLabels.push_back({from, to, std::to_string(++steps), MarkColour, false});
  }
  AddLegend(picture, title, MarkColour);
  if (!note.empty()) AddLegend(picture, note, MarkColour);
  if (!walk.empty() && IsNode(graph, walk.front())) {
    picture.NodeColours[static_cast<size_t>(walk.front())] = MarkColour;
    std::string ends = std::string("from ") + NodeLetter(walk.front());
    if (!IsClosed(walk) && IsNode(graph, walk.back())) ends += std::string(" to ") + NodeLetter(walk.back());
    AddLegend(picture, ends, MarkColour);
  }
  AddLegend(picture, std::to_string(steps) + (steps == 1 ? " edge, " : " edges, ") + "numbered", MarkColour);
  AddLegend(picture, "", NodeColour);
  AddLegend(picture, WalkLetters(graph, walk), MarkColour);
  return picture;
}

TResultPicture BipartitePicture(const TGraph& graph, const TBipartite& result) {
  TResultPicture picture;
  const int n = graph.NodeCount;
  if (result.Bipartite) {
    AddLegend(picture, "Bipartite", NodeColour);
    for (int side = 0; side < 2; ++side) {
      const int colour = ClassColour(side + 1);
      ColourNodes(graph, result.Sides[static_cast<size_t>(side)], colour, picture);
      AddLegend(picture, "side " + std::to_string(side + 1) + ": " + SetLetters(result.Sides[static_cast<size_t>(side)], n, " "),
                colour);
    }
    return picture;
  }
  for (size_t k = 1; k < result.OddCycle.size(); ++k)
    MarkEither(graph, result.OddCycle[k - 1], result.OddCycle[k], picture);
  ColourNodes(graph, WalkNodes(graph, result.OddCycle), MarkColour, picture);
  AddLegend(picture, "Not bipartite", NodeColour);
  AddLegend(picture, "odd cycle:", MarkColour);
  AddLegend(picture, WalkLetters(graph, result.OddCycle), MarkColour);
  return picture;
}

TResultPicture ColoringPicture(const TGraph& graph, const TColoring& result) {
  TResultPicture picture;
  picture.NodeWeights = false;
  const int n = graph.NodeCount;
  for (int i = 1; i <= n && i <= MaxNodes; ++i) {
    const int colour = result.ColorOf[static_cast<size_t>(i)];
    if (colour < 1) continue;
    picture.NodeColours[static_cast<size_t>(i)] = ClassColour(colour);
    picture.NodeLabels[static_cast<size_t>(i)] = std::to_string(colour);
  }
  AddLegend(picture, "Colouring", NodeColour);
  AddLegend(picture, std::to_string(result.ChromaticNumber) + (result.ChromaticNumber == 1 ? " colour" : " colours"),
            NodeColour);
  for (int colour = 1; colour <= result.ChromaticNumber && colour <= MaxNodes; ++colour) {
    TNodeSet set = 0;
    for (int i = 1; i <= n && i <= MaxNodes; ++i)
      if (result.ColorOf[static_cast<size_t>(i)] == colour) set |= NodeBit(i);
    AddLegend(picture, std::to_string(colour) + ": " + SetLetters(set, n, " "), ClassColour(colour));
  }
  return picture;
}

TResultPicture CutsPicture(const TGraph& graph, const TCuts& result) {
  TResultPicture picture;
  const int n = graph.NodeCount;
  ColourNodes(graph, result.ArticulationPoints, MarkColour, picture);
  for (const TNodePair& bridge : result.Bridges) MarkEither(graph, bridge.From, bridge.To, picture);
  AddLegend(picture, "Cut nodes:", MarkColour);
  AddLegend(picture, NoneIfEmpty(SetLetters(result.ArticulationPoints, n, " ")), MarkColour);
  AddLegend(picture, "Bridges:", MarkColour);
  AddLegend(picture, NoneIfEmpty(PairLetters(graph, result.Bridges)), MarkColour);
  std::string blocks;
  for (TNodeSet block : result.Blocks) blocks += SetLetters(block, n, "") + " ";
  AddLegend(picture, "Blocks:", NodeColour);
  AddLegend(picture, NoneIfEmpty(blocks), NodeColour);
  return picture;
}

std::string FlowOverCapacity(const TGraph& graph, int from, int to, int amount) {
  const int capacity = graph.EdgeWeights ? graph.EdgeWeights->At(from, to) : 1;
  return std::to_string(amount) + "/" + std::to_string(capacity);
}

// O(n^2).
void AddFlowLabels(const TGraph& graph, const TFlowAmounts& flow, const TFlowColour& colour,
                   TResultPicture& picture) {
  const int n = graph.NodeCount;
  const auto add = [&](int from, int to, int amount) {
    picture.EdgeLabels.push_back({from, to, FlowOverCapacity(graph, from, to, amount), colour(from, to, amount),
                                  amount > 0});
  };
  for (int i = 1; i <= n && i <= MaxNodes; ++i) {
    for (int j = graph.Directed ? 1 : i + 1; j <= n && j <= MaxNodes; ++j) {
      if (i == j || !Adjacent(graph, i, j)) continue;
      const int along = flow[static_cast<size_t>(i)][static_cast<size_t>(j)];
      if (graph.Directed) {
        add(i, j, along);
        continue;
      }
      // Along an undirected edge the flow goes one way, shown by an arrowhead.
      const int net = along - flow[static_cast<size_t>(j)][static_cast<size_t>(i)];
      if (net < 0) add(j, i, -net);
      else add(i, j, net);
    }
  }
}

// O(n^2) for the edges' labels.
TResultPicture FlowPicture(const TGraph& graph, const TMaxFlow& result) {
  TResultPicture picture;
  picture.EdgeWeights = false;
  for (const TNodePair& edge : result.MinCut)
    if (IsNode(graph, edge.From) && IsNode(graph, edge.To)) picture.Marks.At(edge.From, edge.To) = 1;
  const bool directed = graph.Directed != 0;
  AddFlowLabels(
      graph, result.Flow,
      [&result, directed](int from, int to, int flow) {
        return InCut(result, from, to, directed) ? MarkColour : flow > 0 ? CarryingColour : EdgeColour;
      },
      picture);
  AddLegend(picture, "Maximum flow", NodeColour);
  if (IsNode(graph, result.From)) {
    picture.NodeColours[static_cast<size_t>(result.From)] = SourceColour;
    AddLegend(picture, std::string("from ") + NodeLetter(result.From), SourceColour);
  }
  if (IsNode(graph, result.To)) {
    picture.NodeColours[static_cast<size_t>(result.To)] = SinkColour;
    AddLegend(picture, std::string("to ") + NodeLetter(result.To), SinkColour);
  }
  AddLegend(picture, "value " + std::to_string(result.Value), NodeColour);
  AddLegend(picture, "flow/capacity", CarryingColour);
  AddLegend(picture, "minimum cut:", MarkColour);
  AddLegend(picture, NoneIfEmpty(PairLetters(graph, result.MinCut)), MarkColour);
  return picture;
}

TResultPicture MatchingPicture(const TGraph& graph, const TMatching& result) {
  TResultPicture picture;
  for (const TNodePair& edge : result.Edges) MarkEither(graph, edge.From, edge.To, picture);
  const size_t count = result.Edges.size();
  AddLegend(picture, "Maximum matching", NodeColour);
  AddLegend(picture, std::to_string(count) + (count == 1 ? " edge" : " edges"), MarkColour);
  if (graph.EdgeWeights) AddLegend(picture, "weight " + std::to_string(result.Weight), MarkColour);
  AddLegend(picture, NoneIfEmpty(PairLetters(graph, result.Edges)), MarkColour);
  return picture;
}

TResultPicture CliquePicture(const TGraph& graph, const TCliques& result) {
  TResultPicture picture;
  const int n = graph.NodeCount;
  ColourNodes(graph, result.Clique, MarkColour, picture);
  int size = 0;
  for (int i = 1; i <= n && i <= MaxNodes; ++i) {
    if (!HasNode(result.Clique, i)) continue;
    ++size;
    for (int j = i + 1; j <= n && j <= MaxNodes; ++j)
      if (HasNode(result.Clique, j) && (Adjacent(graph, i, j) || Adjacent(graph, j, i)))
        MarkEither(graph, i, j, picture);
  }
  AddLegend(picture, "Largest clique", NodeColour);
  AddLegend(picture, std::to_string(size) + (size == 1 ? " node:" : " nodes:"), MarkColour);
  AddLegend(picture, SetLetters(result.Clique, n, " "), MarkColour);
  return picture;
}
