// The path table: its column width, its cut into blocks and its cells.
#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/run_analyses.h"
#include "report/report_writer.h"
#include "report_test_support.h"
#include "test_support/letter_graph.h"
#include "test_support/test_names.h"

namespace {

// n nodes where every pair but a node with itself has a direct path of cost
// 100 * from + to, so every cell holds two letters and a number.
std::unique_ptr<TGraph> MakeAllPairsPaths(int n) {
  auto graph = MakeLetterGraph({.Nodes = n, .Directed = true, .Adjacency = false});
  EnsureBlock(graph->PathCost);
  EnsureBlock(graph->PathVia);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      graph->PathCost->At(i, j) = static_cast<int16_t>(i == j ? CostInfinity : 100 * i + j);
    }
  }
  return graph;
}

std::vector<std::string> PathSectionLines(const TGraph& graph) {
  std::vector<std::string> lines = SplitLines(BuildReport(graph, 0, AnalysisPaths, 0));
  auto start = std::find(lines.begin(), lines.end(), "Minimal cost pathes with total costs:");
  EXPECT_NE(start, lines.end());
  return std::vector<std::string>(start, lines.end());
}

std::string Letters(char first, char last, int width) {
  std::string header = "   ";
  for (char letter = first; letter <= last; ++letter) {
    header += std::string(static_cast<size_t>(width - 1), ' ') + letter;
  }
  return header;
}

struct TBlockCase {
  int Nodes;
  int Width;
  std::vector<std::pair<char, char>> Blocks;  // first and last column letter
  size_t LongestLine;
};

class PathTableBlocks : public testing::TestWithParam<TBlockCase> {};

TEST_P(PathTableBlocks, CutsColumnsIntoBlocksOfWholeColumns) {
  const TBlockCase& c = GetParam();
  auto graph = MakeAllPairsPaths(c.Nodes);
  std::vector<std::string> lines = PathSectionLines(*graph);
  const size_t blockLines = 2 + 3 * static_cast<size_t>(c.Nodes) + 1;
  ASSERT_EQ(lines.size(), 1 + c.Blocks.size() * blockLines);
  size_t longest = 0;
  for (const std::string& line : lines) longest = std::max(longest, line.size());
  EXPECT_EQ(longest, c.LongestLine);
  for (size_t b = 0; b < c.Blocks.size(); ++b) {
    const size_t top = 1 + b * blockLines;
    const int columns = c.Blocks[b].second - c.Blocks[b].first + 1;
    EXPECT_EQ(lines[top], Letters(c.Blocks[b].first, c.Blocks[b].second, c.Width));
    EXPECT_EQ(lines[top + 1], "   " + std::string(static_cast<size_t>(c.Width * columns), '-'));
    EXPECT_EQ(lines[top + blockLines - 1], "");
    // Every block repeats all rows: the last row is always the last node.
    EXPECT_EQ(lines[top + blockLines - 4].substr(0, 3),
              std::string(" ") + NodeLetter(c.Nodes) + "|");
  }
}

INSTANTIATE_TEST_SUITE_P(
    NodeCounts, PathTableBlocks,
    testing::Values(TBlockCase{8, 9, {{'A', 'H'}}, 3 + 8 * 9},
                    TBlockCase{9, 10, {{'A', 'I'}}, 3 + 9 * 10},
                    TBlockCase{24, 25, {{'A', 'J'}, {'K', 'T'}, {'U', 'X'}}, 253},
                    TBlockCase{26, 27, {{'A', 'I'}, {'J', 'R'}, {'S', 'Z'}}, 246}),
    [](const auto& testCase) { return std::to_string(testCase.param.Nodes) + "Nodes"; });

TEST(PathTable, CellsAlignPathAndCostToTheColumnEdge) {
  auto graph = MakeAllPairsPaths(26);
  std::vector<std::string> lines = PathSectionLines(*graph);
  // Row A of the third block (columns S..Z, width 27).
  const std::string& pathLine = lines[1 + 2 * (2 + 3 * 26 + 1) + 2];
  const std::string& costLine = lines[1 + 2 * (2 + 3 * 26 + 1) + 3];
  EXPECT_EQ(pathLine.substr(0, 3 + 27), " A|" + std::string(25, ' ') + "AS");
  EXPECT_EQ(costLine.substr(0, 3 + 27), "  |" + std::string(22, ' ') + "(119)");
  EXPECT_EQ(pathLine.size(), 3u + 8 * 27);
  EXPECT_EQ(costLine.size(), 3u + 8 * 27);
}

TEST(PathTable, InnerNodesFollowTheViaMatrix) {
  auto graph = MakeAllPairsPaths(4);
  graph->PathVia->At(1, 4) = 3;  // A..D through C, and A..C through B
  graph->PathVia->At(1, 3) = 2;
  graph->PathCost->At(4, 1) = CostInfinity;
  std::vector<std::string> lines = PathSectionLines(*graph);
  EXPECT_EQ(lines[3], " A|        .       AB      ABC     ABCD");
  EXPECT_EQ(lines[4], "  |" + std::string(13, ' ') + "(102)    (103)    (104)");
  EXPECT_EQ(lines[12], " D|        .       DB       DC        .");
  EXPECT_EQ(lines[13], "  |" + std::string(13, ' ') + "(402)    (403)" + std::string(9, ' '));
  EXPECT_EQ(lines[14], "  |");
}

TEST(PathTable, EmptyGraphHasOneBlockWithoutColumns) {
  auto graph = MakeAllPairsPaths(0);
  EXPECT_EQ(PathSectionLines(*graph),
            (std::vector<std::string>{"Minimal cost pathes with total costs:", "   ", "   ", ""}));
}

// Paths from the real analysis, negative weights included, keep every line
// within the limit and every path text bounded.
TEST(PathTable, AnalysedCompleteGraphStaysWithinTheLineLimit) {
  for (int16_t weight : {int16_t{1}, int16_t{-1}, int16_t{9999}}) {
    std::string edges;
    for (int i = 1; i <= 26; ++i) {
      for (int j = i + 1; j <= 26; ++j)
        edges += std::string{NodeLetter(i), NodeLetter(j)} + std::to_string(weight) + " ";
    }
    auto graph = MakeLetterGraph({.Nodes = 26, .Edges = edges, .EdgeWeights = true});
    RunSelectedAnalyses(*graph, AnalysisAll);
    for (uint16_t language : {uint16_t{0}, uint16_t{1}}) {
      for (const std::string& line : SplitLines(BuildReport(*graph, InputAll, AnalysisAll, language))) {
        EXPECT_LE(line.size(), 253u);
      }
    }
  }
}

}  // namespace
