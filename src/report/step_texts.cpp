#include "report/step_texts.h"

#include <initializer_list>
#include <iterator>
#include <optional>

#include "codepage/cp437.h"
#include "codepage/utf8.h"
#include "report/node_letters.h"
#include "report/report_text_utf8.h"

namespace {

enum TPhrase : int {
  StepOf,
  DijkstraStart,
  DijkstraSettle,
  PrimStart,
  PrimAdd,
  SearchStart,
  SearchVisit,
  TopologicalTake,
  TopologicalTakeNone,
  EulerWalk,
  EulerBack,
  EulerDone,
  FlowAugment,
  NoSteps,
  NoStepsFlow,
  NoStepsNoNodes,
  NoSuchNodeAmong,
  NoSuchNodeOnly,
  NoSuchNodeNone,
  SameNode,
  NegativeWeight,
  NegativeCapacity,
  DirectedGraph,
  Disconnected,
  UndirectedGraph,
  DirectedCycle,
  EulerNoEdges,
  EulerOddDegrees,
  EulerUnbalanced,
  EulerSeparate,
  PhraseCount,  // not a phrase: how many there are
};

struct TPhraseRow {
  TPhrase Phrase;
  std::string_view English;
  std::string_view Hungarian;
};

// Row i is phrase i; %1, %2, ... stand for the values in their order.
constexpr TPhraseRow Phrases[] = {
    {StepOf, "Step %1 of %2: ", "%1/%2. lépés: "},
    {DijkstraStart, "%1 settled at cost 0, the start",
     "%1 véglegesítve, költsége 0, ez a kezdőcsúcs"},
    {DijkstraSettle, "%1 settled at cost %2, from %3", "%1 véglegesítve, költsége %2, elődje %3"},
    {PrimStart, "%1 starts the tree", "a fa kezdőcsúcsa %1"},
    {PrimAdd, "%1 added by edge %2 of weight %3, tree weight %4",
     "%1 a fába került, él: %2, súlya %3, a fa súlya %4"},
    {SearchStart, "%1 visited, the start, at depth 0",
     "%1 meglátogatva, ez a kezdőcsúcs, mélysége 0"},
    {SearchVisit, "%1 visited from %2 at depth %3", "%1 meglátogatva, szülője %2, mélysége %3"},
    {TopologicalTake, "%1 taken, now ready: %2", "%1 a sorrendbe került, szabaddá vált: %2"},
    {TopologicalTakeNone, "%1 taken, no node becomes ready",
     "%1 a sorrendbe került, nem vált szabaddá csúcs"},
    {EulerWalk, "walked edge %1", "bejárt él: %1"},
    {EulerBack, "walked edge %1, then backed up to %2", "bejárt él: %1, majd visszalépés %2-ig"},
    {EulerDone, "walked edge %1, the walk is complete", "bejárt él: %1, a séta teljes"},
    {FlowAugment, "augmented along %1 by %2, total %3",
     "javító út: %1, %2 egységgel, a folyam összesen %3"},
    {NoSteps, "No steps: %1", "Nincs lépés: %1"},
    {NoStepsFlow, "the flow from %1 to %2 is 0", "a folyam %1 és %2 között 0"},
    {NoStepsNoNodes, "the graph has no nodes", "a gráfnak nincs csúcsa"},
    {NoSuchNodeAmong, "there is no node %1 (its nodes are A to %2)",
     "nincs %1 csúcs (a gráf csúcsai: A-%2)"},
    {NoSuchNodeOnly, "there is no node %1 (its only node is A)",
     "nincs %1 csúcs (a gráf egyetlen csúcsa A)"},
    {NoSuchNodeNone, "there is no node %1 (the graph has no nodes)",
     "nincs %1 csúcs (a gráfnak nincs csúcsa)"},
    {SameNode, "the flow's source and sink are the same node %1",
     "a folyam forrása és nyelője ugyanaz a csúcs: %1"},
    {NegativeWeight, "Dijkstra cannot take the negative weight of the edge %1",
     "Dijkstra algoritmusa nem kezel negatív élsúlyt, %1 súlya pedig negatív"},
    {NegativeCapacity, "the maximum flow cannot take the negative capacity of the edge %1",
     "a maximális folyam nem számolható negatív kapacitással, %1 kapacitása pedig negatív"},
    {DirectedGraph, "Prim's algorithm needs an undirected graph",
     "Prim algoritmusához irányítatlan gráf kell"},
    {Disconnected, "Prim's algorithm needs a connected graph, and %1 does not reach %2",
     "Prim algoritmusához összefüggő gráf kell, %1 felől nem érhető el: %2"},
    {UndirectedGraph, "a topological order needs a directed graph",
     "topologikus sorrendhez irányított gráf kell"},
    {DirectedCycle, "there is no topological order: %1 is a directed cycle",
     "nincs topologikus sorrend: %1 irányított kör"},
    {EulerNoEdges, "there is no Euler walk: the graph has no edges",
     "nincs Euler-vonal, mert a gráfnak nincs éle"},
    {EulerOddDegrees, "there is no Euler walk: more than two nodes have odd degree: %1",
     "nincs Euler-vonal, mert kettőnél több csúcs foka páratlan: %1"},
    {EulerUnbalanced, "there is no Euler walk: in- and out-degrees differ at: %1",
     "nincs Euler-vonal, mert a ki- és a befok eltér: %1"},
    {EulerSeparate, "there is no Euler walk: the edges lie in separate pieces",
     "nincs Euler-vonal, mert az élek nem egy összefüggő részben vannak"},
};

constexpr bool PhrasesInEnumOrder() {
  for (size_t row = 0; row < std::size(Phrases); ++row) {
    if (static_cast<size_t>(Phrases[row].Phrase) != row) return false;
  }
  return std::size(Phrases) == PhraseCount;
}
static_assert(PhrasesInEnumOrder());

// The phrase in the language with its values put in.
std::string Say(TReportLanguage language, TPhrase phrase,
                std::initializer_list<std::string_view> values = {}) {
  const TPhraseRow& row = Phrases[phrase];
  return FillStepPattern(language == LanguageEnglish ? row.English : row.Hungarian, values);
}

std::string Letter(int node) { return std::string(1, NodeLetterOrMark(node)); }

std::string ListText(TNodeSet set) {
  std::string text;
  for (int node = 1; node <= MaxNodes; ++node) {
    if (!HasNode(set, node)) continue;
    if (!text.empty()) text += ' ';
    text += Letter(node);
  }
  return text;
}

// The nodes the taken node makes ready: those it leads to among the ready.
TNodeSet NowReady(const TGraph& graph, const TStep& step) {
  TNodeSet ready = 0;
  for (int node : step.Waiting) {
    if (graph.Adjacency && graph.Adjacency->At(step.Node, node) != 0) ready |= NodeBit(node);
  }
  return ready;
}

std::string Number(int value) { return std::to_string(value); }

std::string EulerStep(const TStepRun& run, size_t index, TReportLanguage language) {
  const TStep& step = run.Steps[index];
  const std::string edge = EdgeLetters(step.Edge);
  if (step.Waiting.empty()) return Say(language, EulerDone, {edge});
  const int finishedBefore = index == 0 ? 0 : run.Steps[index - 1].Finished;
  if (step.Finished > finishedBefore)
    return Say(language, EulerBack, {edge, Letter(step.Waiting.back())});
  return Say(language, EulerWalk, {edge});
}

// What the step did, after "Step K of N: ".
std::string StepDeed(const TGraph& graph, const TStepRun& run, size_t index,
                     TReportLanguage language) {
  const TStep& step = run.Steps[index];
  const std::string node = Letter(step.Node);
  const bool start = step.Edge.From == 0;
  switch (run.Algorithm) {
    case TStepAlgorithm::Dijkstra:
      if (start) return Say(language, DijkstraStart, {node});
      return Say(language, DijkstraSettle, {node, Number(step.Value), Letter(step.Edge.From)});
    case TStepAlgorithm::Prim:
      if (start) return Say(language, PrimStart, {node});
      return Say(language, PrimAdd,
                 {node, EdgeLetters(step.Edge), Number(step.Value), Number(step.Total)});
    case TStepAlgorithm::BreadthFirst:
    case TStepAlgorithm::DepthFirst:
      if (start) return Say(language, SearchStart, {node});
      return Say(language, SearchVisit, {node, Letter(step.Edge.From), Number(step.Value)});
    case TStepAlgorithm::Topological: {
      const TNodeSet ready = NowReady(graph, step);
      if (ready == 0) return Say(language, TopologicalTakeNone, {node});
      return Say(language, TopologicalTake, {node, ListText(ready)});
    }
    case TStepAlgorithm::Euler:
      return EulerStep(run, index, language);
    case TStepAlgorithm::Flow:
      return Say(language, FlowAugment,
                 {WalkLetters(step.Path), Number(step.Value), Number(step.Total)});
  }
  return {};
}

std::string NoSuchNodeText(const TStepRun& run, int nodeCount, TReportLanguage language) {
  const std::string node = Letter(MissingNode(run, nodeCount));
  if (nodeCount <= 0) return Say(language, NoSuchNodeNone, {node});
  if (nodeCount == 1) return Say(language, NoSuchNodeOnly, {node});
  return Say(language, NoSuchNodeAmong, {node, Letter(nodeCount)});
}

std::string NoEulerWalk(const TStepRun& run, TReportLanguage language) {
  switch (run.EulerReason) {
    case TEulerReason::OddDegrees:
      return Say(language, EulerOddDegrees, {ListText(run.Nodes)});
    case TEulerReason::UnbalancedDegrees:
      return Say(language, EulerUnbalanced, {ListText(run.Nodes)});
    case TEulerReason::SeparatePieces:
      return Say(language, EulerSeparate);
    case TEulerReason::None:
    case TEulerReason::NoEdges:
      break;
  }
  return Say(language, EulerNoEdges);
}

}  // namespace

std::string StepLine(const TGraph& graph, const TStepRun& run, size_t index,
                     TReportLanguage language) {
  if (index >= run.Steps.size()) return {};
  return Say(language, StepOf,
             {Number(static_cast<int>(index) + 1), Number(static_cast<int>(run.Steps.size()))}) +
         StepDeed(graph, run, index, language);
}

std::string NoStepsLine(const TStepRun& run, TReportLanguage language) {
  const std::string why = run.Algorithm == TStepAlgorithm::Flow
                              ? Say(language, NoStepsFlow, {Letter(run.From), Letter(run.To)})
                              : Say(language, NoStepsNoNodes);
  return Say(language, NoSteps, {why});
}

std::string StepRefusalText(const TStepRun& run, int nodeCount, TReportLanguage language) {
  switch (run.Refusal) {
    case TStepRefusal::NoSuchNode:
      return NoSuchNodeText(run, nodeCount, language);
    case TStepRefusal::SameNode:
      return Say(language, SameNode, {Letter(run.From)});
    case TStepRefusal::NegativeWeight:
      return Say(language, NegativeWeight, {EdgeLetters(run.Edge)});
    case TStepRefusal::NegativeCapacity:
      return Say(language, NegativeCapacity, {EdgeLetters(run.Edge)});
    case TStepRefusal::DirectedGraph:
      return Say(language, DirectedGraph);
    case TStepRefusal::Disconnected:
      return Say(language, Disconnected, {Letter(run.From), ListText(run.Nodes)});
    case TStepRefusal::UndirectedGraph:
      return Say(language, UndirectedGraph);
    case TStepRefusal::DirectedCycle:
      return Say(language, DirectedCycle, {WalkLetters(run.Cycle)});
    case TStepRefusal::NoEulerWalk:
      return NoEulerWalk(run, language);
    case TStepRefusal::None:
      break;
  }
  return {};
}

int MissingNode(const TStepRun& run, int nodeCount) {
  return run.From < 1 || run.From > nodeCount ? run.From : run.To;
}

std::string StepTextOnScreen(std::string_view utf8) {
  std::string bytes;
  for (size_t at = 0; at < utf8.size();) {
    const TUtf8Char c = DecodeUtf8(utf8, at);
    if (c.Length == 0) {
      bytes += '?';
      ++at;
      continue;
    }
    at += c.Length;
    std::optional<uint8_t> byte = UnicodeToCp437(c.Code);
    for (const THungarianStandIn& standIn : HungarianStandIns) {
      if (c.Code == standIn.Letter) byte = standIn.Byte;
    }
    bytes += static_cast<char>(byte.value_or('?'));
  }
  return bytes;
}

std::string FillStepPattern(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
    const auto value = static_cast<size_t>(next - '1');
    if (pattern[at] == '%' && next >= '1' && next <= '9' && value < values.size()) {
      text += std::data(values)[value];
      ++at;
    } else {
      text += pattern[at];
    }
  }
  return text;
}
