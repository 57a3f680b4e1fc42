#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analysis/max_flow.h"
#include "analysis/step_runs.h"
#include "graph/graph_families.h"
#include "search_support.h"
#include "step_run_checks.h"
#include "test_support/letter_graph.h"

namespace {

TStepRun Flow(const TGraph& graph, int from, int to) { return RecordSteps(graph, TStepAlgorithm::Flow, from, to); }

// "ABDF 12 BD = 12": each path, its amount, its bottleneck and the total.
std::string Summary(const TStepRun& run) {
  std::string text;
  for (const TStep& step : run.Steps) {
    if (!text.empty()) text += ", ";
    text += LettersOfWalk(step.Path);
    text += ' ' + std::to_string(step.Value) + ' ' + EdgeLetters(step.Edge);
    text += " = ";
    text += std::to_string(step.Total);
  }
  return text.empty() ? "-" : text;
}

struct TFlowStepCase {
  const char* Name;
  TLetterGraph Graph;
  char From;
  char To;
  const char* Expected;
  const char* LastReach;
};

class FlowStepCases : public testing::TestWithParam<TFlowStepCase> {};

TEST_P(FlowStepCases, AugmentAlongTheShortestPathsFirstInLetterOrder) {
  const TFlowStepCase& c = GetParam();
  auto graph = MakeLetterGraph(c.Graph);
  const TStepRun run = Flow(*graph, NodeOf(c.From), NodeOf(c.To));
  EXPECT_EQ(run.Refusal, TStepRefusal::None);
  EXPECT_EQ(Summary(run), c.Expected);
  if (!run.Steps.empty()) {
    EXPECT_EQ(LettersOfSet(run.Steps.back().Done), c.LastReach);
  }
  ExpectSoundSteps(*graph, run);
}

const TLetterGraph Textbook = {.Nodes = 6, .Directed = true,
                               .Edges = "AB16 AC13 BC10 CB4 BD12 DC9 CE14 ED7 DF20 EF4", .EdgeWeights = true};

INSTANTIATE_TEST_SUITE_P(
    FlowSteps, FlowStepCases,
    testing::Values(
        TFlowStepCase{"Textbook", Textbook, 'A', 'F', "ABDF 12 BD = 12, ACEF 4 EF = 16, ACEDF 7 ED = 23", "ABCE"},
        TFlowStepCase{"TextbookBackwards", Textbook, 'F', 'A', "-", ""},
        // The second path goes back against the first one's flow on B-C.
        TFlowStepCase{"CancelsFlowAlongAnEdge", {.Nodes = 6, .Directed = true, .Edges = "AB BC CF AD DC BE EF"},
                      'A', 'F', "ABCF 1 AB = 1, ADCBEF 1 AD = 2", "A"},
        TFlowStepCase{"UndirectedEitherWay", {.Nodes = 3, .Edges = "BA5 CB3", .EdgeWeights = true}, 'C', 'A',
                      "CBA 3 CB = 3", "C"},
        TFlowStepCase{"WithoutWeightsEachEdgeCarriesOne", {.Nodes = 4, .Edges = "AB BD AC CD AD"}, 'A', 'D',
                      "AD 1 AD = 1, ABD 1 AB = 2, ACD 1 AC = 3", "A"},
        TFlowStepCase{"LoopsCarryNothing", {.Nodes = 2, .Edges = "AA-5 AB2 BB9", .EdgeWeights = true}, 'A', 'B',
                      "AB 2 AB = 2", "A"},
        TFlowStepCase{"ZeroWeightIsNoCapacity", {.Nodes = 3, .Edges = "AB0 AC2 CB1", .EdgeWeights = true}, 'A', 'B',
                      "ACB 1 CB = 1", "AC"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(FlowSteps, KeepTheFlowOnEachEdge) {
  const TStepRun run = Flow(*MakeLetterGraph(Textbook), 1, 6);
  ASSERT_EQ(run.Steps.size(), 3u);
  const auto flows = [&](size_t step) {
    std::string text;
    for (const TEdgeFlow& flow : run.Steps[step].Flow) text += ' ' + EdgeLetters(flow.Edge) + std::to_string(flow.Amount);
    return text;
  };
  EXPECT_EQ(flows(0), " AB12 BD12 DF12");
  EXPECT_EQ(flows(2), " AB12 AC11 BD12 CE11 DF19 ED7 EF4");
  const TStepRun cancelled =
      Flow(*MakeLetterGraph({.Nodes = 6, .Directed = true, .Edges = "AB BC CF AD DC BE EF"}), 1, 6);
  ASSERT_EQ(cancelled.Steps.size(), 2u);
  EXPECT_EQ(cancelled.Steps[1].Flow.size(), 6u);
  EXPECT_TRUE(std::none_of(cancelled.Steps[1].Flow.begin(), cancelled.Steps[1].Flow.end(),
                           [](const TEdgeFlow& flow) { return flow.Edge == TNodePair{2, 3}; }));
}

// The refusals come as FindMaxFlow's, in its order.
TStepRefusal AsStepRefusal(TFlowRefusal refusal) {
  switch (refusal) {
    case TFlowRefusal::None: return TStepRefusal::None;
    case TFlowRefusal::NoSuchNode: return TStepRefusal::NoSuchNode;
    case TFlowRefusal::SameNode: return TStepRefusal::SameNode;
    case TFlowRefusal::NegativeCapacity: return TStepRefusal::NegativeCapacity;
  }
  return TStepRefusal::None;
}

TEST(FlowSteps, RefuseAsTheMaximumFlowDoes) {
  const TLetterGraph negatives = {.Nodes = 4, .Directed = true, .Edges = "CB-1 BD-2 AB1 DA-3", .EdgeWeights = true};
  const TLetterGraph undirected = {.Nodes = 4, .Edges = "DC-1 CB2", .EdgeWeights = true};
  for (const TLetterGraph& sketch : {negatives, undirected, TLetterGraph{.Nodes = 0}, TLetterGraph{.Nodes = 3}}) {
    auto graph = MakeLetterGraph(sketch);
    for (int from = -1; from <= 5; ++from) {
      for (int to = -1; to <= 5; ++to) {
        const TMaxFlow flow = FindMaxFlow(*graph, from, to);
        const TStepRun run = Flow(*graph, from, to);
        EXPECT_EQ(run.Refusal, AsStepRefusal(flow.Refusal)) << from << " to " << to;
        EXPECT_EQ(run.Edge, flow.Negative);
        if (run.Refusal != TStepRefusal::None) {
          EXPECT_TRUE(run.Steps.empty());
        }
      }
    }
  }
  EXPECT_EQ(RefusalSummary(Flow(*MakeLetterGraph(negatives), 1, 4)), "NegativeCapacity BD");
  EXPECT_EQ(RefusalSummary(Flow(*MakeLetterGraph(undirected), 1, 2)), "NegativeCapacity CD");
}

// The residual graph as the test reads it: what each edge can still take.
using TResidual = std::vector<std::vector<int>>;

TResidual Capacities(const TGraph& graph) {
  TResidual capacity(graph.NodeCount + 1, std::vector<int>(graph.NodeCount + 1, 0));
  for (int u = 1; u <= graph.NodeCount; ++u) {
    for (int v = 1; v <= graph.NodeCount; ++v) capacity[u][v] = Follows(graph, u, v) ? WeightOf(graph, u, v) : 0;
  }
  return capacity;
}

// The first path in letter order among the shortest from `from` to `to`
// with room on every edge, by trying every path of each length; empty when
// there is none.
TWalk FirstShortestPath(const TResidual& residual, int n, int from, int to) {
  for (int length = 1; length < n; ++length) {
    TWalk path = {from};
    std::function<bool()> extend = [&]() {
      if (static_cast<int>(path.size()) == length + 1) return path.back() == to;
      for (int v = 1; v <= n; ++v) {
        if (residual[path.back()][v] <= 0 || std::find(path.begin(), path.end(), v) != path.end()) continue;
        path.push_back(v);
        if (extend()) return true;
        path.pop_back();
      }
      return false;
    };
    if (extend()) return path;
  }
  return {};
}

TNodeSet Reach(const TResidual& residual, int n, int from) {
  TNodeSet reached = NodeBit(from);
  for (int round = 0; round < n; ++round) {
    for (int u = 1; u <= n; ++u) {
      for (int v = 1; v <= n; ++v) reached |= HasNode(reached, u) && residual[u][v] > 0 ? NodeBit(v) : 0;
    }
  }
  return reached;
}

// Each step's path is the first shortest augmenting path of the residual
// graph kept beside the run, with room on every edge; its amount is the
// least room, on the step's edge, the first such; the flows and the reach
// follow from it; the last total is FindMaxFlow's value, with its flows and
// source side.
void ExpectFlowRun(const TGraph& graph, int from, int to) {
  const TStepRun run = Flow(graph, from, to);
  const TMaxFlow maximum = FindMaxFlow(graph, from, to);
  ASSERT_EQ(run.Refusal, AsStepRefusal(maximum.Refusal));
  if (run.Refusal != TStepRefusal::None) return;
  ExpectSoundSteps(graph, run);
  const int n = graph.NodeCount;
  const TResidual capacity = Capacities(graph);
  TResidual residual = capacity;
  int total = 0;
  for (size_t k = 0; k < run.Steps.size(); ++k) {
    const TStep& step = run.Steps[k];
    ASSERT_EQ(LettersOfWalk(step.Path), LettersOfWalk(FirstShortestPath(residual, n, from, to))) << "step " << k;
    int least = NoCost;
    TNodePair bottleneck;
    for (size_t e = 0; e + 1 < step.Path.size(); ++e) {
      const int room = residual[step.Path[e]][step.Path[e + 1]];
      ASSERT_GT(room, 0);
      if (room < least) {
        least = room;
        bottleneck = {step.Path[e], step.Path[e + 1]};
      }
    }
    EXPECT_EQ(step.Value, least) << "step " << k;
    EXPECT_EQ(step.Edge, bottleneck) << "step " << k;
    for (size_t e = 0; e + 1 < step.Path.size(); ++e) {
      residual[step.Path[e]][step.Path[e + 1]] -= least;
      residual[step.Path[e + 1]][step.Path[e]] += least;
    }
    total += least;
    EXPECT_EQ(step.Total, total);
    std::vector<TEdgeFlow> flows;
    for (int u = 1; u <= n; ++u) {
      for (int v = 1; v <= n; ++v) {
        if (capacity[u][v] > residual[u][v]) flows.push_back({{u, v}, capacity[u][v] - residual[u][v]});
      }
    }
    EXPECT_EQ(step.Flow, flows) << "step " << k;
    EXPECT_EQ(LettersOfSet(step.Done), LettersOfSet(Reach(residual, n, from))) << "step " << k;
  }
  EXPECT_TRUE(FirstShortestPath(residual, n, from, to).empty()) << "the run stops with a path left";
  EXPECT_EQ(total, maximum.Value);
  if (run.Steps.empty()) return;
  EXPECT_EQ(LettersOfSet(run.Steps.back().Done), LettersOfSet(maximum.SourceSide));
  for (const TEdgeFlow& flow : run.Steps.back().Flow) {
    EXPECT_EQ(flow.Amount, maximum.Flow[flow.Edge.From][flow.Edge.To]) << EdgeLetters(flow.Edge);
  }
}

TEST(FlowSteps, EdmondsKarpOnSmallRandomGraphs) {
  ForSmallGraphs(60, 0, 9, [](const TGraph& graph) {
    for (int from = 1; from <= graph.NodeCount; ++from) {
      for (int to = 1; to <= graph.NodeCount; ++to) ExpectFlowRun(graph, from, to);
    }
  });
}

TEST(FlowSteps, NegativeWeightsOnSmallRandomGraphs) {
  ForSmallGraphs(40, -2, 9, [](const TGraph& graph) { ExpectFlowRun(graph, 1, graph.NodeCount); });
}

TEST(FlowSteps, LargestCapacitiesDoNotOverflow) {
  auto graph = MakeRandomlyWeightedGraph(*MakeCompleteGraph(MaxNodes), 1, 32767, 32767);
  const TStepRun run = Flow(*graph, 1, MaxNodes);
  ASSERT_EQ(run.Steps.size(), static_cast<size_t>(MaxNodes - 1));
  EXPECT_EQ(run.Steps.back().Total, 25 * 32767);
  EXPECT_EQ(LettersOfWalk(run.Steps[0].Path), "AZ");
  EXPECT_EQ(LettersOfWalk(run.Steps[1].Path), "ABZ");
}

}  // namespace
