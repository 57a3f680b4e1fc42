// When each section is written, and the exact cells of the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "analysis/run_analyses.h"
#include "analysis/spanning_tree.h"
#include "report/report_labels.h"
#include "report/report_writer.h"
#include "report_test_support.h"
#include "test_support/letter_graph.h"

namespace {

// One row of the presence table: Setup fills the record, the two masks select what to write, and
// Written says whether Heading must then appear.
struct TPresenceCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // characters that GoogleTest accepts there.
  const char* Name;
  std::function<void(TGraph&)> Setup;  // on an undirected graph of 3 nodes
  uint16_t InputData;
  uint16_t Analyses;
  // Compared as the start of a line, so "Minimal cost pathes" is enough to find the longer heading
  // of the path table.
  const char* Heading;
  bool Written;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TPresenceCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const TPresenceCase& testCase, std::ostream* os) { *os << testCase.Name; }

class ReportSectionPresence : public testing::TestWithParam<TPresenceCase> {};

TEST_P(ReportSectionPresence, WritesTheSectionOnlyUnderItsCondition) {
  const TPresenceCase& c = GetParam();
  auto graph = MakeLetterGraph({.Nodes = 3, .Adjacency = false});
  c.Setup(*graph);
  std::string report = BuildReport(*graph, c.InputData, c.Analyses, 0);
  EXPECT_EQ(HasLineStartingWith(report, c.Heading), c.Written) << report;
}

// These helpers add just one block each, so that a case shows what that block alone brings about.
// AddNothing stands for the selected but absent data.
void AddNodeWeights(TGraph& g) { EnsureBlock(g.NodeWeights); }
void AddEdgeWeights(TGraph& g) { EnsureBlock(g.EdgeWeights); }
void AddAdjacency(TGraph& g) { EnsureBlock(g.Adjacency); }
void AddNothing(TGraph&) {}
// The count is set apart from the block because both matter: with the block present and the
// section selected, a count of 0 or -1 still leaves the section out.
void AddComponents(TGraph& g, int16_t count) {
  EnsureBlock(g.ComponentOf);
  g.ComponentCount = count;
}
void AddStrong(TGraph& g, int16_t count) {
  EnsureBlock(g.StrongOf);
  g.StrongCount = count;
}
// The table passes 1, 0 and 255 for isDag. Only 1 brings the order into the report, so a test for
// non-zero would wrongly accept 255.
void AddOrder(TGraph& g, uint8_t isDag) {
  EnsureBlock(g.FinishOrder);
  g.IsDag = isDag;
}

constexpr uint16_t NoInput = 0;
constexpr uint16_t NoAnalyses = 0;

// A "Selected" case with its data present sets only the mask bit of its own section, which proves
// that the bit suffices. An "Unselected" case clears that bit and sets all others in the same
// mask, which proves that no other bit there can switch the section on. A new section needs both
// kinds, and a case for each further condition on its data.
INSTANTIATE_TEST_SUITE_P(
    Conditions, ReportSectionPresence,
    testing::Values(
        TPresenceCase{"NodeWeightsSelected", AddNodeWeights, InputNodeWeights, NoAnalyses,
                      "Node weights:", true},
        TPresenceCase{"NodeWeightsUnselected", AddNodeWeights, InputAll & ~InputNodeWeights,
                      AnalysisAll, "Node weights:", false},
        TPresenceCase{"NodeWeightsSelectedButAbsent", AddNothing, InputAll, AnalysisAll,
                      "Node weights:", false},
        TPresenceCase{"EdgeWeightsSelected", AddEdgeWeights, InputEdgeWeights, NoAnalyses,
                      "Edge weights:", true},
        TPresenceCase{"EdgeWeightsUnselected", AddEdgeWeights, InputAll & ~InputEdgeWeights,
                      AnalysisAll, "Edge weights:", false},
        TPresenceCase{"EdgeWeightsSelectedButAbsent", AddAdjacency, InputAll, AnalysisAll,
                      "Edge weights:", false},
        TPresenceCase{"AdjacencySelected", AddAdjacency, InputAdjacency, NoAnalyses,
                      "Adjacence matrix:", true},
        TPresenceCase{"AdjacencyUnselected", AddAdjacency, InputAll & ~InputAdjacency,
                      AnalysisAll, "Adjacence matrix:", false},
        TPresenceCase{"AdjacencySelectedButAbsent", AddEdgeWeights, InputAll, AnalysisAll,
                      "Adjacence matrix:", false},
        TPresenceCase{"IncidenceSelected",
                      [](TGraph& g) { EnsureBlock(g.Incidence); }, NoInput, AnalysisIncidence,
                      "Incidence matrix (conjugated):", true},
        TPresenceCase{"IncidenceUnselected",
                      [](TGraph& g) { EnsureBlock(g.Incidence); }, InputAll,
                      AnalysisAll & ~AnalysisIncidence, "Incidence matrix (conjugated):", false},
        TPresenceCase{"ComponentsSelected", [](TGraph& g) { AddComponents(g, 1); }, NoInput,
                      AnalysisComponents, "Components:", true},
        TPresenceCase{"ComponentsNotCounted", [](TGraph& g) { AddComponents(g, -1); }, NoInput,
                      AnalysisAll, "Components:", false},
        TPresenceCase{"ComponentsCountedZero", [](TGraph& g) { AddComponents(g, 0); }, NoInput,
                      AnalysisAll, "Components:", false},
        TPresenceCase{"ComponentsUnselected", [](TGraph& g) { AddComponents(g, 1); }, NoInput,
                      AnalysisAll & ~AnalysisComponents, "Components:", false},
        TPresenceCase{"StrongSelected", [](TGraph& g) { AddStrong(g, 2); }, NoInput,
                      AnalysisStrongComponents, "Strong components:", true},
        TPresenceCase{"StrongCountedZero", [](TGraph& g) { AddStrong(g, 0); }, NoInput,
                      AnalysisAll, "Strong components:", false},
        TPresenceCase{"StrongUnselected", [](TGraph& g) { AddStrong(g, 2); }, NoInput,
                      AnalysisAll & ~AnalysisStrongComponents, "Strong components:", false},
        TPresenceCase{"DegreesSelected", [](TGraph& g) { EnsureBlock(g.OutDegree); }, NoInput,
                      AnalysisDegrees, "Node degrees:", true},
        TPresenceCase{"DegreesUnselected", [](TGraph& g) { EnsureBlock(g.OutDegree); },
                      NoInput, AnalysisAll & ~AnalysisDegrees, "Node degrees:", false},
        TPresenceCase{"PruferSelected", [](TGraph& g) { EnsureBlock(g.PruferCode); }, NoInput,
                      AnalysisPrufer, "Pr\x81" "fer code: ", true},
        TPresenceCase{"PruferUnselected", [](TGraph& g) { EnsureBlock(g.PruferCode); },
                      NoInput, AnalysisAll & ~AnalysisPrufer, "Pr\x81" "fer code: ", false},
        TPresenceCase{"PathsSelected",
                      [](TGraph& g) {
                        // The table needs both blocks. The case PathsWithoutVia below has PathCost
                        // alone and expects no section even with every analysis selected.
                        EnsureBlock(g.PathCost);
                        EnsureBlock(g.PathVia);
                      },
                      NoInput, AnalysisPaths, "Minimal cost pathes", true},
        TPresenceCase{"PathsWithoutVia", [](TGraph& g) { EnsureBlock(g.PathCost); }, NoInput,
                      AnalysisAll, "Minimal cost pathes", false},
        TPresenceCase{"PathsUnselected",
                      [](TGraph& g) {
                        // Both blocks are present here, so that the cleared AnalysisPaths bit is
                        // the only reason left for the section to be missing.
                        EnsureBlock(g.PathCost);
                        EnsureBlock(g.PathVia);
                      },
                      NoInput, AnalysisAll & ~AnalysisPaths, "Minimal cost pathes", false},
        TPresenceCase{"CenterSelected", [](TGraph& g) { g.Center = 2; }, NoInput,
                      AnalysisEccentricities, "Center: B", true},
        TPresenceCase{"CenterNotComputed", AddNothing, NoInput, AnalysisAll, "Center: ", false},
        TPresenceCase{"CenterUnselected", [](TGraph& g) { g.Center = 2; }, NoInput,
                      AnalysisAll & ~AnalysisEccentricities, "Center: ", false},
        TPresenceCase{"EccentricitiesSelected",
                      [](TGraph& g) { EnsureBlock(g.Eccentricity); }, NoInput,
                      AnalysisEccentricities, "Excentricities:", true},
        TPresenceCase{"EccentricitiesUnselected",
                      [](TGraph& g) { EnsureBlock(g.Eccentricity); }, NoInput,
                      AnalysisAll & ~AnalysisEccentricities, "Excentricities:", false},
        TPresenceCase{"SpanningTreeSelected", [](TGraph& g) { EnsureBlock(g.SpanningTree); },
                      NoInput, AnalysisSpanningTree, "Minimal cost spanning tree", true},
        TPresenceCase{"SpanningTreeUnselected",
                      [](TGraph& g) { EnsureBlock(g.SpanningTree); }, NoInput,
                      AnalysisAll & ~AnalysisSpanningTree, "Minimal cost spanning tree", false},
        TPresenceCase{"OrderOfDag", [](TGraph& g) { AddOrder(g, 1); }, NoInput,
                      AnalysisTopologicalOrder, "Topologic order: ", true},
        TPresenceCase{"OrderOfNonDag", [](TGraph& g) { AddOrder(g, 0); }, NoInput,
                      AnalysisAll, "Topologic order: ", false},
        TPresenceCase{"OrderWithoutDagTest", [](TGraph& g) { AddOrder(g, 255); }, NoInput,
                      AnalysisAll, "Topologic order: ", false},
        TPresenceCase{"OrderUnselected", [](TGraph& g) { AddOrder(g, 1); }, NoInput,
                      AnalysisAll & ~AnalysisTopologicalOrder, "Topologic order: ", false}),
    [](const testing::TestParamInfo<TPresenceCase>& caseInfo) { return caseInfo.param.Name; });

TEST(ReportSections, OneSectionAndOneLabelForEachOfTheNineInBitOrder) {
  const std::vector<std::string_view> labels = ReportAnalysisLabels();
  ASSERT_EQ(labels.size(), 9u);
  EXPECT_EQ(labels.front(), "Incidence matrix");
  EXPECT_EQ(labels.back(), "Strong components");
}

TEST(ReportSections, AdjacencyIsLeftOutForAnEmptyGraph) {
  auto graph = MakeLetterGraph({.Nodes = 0});
  EXPECT_FALSE(HasLineStartingWith(BuildReport(*graph, InputAll, 0, 0), "Adjacence matrix:"));
}

TEST(ReportSections, NegativeWeightsKeepTheirSignInWidthSix) {
  auto graph = MakeLetterGraph({.Nodes = 2,
                                .Directed = true,
                                .Edges = "AB-5",
                                .EdgeWeights = true,
                                .NodeWeights = {-9999, -32768}});
  std::string report = BuildReport(*graph, InputAll, 0, 0);
  EXPECT_EQ(SectionLines(report, "Node weights:").back(), "  -9999-32768");
  EXPECT_EQ(SectionLines(report, "Edge weights:").at(3), " A|     .    -5");
}

TEST(ReportSections, WideValuesAreWrittenWholeInNarrowColumns) {
  auto graph = MakeLetterGraph({.Nodes = 2});
  graph->Adjacency->At(1, 2) = 1234;
  EXPECT_EQ(SectionLines(BuildReport(*graph, InputAll, 0, 0), "Adjacence matrix:").at(3),
            " A|  01234");
}

// Without an adjacency matrix there is nothing to tell edges from non-edges,
// so every stored weight is shown, the diagonal included.
TEST(ReportSections, EdgeWeightsWithoutAdjacencyShowEveryCell) {
  auto graph = MakeLetterGraph(
      {.Nodes = 2, .Directed = true, .EdgeWeights = true, .Adjacency = false});
  graph->EdgeWeights->At(1, 1) = 3;
  graph->EdgeWeights->At(1, 2) = -4;
  graph->EdgeWeights->At(2, 1) = 0;
  graph->EdgeWeights->At(2, 2) = 12;
  EXPECT_EQ(SectionLines(BuildReport(*graph, InputAll, 0, 0), "Edge weights:"),
            (std::vector<std::string>{"Edge weights:", "        A     B", "   ------------",
                                      " A|     3    -4", " B|     0    12"}));
}

TEST(ReportSections, IncidenceRowsPerEdgeWithSignedEntries) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Directed = true, .Adjacency = false});
  EnsureBlock(graph->Incidence);
  graph->EdgeCount = 2;
  graph->Incidence->At(1, 1) = -1;
  graph->Incidence->At(2, 1) = 1;
  graph->Incidence->At(2, 2) = -1;
  graph->Incidence->At(3, 2) = 1;
  graph->Incidence->At(3, 3) = 1;  // beyond the edge count: not shown
  std::string report = BuildReport(*graph, 0, AnalysisIncidence, 0);
  EXPECT_EQ(SectionLines(report, "Incidence matrix"),
            (std::vector<std::string>{"Incidence matrix (conjugated):", "  A  B  C", "---------",
                                      " -1  1  0", "  0 -1  1"}));
}

TEST(ReportSections, IncidenceWithoutEdgeCountHasNoRows) {
  auto graph = MakeLetterGraph({.Nodes = 2, .Directed = true, .Adjacency = false});
  EnsureBlock(graph->Incidence);
  graph->Incidence->At(1, 1) = 1;
  EXPECT_EQ(SectionLines(BuildReport(*graph, 0, AnalysisIncidence, 0), "Incidence matrix"),
            (std::vector<std::string>{"Incidence matrix (conjugated):", "  A  B", "------"}));
}

TEST(ReportSections, GroupLinesListTheirNodesWithTwoBlanksEach) {
  auto graph = MakeLetterGraph({.Nodes = 4, .Adjacency = false});
  EnsureBlock(graph->ComponentOf);
  graph->ComponentCount = 3;
  const int16_t component[4] = {2, 1, 2, 7};  // a group without nodes still gets its line
  for (int v = 1; v <= 4; ++v) (*graph->ComponentOf)[v] = component[v - 1];
  EXPECT_EQ(SectionLines(BuildReport(*graph, 0, AnalysisComponents, 0), "Components:"),
            (std::vector<std::string>{"Components:", "  1: B  ", "  2: A  C  ", "  3: "}));
}

TEST(ReportSections, UndirectedDegreesHaveOneUnlabelledLine) {
  auto graph = MakeLetterGraph({.Nodes = 2, .Adjacency = false});
  EnsureBlock(graph->OutDegree);
  EnsureBlock(graph->InDegree);
  (*graph->OutDegree)[1] = 1;
  (*graph->OutDegree)[2] = 12;
  EXPECT_EQ(SectionLines(BuildReport(*graph, 0, AnalysisDegrees, 0), "Node degrees:"),
            (std::vector<std::string>{"Node degrees:", "       A  B", "     ------",
                                      "       1 12"}));
}

TEST(ReportSections, EccentricityFromTenThousandUpIsInfinite) {
  auto graph = MakeLetterGraph({.Nodes = 4, .Directed = true, .Adjacency = false});
  EnsureBlock(graph->Eccentricity);
  const int16_t values[4] = {10000, 9999, 10001, -10000};
  for (int v = 1; v <= 4; ++v) (*graph->Eccentricity)[v] = values[v - 1];
  EXPECT_EQ(SectionLines(BuildReport(*graph, 0, AnalysisEccentricities, 0), "Excentricities:")
                .back(),
            " " "    +\xEC" "  9999" "    +\xEC" "-10000");
}

// The tree and its cost come together: a total of 0 or of -1 (which is also
// the not-computed value) is still a total and gets its line.
TEST(ReportSections, SpanningTreeCostLineStandsWithTheTree) {
  auto graph = MakeLetterGraph({.Nodes = 2, .Edges = "AB", .EdgeWeights = true});
  for (int16_t weight : {int16_t{0}, int16_t{-1}}) {
    graph->EdgeWeights->At(1, 2) = graph->EdgeWeights->At(2, 1) = weight;
    ClearResults(*graph);
    MinSpanningTree(*graph);
    ASSERT_TRUE(graph->SpanningTree);
    EXPECT_EQ(SectionLines(BuildReport(*graph, 0, AnalysisSpanningTree, 0), "Minimal cost spanning")
                  .at(1),
              "(Total cost: " + std::to_string(weight) + ")");
  }
}

TEST(ReportSections, TopologicalOrderReadsTheFinishOrderBackwards) {
  auto graph = MakeLetterGraph({.Nodes = 4, .Directed = true, .Adjacency = false});
  graph->IsDag = 1;
  EnsureBlock(graph->FinishOrder);
  const int16_t order[4] = {2, 4, 1, 3};
  for (int i = 1; i <= 4; ++i) (*graph->FinishOrder)[i] = order[i - 1];
  std::string report = BuildReport(*graph, 0, AnalysisTopologicalOrder, 0);
  EXPECT_EQ(SplitLines(report).back(), "Topologic order: C A D B ");
}

// A record built by hand may hold node numbers that name no node, and counts
// beyond the blocks; the report shows "?" and stays within its blocks.
TEST(ReportSections, StoredValuesOutsideTheNodesAreShownAsQuestionMarks) {
  auto graph = MakeLetterGraph({.Nodes = 4, .Directed = true, .Adjacency = false});
  graph->IsDag = 1;
  graph->Center = 27;
  EnsureBlock(graph->FinishOrder);
  EnsureBlock(graph->PruferCode);
  const int16_t values[4] = {0, 27, -1, 26};
  for (int i = 1; i <= 4; ++i) (*graph->FinishOrder)[i] = (*graph->PruferCode)[i] = values[i - 1];
  std::string report = BuildReport(*graph, 0, AnalysisAll, 0);
  auto lines = SplitLines(report);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Center: ?"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Pr\x81" "fer code: ? ? ? "), lines.end());
  EXPECT_EQ(lines.back(), "Topologic order: Z ? ? ? ");
}

TEST(ReportSections, CountsBeyondTheBlocksStayInside) {
  // More nodes than a block holds.
  auto graph = MakeLetterGraph({.Nodes = 40, .Directed = true, .Adjacency = false});
  EnsureBlock(graph->Incidence);
  EnsureBlock(graph->NodeWeights);
  graph->EdgeCount = 5000;
  std::string report = BuildReport(*graph, InputAll, AnalysisAll, 0);
  auto lines = SplitLines(report);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Number of nodes: 26"), lines.end());
  EXPECT_EQ(SectionLines(report, "Incidence matrix").size(), 3u + MaxEdges);
  graph->NodeCount = -3;
  EXPECT_TRUE(HasLineStartingWith(BuildReport(*graph, InputAll, AnalysisAll, 0),
                                  "Number of nodes: 0"));
}

}  // namespace
