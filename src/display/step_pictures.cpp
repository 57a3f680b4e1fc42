// What each step of a run puts on the graph and beside it. Every picture
// reads the graph's input data and the recorded run alone.
#include <algorithm>
#include <string>
#include <string_view>

#include "display/step_view.h"
#include "report/step_texts.h"
#include "step_texts.h"

namespace {

enum class TNodeState { Untouched, Waiting, Done, Now };

// One step of a run, with what its picture is made from.
struct TStepSight {
  const TGraph& Graph;
  const TStepRun& Run;
  std::size_t Index;
  const TStep& Step;
  uint16_t Language;
  TNodeSet Waiting;  // the nodes of Step.Waiting

  int Count() const { return Graph.NodeCount < MaxNodes ? Graph.NodeCount : MaxNodes; }
  bool IsLast() const { return Index + 1 == Run.Steps.size(); }
  std::string Text(TStepText text, std::initializer_list<std::string_view> values = {}) const {
    return StepText(text, Language, values);
  }
  // What the step looks at wins over what waits, what waits over what is
  // done: a node on the search's stack or queue was visited too.
  TNodeState StateOf(int node) const {
    if (node == Step.Node) return TNodeState::Now;
    if (HasNode(Waiting, node)) return TNodeState::Waiting;
    if (HasNode(Step.Done, node)) return TNodeState::Done;
    return TNodeState::Untouched;
  }
};

std::string Letter(int node) { return std::string(1, NodeLetter(node)); }

std::string EdgeLetters(const TNodePair& edge) { return Letter(edge.From) + Letter(edge.To); }

int ColourOf(TNodeState state) {
  switch (state) {
    case TNodeState::Now: return StepNowColour;
    case TNodeState::Waiting: return StepWaitingColour;
    case TNodeState::Done: return StepDoneColour;
    case TNodeState::Untouched: break;
  }
  return NodeColour;
}

char MarkOf(TNodeState state) {
  switch (state) {
    case TNodeState::Now: return '>';
    case TNodeState::Waiting: return '?';
    case TNodeState::Done: return '*';
    case TNodeState::Untouched: break;
  }
  return ' ';
}

bool Adjacent(const TGraph& graph, int from, int to) {
  return graph.Adjacency && graph.Adjacency->At(from, to) != 0;
}

std::string Number(int value, int none) { return value == none ? "-" : std::to_string(value); }

std::string OrNone(const TStepSight& s, std::string letters) {
  return letters.empty() ? s.Text(TStepText::NoNodes) : letters;
}

// The nodes the steps up to this one dealt with, in their order: the order
// settled, added, visited or taken.
std::string DoneInOrder(const TStepSight& s) {
  TWalk nodes;
  for (std::size_t k = 0; k <= s.Index; ++k) nodes.push_back(s.Run.Steps[k].Node);
  return WalkLetters(s.Graph, nodes);
}

// A long list of letters kept to two lines of the strip, its end or its
// start shown.
std::string Abridged(std::string letters, bool keepEnd) {
  constexpr std::size_t most = 2 * LegendColumns - 16;
  if (letters.size() <= most) return letters;
  if (keepEnd) return "..." + letters.substr(letters.size() - (most - 3));
  return letters.substr(0, most - 3) + "...";
}

// A table cell: the node's letter, its mark, a value and maybe a node.
std::string Cell(const std::string& name, char mark, const std::string& value, const std::string& tail) {
  std::string cell = name + mark;
  if (cell.size() + value.size() < StepCellWidth - (tail.empty() ? 0 : 2))
    cell.append(StepCellWidth - (tail.empty() ? 0 : 2) - cell.size() - value.size(), ' ');
  cell += value;
  if (!tail.empty()) cell += " " + tail;
  return cell;
}

// Lays the cells out in the rows the legend leaves, one a row or two; a
// table longer than that ends with "...".
void LayTable(const std::vector<TLegendLine>& cells, TStepPicture& picture) {
  const int used = static_cast<int>(picture.Graph.Legend.size());
  const std::size_t rows = used < StepStripRows ? static_cast<std::size_t>(StepStripRows - used) : 0;
  bool narrow = true;
  for (const TLegendLine& cell : cells) narrow = narrow && cell.Text.size() <= StepCellWidth;
  const std::size_t perRow = cells.size() <= rows || !narrow ? 1 : 2;
  for (std::size_t i = 0; i < cells.size(); i += perRow) {
    if (picture.Table.size() + 1 == rows && i + perRow < cells.size()) {
      picture.Table.push_back({"...", NodeColour});
      return;
    }
    if (perRow == 1) {
      picture.Table.push_back(cells[i]);
      continue;
    }
    std::string row = cells[i].Text;
    if (i + 1 < cells.size()) row += std::string(StepCellColumn - row.size(), ' ') + cells[i + 1].Text;
    picture.Table.push_back({row, NodeColour});
  }
}

// A node left untouched keeps the graph's own colour.
void ColourNode(const TStepSight& s, int node, TResultPicture& picture) {
  const TNodeState state = s.StateOf(node);
  if (state != TNodeState::Untouched) picture.NodeColours[static_cast<std::size_t>(node)] = ColourOf(state);
}

// The algorithms that keep a value per node: the node's colour, its mark
// and value where its weight stands, and its row of the table, with the
// node `tail` names there.
struct TNodeTable {
  TStepText Head;
  std::string (*Value)(const TStep& step, int node);
  int (*Tail)(const TStep& step, int node);  // a node, 0 for none
};

void AddNodeTable(const TStepSight& s, const TNodeTable& table, TStepPicture& picture) {
  TResultPicture& graph = picture.Graph;
  graph.NodeWeights = false;
  AddLegend(graph, s.Text(table.Head), NodeColour);
  std::vector<TLegendLine> cells;
  for (int node = 1; node <= s.Count(); ++node) {
    const TNodeState state = s.StateOf(node);
    const std::string value = table.Value(s.Step, node);
    ColourNode(s, node, graph);
    if (value != "-") {
      const std::string mark = state == TNodeState::Untouched ? "" : std::string(1, MarkOf(state));
      graph.NodeLabels[static_cast<std::size_t>(node)] = mark + value;
    }
    const int tail = table.Tail ? table.Tail(s.Step, node) : -1;
    const std::string tailText = tail < 0 ? "" : tail == 0 ? "-" : Letter(tail);
    cells.push_back({Cell(Letter(node), MarkOf(state), value, tailText), ColourOf(state)});
  }
  LayTable(cells, picture);
}

// The edges of the tree grown so far, then the edges the waiting nodes
// would come by, then the step's own.
void AddTreeEdges(const TStepSight& s, bool waitingEdges, TResultPicture& picture) {
  const bool directed = s.Graph.Directed != 0;
  for (int from = 1; from <= s.Count(); ++from)
    for (int to = 1; to <= s.Count(); ++to)
      if (HasNode(s.Step.Marked[static_cast<std::size_t>(from)], to) && (directed || from < to))
        picture.ColouredEdges.push_back({from, to, StepDoneColour});
  if (waitingEdges)
    for (int node : s.Step.Waiting)
      if (s.Step.Parent[static_cast<std::size_t>(node)] != 0)
        picture.ColouredEdges.push_back({s.Step.Parent[static_cast<std::size_t>(node)], node, StepWaitingColour});
  if (s.Step.Edge.From != 0) picture.ColouredEdges.push_back({s.Step.Edge.From, s.Step.Edge.To, StepNowColour});
}

void AddLists(const TStepSight& s, TStepText done, TStepText waiting, TStepPicture& picture) {
  TResultPicture& graph = picture.Graph;
  AddLegend(graph, s.Text(TStepText::Now, {Letter(s.Step.Node)}), StepNowColour);
  AddLegend(graph, s.Text(done, {DoneInOrder(s)}), StepDoneColour);
  AddLegend(graph, s.Text(waiting, {OrNone(s, WalkLetters(s.Graph, s.Step.Waiting))}), StepWaitingColour);
  if (s.IsLast() && s.Run.Unreached != 0)
    AddLegend(graph, s.Text(TStepText::NotReached, {SetLetters(s.Run.Unreached, s.Count(), "")}), NodeColour);
}

std::string CostValue(const TStep& step, int node) { return Number(step.Cost[static_cast<std::size_t>(node)], NoCost); }
std::string DepthValue(const TStep& step, int node) {
  return Number(step.Depth[static_cast<std::size_t>(node)], NoDistance);
}
std::string PredecessorsValue(const TStep& step, int node) {
  return std::to_string(step.PredecessorsLeft[static_cast<std::size_t>(node)]);
}
int ParentOf(const TStep& step, int node) { return step.Parent[static_cast<std::size_t>(node)]; }

void CheapestFirstPicture(const TStepSight& s, TStepText title, TStepText head, TStepText done, TStepText waiting,
                          TStepPicture& picture) {
  AddLegend(picture.Graph, s.Text(title, {Letter(s.Run.From)}), NodeColour);
  AddLists(s, done, waiting, picture);
  AddTreeEdges(s, true, picture.Graph);
  AddNodeTable(s, {head, CostValue, ParentOf}, picture);
}

void SearchPicture(const TStepSight& s, TStepText title, TStepText waiting, TStepPicture& picture) {
  AddLegend(picture.Graph, s.Text(title, {Letter(s.Run.From)}), NodeColour);
  AddLists(s, TStepText::Visited, waiting, picture);
  AddTreeEdges(s, false, picture.Graph);
  AddNodeTable(s, {TStepText::DepthParent, DepthValue, ParentOf}, picture);
}

// The edges out of the node taken are what the step looks at: they are
// what its successors wait for.
void TopologicalPicture(const TStepSight& s, TStepPicture& picture) {
  AddLegend(picture.Graph, s.Text(TStepText::TopologicalTitle), NodeColour);
  AddLists(s, TStepText::Order, TStepText::Ready, picture);
  for (int to = 1; to <= s.Count(); ++to)
    if (to != s.Step.Node && Adjacent(s.Graph, s.Step.Node, to))
      picture.Graph.ColouredEdges.push_back({s.Step.Node, to, StepNowColour});
  AddNodeTable(s, {TStepText::PredecessorsLeft, PredecessorsValue, nullptr}, picture);
}

// The walked edges numbered in their order, the trail's nodes waiting and
// those of the walk fixed from its end done.
void EulerPicture(const TStepSight& s, TStepPicture& picture) {
  TResultPicture& graph = picture.Graph;
  graph.EdgeWeights = false;
  for (std::size_t k = 0; k <= s.Index; ++k) {
    const TNodePair edge = s.Run.Steps[k].Edge;
    const int colour = k == s.Index ? StepNowColour : StepDoneColour;
    graph.ColouredEdges.push_back({edge.From, edge.To, colour});
    graph.EdgeLabels.push_back({edge.From, edge.To, std::to_string(k + 1), colour, false});
  }
  const std::size_t fixedCount = std::min(static_cast<std::size_t>(std::max(s.Step.Finished, 0)), s.Run.Walk.size());
  const TWalk fixed(s.Run.Walk.end() - static_cast<std::ptrdiff_t>(fixedCount), s.Run.Walk.end());
  const TNodeSet fixedNodes = WalkNodes(s.Graph, fixed);
  for (int node = 1; node <= s.Count(); ++node) {
    if (HasNode(fixedNodes, node)) graph.NodeColours[static_cast<std::size_t>(node)] = StepDoneColour;
    ColourNode(s, node, graph);
  }
  AddLegend(graph, s.Text(TStepText::EulerTitle), NodeColour);
  AddLegend(graph, s.Text(TStepText::Now, {EdgeLetters(s.Step.Edge)}), StepNowColour);
  AddLegend(graph, s.Text(TStepText::Trail, {OrNone(s, Abridged(WalkLetters(s.Graph, s.Step.Waiting), false))}),
            StepWaitingColour);
  AddLegend(graph, s.Text(TStepText::WalkFixed, {OrNone(s, Abridged(WalkLetters(s.Graph, fixed), true))}),
            StepDoneColour);
}

bool OnPath(const TWalk& path, int from, int to, bool directed) {
  for (std::size_t k = 1; k < path.size(); ++k)
    if ((path[k - 1] == from && path[k] == to) || (!directed && path[k - 1] == to && path[k] == from)) return true;
  return false;
}

// After the last step what the residual graph reaches is the source side of
// a minimum cut: the edges out of it make the cut.
std::vector<TNodePair> CutAfter(const TStepSight& s) {
  std::vector<TNodePair> cut;
  for (int from = 1; from <= s.Count(); ++from)
    for (int to = 1; to <= s.Count(); ++to)
      if (from != to && HasNode(s.Step.Done, from) && !HasNode(s.Step.Done, to) &&
          (Adjacent(s.Graph, from, to) || (!s.Graph.Directed && Adjacent(s.Graph, to, from))))
        cut.push_back({from, to});
  return cut;
}

// The flow so far as flow/capacity at every edge, the edges that carry
// some done, the step's path over them, and after the last step the
// minimum cut.
void FlowStepPicture(const TStepSight& s, TStepPicture& picture) {
  TResultPicture& graph = picture.Graph;
  const TStep& step = s.Step;
  const bool directed = s.Graph.Directed != 0;
  const std::vector<TNodePair> cut = s.IsLast() ? CutAfter(s) : std::vector<TNodePair>{};
  const auto inCut = [&cut](int from, int to) {
    for (const TNodePair& edge : cut)
      if ((edge.From == from && edge.To == to) || (edge.From == to && edge.To == from)) return true;
    return false;
  };
  TFlowAmounts amounts{};
  for (const TEdgeFlow& flow : step.Flow)
    amounts[static_cast<std::size_t>(flow.Edge.From)][static_cast<std::size_t>(flow.Edge.To)] = flow.Amount;
  graph.EdgeWeights = false;
  AddFlowLabels(
      s.Graph, amounts,
      [&](int from, int to, int flow) {
        if (OnPath(step.Path, from, to, directed)) return StepNowColour;
        if (inCut(from, to)) return MarkColour;
        return flow > 0 ? StepDoneColour : EdgeColour;
      },
      graph);
  std::vector<TLegendLine> cells;
  for (const TEdgeFlow& flow : step.Flow) {
    const bool onPath = OnPath(step.Path, flow.Edge.From, flow.Edge.To, directed);
    graph.ColouredEdges.push_back({flow.Edge.From, flow.Edge.To, StepDoneColour});
    cells.push_back({Cell(EdgeLetters(flow.Edge), ' ',
                          FlowOverCapacity(s.Graph, flow.Edge.From, flow.Edge.To, flow.Amount), ""),
                     onPath ? StepNowColour : StepDoneColour});
  }
  for (const TNodePair& edge : cut) graph.ColouredEdges.push_back({edge.From, edge.To, MarkColour});
  for (std::size_t k = 1; k < step.Path.size(); ++k)
    graph.ColouredEdges.push_back({step.Path[k - 1], step.Path[k], StepNowColour});
  for (int node = 1; node <= s.Count(); ++node)
    if (HasNode(step.Done, node)) graph.NodeColours[static_cast<std::size_t>(node)] = StepDoneColour;
  for (int node : step.Path) graph.NodeColours[static_cast<std::size_t>(node)] = StepNowColour;
  graph.NodeColours[static_cast<std::size_t>(s.Run.To)] = StepSinkColour;

  AddLegend(graph, s.Text(TStepText::FlowTitle, {Letter(s.Run.From), Letter(s.Run.To)}), NodeColour);
  AddLegend(graph, s.Text(TStepText::Path, {WalkLetters(s.Graph, step.Path)}), StepNowColour);
  AddLegend(graph, s.Text(TStepText::Bottleneck, {EdgeLetters(step.Edge)}), StepNowColour);
  AddLegend(graph, s.Text(TStepText::TotalFlow, {std::to_string(step.Total)}), NodeColour);
  AddLegend(graph, s.Text(TStepText::Reached, {SetLetters(step.Done, s.Count(), "")}), StepDoneColour);
  if (!cut.empty()) AddLegend(graph, s.Text(TStepText::MinimumCut, {PairLetters(s.Graph, cut)}), MarkColour);
  AddLegend(graph, s.Text(TStepText::FlowCapacity), NodeColour);
  LayTable(cells, picture);
}

void DrawRun(const TStepSight& s, TStepPicture& picture) {
  switch (s.Run.Algorithm) {
    case TStepAlgorithm::Dijkstra:
      CheapestFirstPicture(s, TStepText::DijkstraTitle, TStepText::CostVia, TStepText::Settled, TStepText::ToSettle,
                           picture);
      return;
    case TStepAlgorithm::Prim:
      CheapestFirstPicture(s, TStepText::PrimTitle, TStepText::WeightFrom, TStepText::InTree, TStepText::Candidates,
                           picture);
      return;
    case TStepAlgorithm::BreadthFirst: SearchPicture(s, TStepText::BreadthFirstTitle, TStepText::Queue, picture); return;
    case TStepAlgorithm::DepthFirst: SearchPicture(s, TStepText::DepthFirstTitle, TStepText::Stack, picture); return;
    case TStepAlgorithm::Topological: TopologicalPicture(s, picture); return;
    case TStepAlgorithm::Euler: EulerPicture(s, picture); return;
    case TStepAlgorithm::Flow: FlowStepPicture(s, picture); return;
  }
}

}  // namespace

// O(n^2) for the edges, O(steps) for the lists of what is done.
TStepPicture StepPicture(const TGraph& graph, const TStepRun& run, std::size_t step, uint16_t language) {
  const TStep& state = run.Steps[step];
  const TStepSight sight{graph, run, step, state, language, WalkNodes(graph, state.Waiting)};
  TStepPicture picture;
  DrawRun(sight, picture);
  picture.Keys = {{sight.Text(TStepText::KeysStep), NodeColour}, {sight.Text(TStepText::KeysEnds), NodeColour}};
  picture.Line = StepTextOnScreen(StepLine(graph, run, step, ReportLanguageOf(language)));
  return picture;
}
