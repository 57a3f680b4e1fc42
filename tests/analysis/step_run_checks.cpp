#include "step_run_checks.h"

#include <gtest/gtest.h>

#include "graph/graph_families.h"
#include "search_support.h"

bool Follows(const TGraph& graph, int u, int v) {
  return u != v && (HasEdge(graph, u, v) || (!graph.Directed && HasEdge(graph, v, u)));
}

int WeightOf(const TGraph& graph, int u, int v) {
  if (!graph.EdgeWeights) return 1;
  if (graph.Directed) return graph.EdgeWeights->At(u, v);
  const int low = std::min(u, v);
  const int high = std::max(u, v);
  return HasEdge(graph, low, high) ? graph.EdgeWeights->At(low, high) : graph.EdgeWeights->At(high, low);
}

std::array<int, MaxNodes + 1> EdgeCounts(const TGraph& graph, int from) {
  std::array<int, MaxNodes + 1> count;
  count.fill(NoDistance);
  count[from] = 0;
  for (int round = 0; round < graph.NodeCount; ++round) {
    for (int u = 1; u <= graph.NodeCount; ++u) {
      for (int v = 1; v <= graph.NodeCount; ++v) {
        if (count[u] != NoDistance && Follows(graph, u, v) && (count[v] == NoDistance || count[u] + 1 < count[v])) {
          count[v] = count[u] + 1;
        }
      }
    }
  }
  return count;
}

const char* RefusalName(TStepRefusal refusal) {
  switch (refusal) {
    case TStepRefusal::None: return "None";
    case TStepRefusal::NoSuchNode: return "NoSuchNode";
    case TStepRefusal::SameNode: return "SameNode";
    case TStepRefusal::NegativeWeight: return "NegativeWeight";
    case TStepRefusal::NegativeCapacity: return "NegativeCapacity";
    case TStepRefusal::DirectedGraph: return "DirectedGraph";
    case TStepRefusal::Disconnected: return "Disconnected";
    case TStepRefusal::UndirectedGraph: return "UndirectedGraph";
    case TStepRefusal::DirectedCycle: return "DirectedCycle";
    case TStepRefusal::NoEulerWalk: return "NoEulerWalk";
  }
  return "?";
}

namespace {

std::string Letter(int node) { return node >= 1 && node <= MaxNodes ? std::string(1, NodeLetter(node)) : "-"; }

bool IsNodeRun(TStepAlgorithm algorithm) {
  return algorithm != TStepAlgorithm::Euler && algorithm != TStepAlgorithm::Flow;
}

}  // namespace

std::string RefusalSummary(const TStepRun& run) {
  std::string text = RefusalName(run.Refusal);
  if (run.Refusal == TStepRefusal::NoEulerWalk) text += std::string(" ") + EulerReasonName(run.EulerReason);
  if (run.Edge != TNodePair{}) text += ' ' + EdgeLetters(run.Edge);
  if (!run.Cycle.empty()) text += ' ' + LettersOfWalk(run.Cycle);
  if (run.Nodes != 0) text += ' ' + LettersOfSet(run.Nodes);
  return text;
}

std::string StepLetters(const TStepRun& run) {
  std::string text;
  for (const TStep& step : run.Steps) text += Letter(step.Node);
  return text.empty() ? "-" : text;
}

std::string NodeSteps(const TStepRun& run) {
  std::string text;
  for (const TStep& step : run.Steps) {
    if (!text.empty()) text += ' ';
    text += Letter(step.Node) + std::to_string(step.Value) + Letter(step.Edge.From);
  }
  if (run.Unreached != 0) text += std::string(", unreached ") + LettersOfSet(run.Unreached);
  return text;
}

std::string WaitingLists(const TStepRun& run) {
  std::string text;
  for (const TStep& step : run.Steps) {
    if (!text.empty()) text += ' ';
    text += LettersOfWalk(step.Waiting);
  }
  return text;
}

std::string EdgeLetters(TNodePair edge) { return Letter(edge.From) + Letter(edge.To); }

std::string StepEdges(const TStepRun& run) {
  std::string text;
  for (const TStep& step : run.Steps) {
    if (!text.empty()) text += ' ';
    text += EdgeLetters(step.Edge);
  }
  return text;
}

void ExpectSoundSteps(const TGraph& graph, const TStepRun& run) {
  if (run.Refusal != TStepRefusal::None) {
    EXPECT_TRUE(run.Steps.empty()) << RefusalName(run.Refusal);
    return;
  }
  TNodeSet done = 0;
  for (size_t k = 0; k < run.Steps.size(); ++k) {
    const TStep& step = run.Steps[k];
    if (IsNodeRun(run.Algorithm)) {
      EXPECT_FALSE(HasNode(done, step.Node)) << "step " << k;
      EXPECT_EQ(step.Done, done | NodeBit(step.Node)) << "step " << k;
      done = step.Done;
      TNodeSet waiting = 0;
      for (int node : step.Waiting) {
        EXPECT_FALSE(HasNode(waiting, node)) << "step " << k << " waits twice for " << Letter(node);
        waiting |= NodeBit(node);
      }
      // A search visits a node when it first sees it, before it waits.
      const bool search = run.Algorithm == TStepAlgorithm::BreadthFirst || run.Algorithm == TStepAlgorithm::DepthFirst;
      EXPECT_EQ(waiting & step.Done, search ? waiting : 0u) << "step " << k;
    }
    for (int u = 1; u <= MaxNodes; ++u) {
      for (int v = 1; v <= MaxNodes; ++v) {
        if (!HasNode(step.Marked[u], v)) continue;
        const bool walkedLoop = run.Algorithm == TStepAlgorithm::Euler && u == v && HasEdge(graph, u, u);
        EXPECT_TRUE(Follows(graph, u, v) || walkedLoop) << "step " << k << " marks " << Letter(u) << Letter(v);
      }
    }
  }
}

void ForSmallGraphs(int seeds, int lowest, int highest, const std::function<void(const TGraph&)>& check) {
  for (bool directed : {false, true}) {
    for (uint32_t seed = 1; seed <= static_cast<uint32_t>(seeds); ++seed) {
      auto plain = MakeSmallGraph(seed, 8, directed, seed % 4 == 0);
      SCOPED_TRACE(testing::Message() << (directed ? "directed" : "undirected") << " seed " << seed);
      check(*plain);
      check(*MakeRandomlyWeightedGraph(*plain, seed, lowest, highest));
    }
  }
}
