// The lines of step-by-step runs, their JSON objects and the reasons of
// refused runs, for small graphs worked through by hand.
#include "report/step_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/step_runs.h"
#include "report/step_json.h"
#include "test_support/letter_graph.h"

namespace {

constexpr TStepAlgorithm Dijkstra = TStepAlgorithm::Dijkstra;
constexpr TStepAlgorithm Prim = TStepAlgorithm::Prim;
constexpr TStepAlgorithm BreadthFirst = TStepAlgorithm::BreadthFirst;
constexpr TStepAlgorithm DepthFirst = TStepAlgorithm::DepthFirst;
constexpr TStepAlgorithm Topological = TStepAlgorithm::Topological;
constexpr TStepAlgorithm Euler = TStepAlgorithm::Euler;
constexpr TStepAlgorithm Flow = TStepAlgorithm::Flow;

// Through C, B is cheaper than straight from A; D is cheaper through B.
const TLetterGraph Roads = {.Nodes = 5, .Edges = "AB4 AC1 CB2 BD5 CD8 DE3", .EdgeWeights = true};
const TLetterGraph Diamond = {.Nodes = 4, .Directed = true, .Edges = "AB AC BD CD"};
// Stuck back at A after the first triangle, the walk backs up to C.
const TLetterGraph BowTie = {.Nodes = 5, .Edges = "AB BC CA CD DE EC"};
// Two shortest paths of two edges, then one of three through B-C.
const TLetterGraph Pipes = {
    .Nodes = 4, .Directed = true, .Edges = "AB3 AC2 BC1 BD2 CD3", .EdgeWeights = true};

struct TRunCase {
  const char* Name;
  TStepAlgorithm Algorithm;
  TLetterGraph Graph;
  int From;
  int To;
  TReportLanguage Language;
  const char* Lines;  // every step's line, each ended by a line feed
};

TStepRun RunSteps(const TLetterGraph& sketch, TStepAlgorithm algorithm, int from, int to) {
  return RecordSteps(*MakeLetterGraph(sketch), algorithm, from, to);
}

class StepLines : public testing::TestWithParam<TRunCase> {};

TEST_P(StepLines, SayWhatEachStepDid) {
  const TRunCase& c = GetParam();
  const auto graph = MakeLetterGraph(c.Graph);
  const TStepRun run = RecordSteps(*graph, c.Algorithm, c.From, c.To);
  ASSERT_EQ(run.Refusal, TStepRefusal::None);
  std::string lines;
  for (size_t k = 0; k < run.Steps.size(); ++k) {
    lines += StepLine(*graph, run, k, c.Language) + "\n";
  }
  EXPECT_EQ(lines, c.Lines);
  EXPECT_EQ(StepLine(*graph, run, run.Steps.size(), c.Language), "");
}

constexpr TReportLanguage En = LanguageEnglish;
constexpr TReportLanguage Hu = LanguageHungarian;

INSTANTIATE_TEST_SUITE_P(
    StepTexts, StepLines,
    testing::Values(TRunCase{"Dijkstra", Dijkstra, Roads, 1, 0, En,
                             "Step 1 of 5: A settled at cost 0, the start\n"
                             "Step 2 of 5: C settled at cost 1, from A\n"
                             "Step 3 of 5: B settled at cost 3, from C\n"
                             "Step 4 of 5: D settled at cost 8, from B\n"
                             "Step 5 of 5: E settled at cost 11, from D\n"},
                    TRunCase{"DijkstraHungarian", Dijkstra, Roads, 1, 0, Hu,
                             "1/5. lépés: A véglegesítve, költsége 0, ez a kezdőcsúcs\n"
                             "2/5. lépés: C véglegesítve, költsége 1, elődje A\n"
                             "3/5. lépés: B véglegesítve, költsége 3, elődje C\n"
                             "4/5. lépés: D véglegesítve, költsége 8, elődje B\n"
                             "5/5. lépés: E véglegesítve, költsége 11, elődje D\n"},
                    TRunCase{"Prim", Prim, Roads, 1, 0, En,
                             "Step 1 of 5: A starts the tree\n"
                             "Step 2 of 5: C added by edge AC of weight 1, tree weight 1\n"
                             "Step 3 of 5: B added by edge CB of weight 2, tree weight 3\n"
                             "Step 4 of 5: D added by edge BD of weight 5, tree weight 8\n"
                             "Step 5 of 5: E added by edge DE of weight 3, tree weight 11\n"},
                    TRunCase{"PrimHungarianFromE", Prim, Roads, 5, 0, Hu,
                             "1/5. lépés: a fa kezdőcsúcsa E\n"
                             "2/5. lépés: D a fába került, él: ED, súlya 3, a fa súlya 3\n"
                             "3/5. lépés: B a fába került, él: DB, súlya 5, a fa súlya 8\n"
                             "4/5. lépés: C a fába került, él: BC, súlya 2, a fa súlya 10\n"
                             "5/5. lépés: A a fába került, él: CA, súlya 1, a fa súlya 11\n"},
                    TRunCase{"BreadthFirst", BreadthFirst, Roads, 1, 0, En,
                             "Step 1 of 5: A visited, the start, at depth 0\n"
                             "Step 2 of 5: B visited from A at depth 1\n"
                             "Step 3 of 5: C visited from A at depth 1\n"
                             "Step 4 of 5: D visited from B at depth 2\n"
                             "Step 5 of 5: E visited from D at depth 3\n"},
                    TRunCase{"DepthFirstHungarian", DepthFirst, Roads, 1, 0, Hu,
                             "1/5. lépés: A meglátogatva, ez a kezdőcsúcs, mélysége 0\n"
                             "2/5. lépés: B meglátogatva, szülője A, mélysége 1\n"
                             "3/5. lépés: C meglátogatva, szülője B, mélysége 2\n"
                             "4/5. lépés: D meglátogatva, szülője C, mélysége 3\n"
                             "5/5. lépés: E meglátogatva, szülője D, mélysége 4\n"},
                    TRunCase{"Topological", Topological, Diamond, 0, 0, En,
                             "Step 1 of 4: A taken, now ready: B C\n"
                             "Step 2 of 4: B taken, no node becomes ready\n"
                             "Step 3 of 4: C taken, now ready: D\n"
                             "Step 4 of 4: D taken, no node becomes ready\n"},
                    TRunCase{"TopologicalHungarian", Topological, Diamond, 0, 0, Hu,
                             "1/4. lépés: A a sorrendbe került, szabaddá vált: B C\n"
                             "2/4. lépés: B a sorrendbe került, nem vált szabaddá csúcs\n"
                             "3/4. lépés: C a sorrendbe került, szabaddá vált: D\n"
                             "4/4. lépés: D a sorrendbe került, nem vált szabaddá csúcs\n"},
                    TRunCase{"Euler", Euler, BowTie, 0, 0, En,
                             "Step 1 of 6: walked edge AB\n"
                             "Step 2 of 6: walked edge BC\n"
                             "Step 3 of 6: walked edge CA, then backed up to C\n"
                             "Step 4 of 6: walked edge CD\n"
                             "Step 5 of 6: walked edge DE\n"
                             "Step 6 of 6: walked edge EC, the walk is complete\n"},
                    TRunCase{"EulerHungarian", Euler, BowTie, 0, 0, Hu,
                             "1/6. lépés: bejárt él: AB\n"
                             "2/6. lépés: bejárt él: BC\n"
                             "3/6. lépés: bejárt él: CA, majd visszalépés C-ig\n"
                             "4/6. lépés: bejárt él: CD\n"
                             "5/6. lépés: bejárt él: DE\n"
                             "6/6. lépés: bejárt él: EC, a séta teljes\n"},
                    TRunCase{"Flow", Flow, Pipes, 1, 4, En,
                             "Step 1 of 3: augmented along ABD by 2, total 2\n"
                             "Step 2 of 3: augmented along ACD by 2, total 4\n"
                             "Step 3 of 3: augmented along ABCD by 1, total 5\n"},
                    TRunCase{"FlowHungarian", Flow, Pipes, 1, 4, Hu,
                             "1/3. lépés: javító út: ABD, 2 egységgel, a folyam összesen 2\n"
                             "2/3. lépés: javító út: ACD, 2 egységgel, a folyam összesen 4\n"
                             "3/3. lépés: javító út: ABCD, 1 egységgel, a folyam összesen 5\n"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

class StepJsonLines : public testing::TestWithParam<TRunCase> {};

TEST_P(StepJsonLines, NameWhatEachStepDid) {
  const TRunCase& c = GetParam();
  const TStepRun run = RunSteps(c.Graph, c.Algorithm, c.From, c.To);
  ASSERT_EQ(run.Refusal, TStepRefusal::None);
  std::string lines;
  for (size_t k = 0; k < run.Steps.size(); ++k) lines += StepJson("t.grf", run, k) + "\n";
  EXPECT_EQ(lines, c.Lines);
}

INSTANTIATE_TEST_SUITE_P(
    StepTexts, StepJsonLines,
    testing::Values(
        TRunCase{"Dijkstra", Dijkstra, Roads, 1, 0, En,
                 R"({"file":"t.grf","step":1,"settle":"A","cost":0,"via":null}
{"file":"t.grf","step":2,"settle":"C","cost":1,"via":"A"}
{"file":"t.grf","step":3,"settle":"B","cost":3,"via":"C"}
{"file":"t.grf","step":4,"settle":"D","cost":8,"via":"B"}
{"file":"t.grf","step":5,"settle":"E","cost":11,"via":"D"}
)"},
        TRunCase{"Prim", Prim, Roads, 1, 0, En,
                 R"({"file":"t.grf","step":1,"node":"A","edge":null,"weight":0,"total":0}
{"file":"t.grf","step":2,"node":"C","edge":"AC","weight":1,"total":1}
{"file":"t.grf","step":3,"node":"B","edge":"CB","weight":2,"total":3}
{"file":"t.grf","step":4,"node":"D","edge":"BD","weight":5,"total":8}
{"file":"t.grf","step":5,"node":"E","edge":"DE","weight":3,"total":11}
)"},
        TRunCase{"BreadthFirst", BreadthFirst, Roads, 2, 0, En,
                 R"({"file":"t.grf","step":1,"visit":"B","parent":null,"depth":0}
{"file":"t.grf","step":2,"visit":"A","parent":"B","depth":1}
{"file":"t.grf","step":3,"visit":"C","parent":"B","depth":1}
{"file":"t.grf","step":4,"visit":"D","parent":"B","depth":1}
{"file":"t.grf","step":5,"visit":"E","parent":"D","depth":2}
)"},
        TRunCase{"DepthFirst", DepthFirst, Roads, 5, 0, En,
                 R"({"file":"t.grf","step":1,"visit":"E","parent":null,"depth":0}
{"file":"t.grf","step":2,"visit":"D","parent":"E","depth":1}
{"file":"t.grf","step":3,"visit":"B","parent":"D","depth":2}
{"file":"t.grf","step":4,"visit":"A","parent":"B","depth":3}
{"file":"t.grf","step":5,"visit":"C","parent":"A","depth":4}
)"},
        TRunCase{"Topological", Topological, Diamond, 0, 0, En,
                 R"({"file":"t.grf","step":1,"take":"A","ready":"BC"}
{"file":"t.grf","step":2,"take":"B","ready":"C"}
{"file":"t.grf","step":3,"take":"C","ready":"D"}
{"file":"t.grf","step":4,"take":"D","ready":""}
)"},
        TRunCase{"Euler", Euler, BowTie, 0, 0, En,
                 R"({"file":"t.grf","step":1,"edge":"AB","trail":"AB"}
{"file":"t.grf","step":2,"edge":"BC","trail":"ABC"}
{"file":"t.grf","step":3,"edge":"CA","trail":"ABC"}
{"file":"t.grf","step":4,"edge":"CD","trail":"ABCD"}
{"file":"t.grf","step":5,"edge":"DE","trail":"ABCDE"}
{"file":"t.grf","step":6,"edge":"EC","trail":""}
)"},
        TRunCase{"Flow", Flow, Pipes, 1, 4, En,
                 R"({"file":"t.grf","step":1,"path":"ABD","amount":2,"bottleneck":"BD","total":2}
{"file":"t.grf","step":2,"path":"ACD","amount":2,"bottleneck":"AC","total":4}
{"file":"t.grf","step":3,"path":"ABCD","amount":1,"bottleneck":"AB","total":5}
)"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

struct TRefusalCase {
  const char* Name;
  TStepAlgorithm Algorithm;
  TLetterGraph Graph;
  int From;
  int To;
  const char* English;
  const char* Hungarian;
  const char* Json;
};

class StepRefusalTexts : public testing::TestWithParam<TRefusalCase> {};

TEST_P(StepRefusalTexts, NameTheReasonAndWhatItNames) {
  const TRefusalCase& c = GetParam();
  const TStepRun run = RunSteps(c.Graph, c.Algorithm, c.From, c.To);
  ASSERT_NE(run.Refusal, TStepRefusal::None);
  EXPECT_EQ(StepRefusalText(run, c.Graph.Nodes, En), c.English);
  EXPECT_EQ(StepRefusalText(run, c.Graph.Nodes, Hu), c.Hungarian);
  EXPECT_EQ(StepRefusalJson("t.grf", run, c.Graph.Nodes), c.Json);
}

const TLetterGraph Negatives = {
    .Nodes = 4, .Directed = true, .Edges = "CB-1 BD-2 AB1 DA-3", .EdgeWeights = true};

INSTANTIATE_TEST_SUITE_P(
    StepTexts, StepRefusalTexts,
    testing::Values(
        TRefusalCase{"NoSuchNode", Dijkstra, Roads, 6, 0,
                     "there is no node F (its nodes are A to E)",
                     "nincs F csúcs (a gráf csúcsai: A-E)",
                     R"({"file":"t.grf","refused":"no_such_node","node":"F"})"},
        TRefusalCase{"NoSuchSink", Flow, Roads, 1, 7, "there is no node G (its nodes are A to E)",
                     "nincs G csúcs (a gráf csúcsai: A-E)",
                     R"({"file":"t.grf","refused":"no_such_node","node":"G"})"},
        TRefusalCase{"NoSuchNodeBesideTheOnlyOne", BreadthFirst, {.Nodes = 1}, 2, 0,
                     "there is no node B (its only node is A)",
                     "nincs B csúcs (a gráf egyetlen csúcsa A)",
                     R"({"file":"t.grf","refused":"no_such_node","node":"B"})"},
        TRefusalCase{"NoNodesAtAll", DepthFirst, {.Nodes = 0}, 1, 0,
                     "there is no node A (the graph has no nodes)",
                     "nincs A csúcs (a gráfnak nincs csúcsa)",
                     R"({"file":"t.grf","refused":"no_such_node","node":"A"})"},
        TRefusalCase{"SameNode", Flow, Negatives, 2, 2,
                     "the flow's source and sink are the same node B",
                     "a folyam forrása és nyelője ugyanaz a csúcs: B",
                     R"({"file":"t.grf","refused":"same_node","node":"B"})"},
        TRefusalCase{"NegativeWeight", Dijkstra, Negatives, 1, 0,
                     "Dijkstra cannot take the negative weight of the edge BD",
                     "Dijkstra algoritmusa nem kezel negatív élsúlyt, BD súlya pedig negatív",
                     R"({"file":"t.grf","refused":"negative_weight","edge":"BD"})"},
        TRefusalCase{"NegativeCapacity", Flow, Negatives, 1, 4,
                     "the maximum flow cannot take the negative capacity of the edge BD",
                     "a maximális folyam nem számolható negatív kapacitással, BD kapacitása "
                     "pedig negatív",
                     R"({"file":"t.grf","refused":"negative_capacity","edge":"BD"})"},
        TRefusalCase{"DirectedGraph", Prim, Diamond, 1, 0,
                     "Prim's algorithm needs an undirected graph",
                     "Prim algoritmusához irányítatlan gráf kell",
                     R"({"file":"t.grf","refused":"directed_graph"})"},
        TRefusalCase{"Disconnected", Prim, {.Nodes = 5, .Edges = "AB CD"}, 2, 0,
                     "Prim's algorithm needs a connected graph, and B does not reach C D E",
                     "Prim algoritmusához összefüggő gráf kell, B felől nem érhető el: C D E",
                     R"({"file":"t.grf","refused":"disconnected","unreached":"CDE"})"},
        TRefusalCase{"UndirectedGraph", Topological, Roads, 0, 0,
                     "a topological order needs a directed graph",
                     "topologikus sorrendhez irányított gráf kell",
                     R"({"file":"t.grf","refused":"undirected_graph"})"},
        TRefusalCase{"DirectedCycle", Topological,
                     {.Nodes = 4, .Directed = true, .Edges = "AD DC CB BD"}, 0, 0,
                     "there is no topological order: BDCB is a directed cycle",
                     "nincs topologikus sorrend: BDCB irányított kör",
                     R"({"file":"t.grf","refused":"directed_cycle","cycle":"BDCB"})"},
        TRefusalCase{"NoEdges", Euler, {.Nodes = 3}, 0, 0,
                     "there is no Euler walk: the graph has no edges",
                     "nincs Euler-vonal, mert a gráfnak nincs éle",
                     R"({"file":"t.grf","refused":"no_euler_walk","reason":"no_edges",)"
                     R"("offending":""})"},
        TRefusalCase{"OddDegrees", Euler, Roads, 0, 0,
                     "there is no Euler walk: more than two nodes have odd degree: B C D E",
                     "nincs Euler-vonal, mert kettőnél több csúcs foka páratlan: B C D E",
                     R"({"file":"t.grf","refused":"no_euler_walk","reason":"odd_degrees",)"
                     R"("offending":"BCDE"})"},
        TRefusalCase{"Unbalanced", Euler, Diamond, 0, 0,
                     "there is no Euler walk: in- and out-degrees differ at: A D",
                     "nincs Euler-vonal, mert a ki- és a befok eltér: A D",
                     R"({"file":"t.grf","refused":"no_euler_walk","reason":"unbalanced_degrees",)"
                     R"("offending":"AD"})"},
        TRefusalCase{"SeparatePieces", Euler, {.Nodes = 6, .Edges = "AB BC CA DE EF FD"}, 0, 0,
                     "there is no Euler walk: the edges lie in separate pieces",
                     "nincs Euler-vonal, mert az élek nem egy összefüggő részben vannak",
                     R"({"file":"t.grf","refused":"no_euler_walk","reason":"separate_pieces",)"
                     R"("offending":""})"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(NoStepsLine, SaysWhyTheRunHasNone) {
  const TStepRun flow = RunSteps({.Nodes = 3, .Directed = true, .Edges = "AB"}, Flow, 1, 3);
  ASSERT_EQ(flow.Refusal, TStepRefusal::None);
  ASSERT_TRUE(flow.Steps.empty());
  EXPECT_EQ(NoStepsLine(flow, En), "No steps: the flow from A to C is 0");
  EXPECT_EQ(NoStepsLine(flow, Hu), "Nincs lépés: a folyam A és C között 0");
  const TStepRun empty = RunSteps({.Nodes = 0, .Directed = true}, Topological, 0, 0);
  ASSERT_EQ(empty.Refusal, TStepRefusal::None);
  ASSERT_TRUE(empty.Steps.empty());
  EXPECT_EQ(NoStepsLine(empty, En), "No steps: the graph has no nodes");
  EXPECT_EQ(NoStepsLine(empty, Hu), "Nincs lépés: a gráfnak nincs csúcsa");
}

// The graphics font draws code page 437, which lacks ő and ű: they are
// drawn as ô and û, as the report writes them.
TEST(StepTextOnScreen, WritesHungarianInTheCodePage) {
  EXPECT_EQ(StepTextOnScreen("1/5. lépés: A véglegesítve, költsége 0, ez a kezdőcsúcs"),
            "1/5. l\x82p\x82s: A v\x82gleges\xA1tve, k\x94lts\x82ge 0, ez a kezd\x93"
            "cs\xA3"
            "cs");
  EXPECT_EQ(StepTextOnScreen("nyelője, összefüggő, szülője, Á"),
            "nyel\x93je, \x94sszef\x81gg\x93, sz\x81l\x93je, \x8F");
  EXPECT_EQ(StepTextOnScreen("ű"), "\x96");
  EXPECT_EQ(StepTextOnScreen("Step 1 of 2: AB"), "Step 1 of 2: AB");
  EXPECT_EQ(StepTextOnScreen("\xFF€"), "??");
}

}  // namespace
