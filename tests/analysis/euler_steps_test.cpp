#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "analysis/euler.h"
#include "analysis/step_runs.h"
#include "graph/graph_families.h"
#include "search_support.h"
#include "step_run_checks.h"
#include "test_support/letter_graph.h"

namespace {

TStepRun Euler(const TGraph& graph) { return RecordSteps(graph, TStepAlgorithm::Euler, 0, 0); }

// The trail after each step and how much of the walk is fixed: "AB ABC ABC/1 -/7".
std::string Trails(const TStepRun& run) {
  std::string text;
  for (const TStep& step : run.Steps) {
    if (!text.empty()) text += ' ';
    text += LettersOfWalk(step.Waiting);
    if (step.Finished != 0) text += '/' + std::to_string(step.Finished);
  }
  return text;
}

struct TEulerStepCase {
  const char* Name;
  TLetterGraph Graph;
  const char* Edges;
  const char* Trails;
  const char* Walk;
};

class EulerStepCases : public testing::TestWithParam<TEulerStepCase> {};

TEST_P(EulerStepCases, WalkEachEdgeAndBackUpWhereStuck) {
  auto graph = MakeLetterGraph(GetParam().Graph);
  const TStepRun run = Euler(*graph);
  EXPECT_EQ(run.Refusal, TStepRefusal::None);
  EXPECT_EQ(StepEdges(run), GetParam().Edges);
  EXPECT_EQ(Trails(run), GetParam().Trails);
  EXPECT_EQ(LettersOfWalk(run.Walk), GetParam().Walk);
  ExpectSoundSteps(*graph, run);
}

INSTANTIATE_TEST_SUITE_P(
    EulerSteps, EulerStepCases,
    testing::Values(
        // Stuck back at A after the first triangle: the walk backs up to C,
        // where the detour C-D-E comes in.
        TEulerStepCase{"BowTie", {.Nodes = 5, .Edges = "AB BC CA CD DE EC"}, "AB BC CA CD DE EC",
                       "AB ABC ABC/1 ABCD/1 ABCDE/1 -/7", "ABCDECA"},
        TEulerStepCase{"Triangle", {.Nodes = 3, .Edges = "AB BC CA"}, "AB BC CA", "AB ABC -/4", "ABCA"},
        TEulerStepCase{"DirectedPathFromTheNodeWithMoreOut", {.Nodes = 3, .Directed = true, .Edges = "BA AC"},
                       "BA AC", "BA -/3", "BAC"},
        TEulerStepCase{"PathFromTheLowerOddNode", {.Nodes = 4, .Edges = "DB BC CD AD"}, "AD DB BC CD",
                       "AD ADB ADBC -/5", "ADBCD"},
        TEulerStepCase{"LoopWalkedAsAStep", {.Nodes = 2, .Edges = "AA AB"}, "AA AB", "AA -/3", "AAB"},
        // Stuck back at A after A-B-A, the walk backs up to B for its loop.
        TEulerStepCase{"DirectedDetour", {.Nodes = 2, .Directed = true, .Edges = "AB BA BB"}, "AB BA BB",
                       "AB AB/1 -/4", "ABBA"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

using TEdgeCounts = std::map<std::pair<int, int>, int>;

// The edge u-v as a key: an undirected edge under its lower end.
std::pair<int, int> Key(const TGraph& graph, int u, int v) {
  return graph.Directed || u <= v ? std::make_pair(u, v) : std::make_pair(v, u);
}

bool HasUnusedEdge(const TGraph& graph, const TEdgeCounts& unused, int node) {
  for (const auto& [ends, left] : unused) {
    if (left != 0 && (ends.first == node || (!graph.Directed && ends.second == node))) return true;
  }
  return false;
}

// The run is FindEulerWalk's walk, built for real: each step walks an edge
// not walked before from the previous trail's last node, the trail grows by
// its end, then loses from its end exactly the nodes left without an unused
// edge, which are the walk's nodes from its end; every edge is walked once,
// and the walk itself goes edge to edge.
void ExpectEulerRun(const TGraph& graph) {
  const TEuler euler = FindEulerWalk(graph);
  const TStepRun run = Euler(graph);
  if (euler.Kind == TEulerKind::None) {
    EXPECT_EQ(run.Refusal, TStepRefusal::NoEulerWalk);
    EXPECT_EQ(run.EulerReason, euler.Reason);
    EXPECT_EQ(run.Nodes, euler.Offending);
    return;
  }
  ASSERT_EQ(run.Refusal, TStepRefusal::None);
  ExpectSoundSteps(graph, run);
  EXPECT_EQ(LettersOfWalk(run.Walk), LettersOfWalk(euler.Walk));
  TEdgeCounts unused;
  for (int u = 1; u <= graph.NodeCount; ++u) {
    for (int v = 1; v <= graph.NodeCount; ++v) {
      if (HasEdge(graph, u, v) || (!graph.Directed && HasEdge(graph, v, u))) unused[Key(graph, u, v)] = 1;
    }
  }
  ASSERT_EQ(run.Steps.size(), unused.size());
  ASSERT_EQ(run.Walk.size(), unused.size() + 1);
  TWalk trail = {euler.Walk.front()};
  int finished = 0;
  TEdgeRows walked{};
  for (size_t k = 0; k < run.Steps.size(); ++k) {
    const TStep& step = run.Steps[k];
    ASSERT_FALSE(trail.empty());
    EXPECT_EQ(step.Edge.From, trail.back()) << "step " << k;
    EXPECT_EQ(step.Node, step.Edge.To);
    EXPECT_EQ(unused[Key(graph, step.Edge.From, step.Edge.To)]--, 1) << "step " << k << " walks no unused edge";
    walked[step.Edge.From] |= NodeBit(step.Edge.To);
    if (!graph.Directed) walked[step.Edge.To] |= NodeBit(step.Edge.From);
    EXPECT_EQ(step.Marked, walked) << "step " << k;
    trail.push_back(step.Edge.To);
    while (!trail.empty() && !HasUnusedEdge(graph, unused, trail.back())) {
      ++finished;
      ASSERT_LE(finished, static_cast<int>(run.Walk.size()));
      EXPECT_EQ(trail.back(), run.Walk[run.Walk.size() - finished]) << "step " << k;
      trail.pop_back();
    }
    EXPECT_EQ(LettersOfWalk(step.Waiting), LettersOfWalk(trail)) << "step " << k;
    EXPECT_EQ(step.Finished, finished) << "step " << k;
  }
  EXPECT_TRUE(trail.empty());
  EXPECT_EQ(finished, static_cast<int>(run.Walk.size()));
  for (size_t k = 0; k + 1 < run.Walk.size(); ++k) {
    EXPECT_TRUE(HasEdge(graph, run.Walk[k], run.Walk[k + 1]) ||
                (!graph.Directed && HasEdge(graph, run.Walk[k + 1], run.Walk[k])));
  }
}

TEST(EulerSteps, HierholzerOnSmallRandomGraphs) {
  int walks = 0;
  ForSmallGraphs(150, 1, 1, [&](const TGraph& graph) {
    ExpectEulerRun(graph);
    walks += FindEulerWalk(graph).Kind != TEulerKind::None ? 1 : 0;
  });
  EXPECT_GE(walks, 40);
}

TEST(EulerSteps, WellKnownGraphs) {
  std::unique_ptr<TGraph> graphs[] = {MakeCompleteGraph(25), MakeCompleteBipartiteGraph(4, 6), MakeCycleGraph(MaxNodes),
                                      MakeCirculantGraph(MaxNodes, {1, 2, 5})};
  for (const auto& graph : graphs) {
    ExpectEulerRun(*graph);
    EXPECT_FALSE(Euler(*graph).Steps.empty());
  }
  auto both = MakeEdgelessGraph(MaxNodes, true);
  for (int u = 1; u <= MaxNodes; ++u) {
    for (int v = 1; v <= MaxNodes; ++v) {
      if (u != v) AddGraphEdge(*both, u, v);
    }
  }
  ExpectEulerRun(*both);
  EXPECT_EQ(Euler(*both).Steps.size(), static_cast<size_t>(MaxEdges));
}

}  // namespace
