// The TikZ picture's structure for graphs of each kind: the lines that must
// be there, the ones that must not, and how many nodes and draws it holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/graph_export.h"
#include "test_support/letter_graph.h"
#include "test_support/test_names.h"

namespace {

struct TTikzCase {
  const char* Name;
  TLetterGraph Graph;
  int Draws;
  std::vector<std::string> Lines;    // whole lines, without the line end
  std::vector<std::string> Absent;   // text found on no line
};

void PrintTo(const TTikzCase& c, std::ostream* os) { *os << c.Name; }

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

int CountStarting(const std::vector<std::string>& lines, const std::string& start) {
  int count = 0;
  for (const std::string& line : lines) count += line.starts_with(start);
  return count;
}

// Braces and brackets as TeX and TikZ pair them, outside comment lines.
bool Balanced(const std::vector<std::string>& lines) {
  int braces = 0;
  int brackets = 0;
  for (const std::string& line : lines) {
    if (line.starts_with("%")) continue;
    for (char c : line) {
      braces += (c == '{') - (c == '}');
      brackets += (c == '[') - (c == ']');
      if (braces < 0 || brackets < 0) return false;
    }
  }
  return braces == 0 && brackets == 0;
}

const std::vector<TAreaPoint> Square{{0, 0}, {460, 0}, {460, 471}, {0, 471}};

// 26 nodes in rows of 6, 80 pixels apart.
std::vector<TAreaPoint> Rows26() {
  std::vector<TAreaPoint> at;
  for (int i = 0; i < 26; ++i) at.push_back({(i % 6) * 80, (i / 6) * 80});
  return at;
}

// Every pair of the first `nodes` letters, as TLetterGraph takes edges.
std::string CompleteEdges(int nodes) {
  std::string edges;
  for (int from = 1; from <= nodes; ++from) {
    for (int to = from + 1; to <= nodes; ++to) edges += {NodeLetter(from), NodeLetter(to), ' '};
  }
  return edges;
}

class TikzPicture : public testing::TestWithParam<TTikzCase> {};

TEST_P(TikzPicture, HoldsEachNodeAndEdgeAsDrawn) {
  const TTikzCase& c = GetParam();
  const std::string text = WriteTikz(*MakeLetterGraph(c.Graph));
  const std::vector<std::string> lines = LinesOf(text);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(CountStarting(lines, "\\begin{tikzpicture}"), 1);
  EXPECT_EQ(lines.back(), "\\end{tikzpicture}");
  EXPECT_TRUE(text.ends_with("\n"));
  EXPECT_TRUE(Balanced(lines)) << text;
  EXPECT_EQ(CountStarting(lines, "  \\node[vertex"), c.Graph.Nodes) << text;
  EXPECT_EQ(CountStarting(lines, "  \\draw"), c.Draws) << text;
  for (const std::string& line : c.Lines) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n" << text;
  }
  for (const std::string& absent : c.Absent) {
    EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TikzPicture,
    testing::Values(
        // y turns upwards: the screen's top row 0 is 471.
        TTikzCase{"Undirected",
                  {4, false, "AB BC CD", false, {}, Square},
                  3,
                  {"  \\node[vertex] (A) at (0,471) {A};", "  \\node[vertex] (C) at (460,0) {C};",
                   "  \\draw (A) -- (B);", "  \\draw (B) -- (C);", "  \\draw (C) -- (D);"},
                  {"->]", "bend", "node[weight]", "(B) -- (A)"}},
        // A and B joined both ways bend apart; C to A is straight.
        TTikzCase{"DirectedBothWays",
                  {3, true, "AB BA CA", false, {}, {{0, 0}, {460, 0}, {230, 471}}},
                  3,
                  {"  \\draw[->] (A) to[bend left=15] (B);",
                   "  \\draw[->] (B) to[bend left=15] (A);", "  \\draw[->] (C) -- (A);"},
                  {"(A) -- (C)", "node[weight]"}},
        // Weights in maths, so -3 has a minus sign; node weights as labels.
        TTikzCase{"Weights",
                  {3, true, "AB7 BC-3 CA0", true, {1, -2, 0}, {{0, 0}, {100, 100}, {200, 0}}},
                  3,
                  {"  \\draw[->] (A) -- node[weight] {$7$} (B);",
                   "  \\draw[->] (B) -- node[weight] {$-3$} (C);",
                   "  \\draw[->] (C) -- node[weight] {$0$} (A);",
                   "  \\node[vertex, label=above right:$-2$] (B) at (100,371) {B};"},
                  {"{-3}", "bend"}},
        // A loop goes out away from the middle: A at the top, B on the right.
        TTikzCase{"Loops",
                  {3, true, "AA5 BB-1 AB2", true, {}, {{230, 0}, {460, 235}, {230, 471}}},
                  3,
                  {"  \\draw[->] (A) to[loop above] node[weight] {$5$} (A);",
                   "  \\draw[->] (B) to[loop right] node[weight] {$-1$} (B);",
                   "  \\draw[->] (A) -- node[weight] {$2$} (B);"},
                  {"(A) -- node[weight] {$5$} (A)"}},
        TTikzCase{"UndirectedLoop",
                  {2, false, "AA AB", false, {}, {{0, 235}, {460, 235}}},
                  2,
                  {"  \\draw (A) to[loop left] (A);", "  \\draw (A) -- (B);"},
                  {"->"}},
        TTikzCase{"NoEdges",
                  {3, false, "", false, {}, {{0, 0}, {1, 1}, {2, 2}}},
                  0,
                  {"  \\node[vertex] (C) at (2,469) {C};"},
                  {"\\draw"}},
        TTikzCase{"NoAdjacency",
                  {2, true, "", false, {}, {{0, 0}, {1, 1}}, false},
                  0,
                  {"  \\node[vertex] (B) at (1,470) {B};"},
                  {"\\draw"}},
        TTikzCase{"NoNodes", {}, 0, {}, {"\\node", "\\draw"}},
        // Every letter, and every pair of a complete graph once.
        TTikzCase{"TwentySixNodes",
                  {26, false, CompleteEdges(26), false, {}, Rows26()},
                  325,
                  {"  \\node[vertex] (A) at (0,471) {A};", "  \\node[vertex] (Z) at (80,151) {Z};",
                   "  \\draw (A) -- (Z);", "  \\draw (Y) -- (Z);"},
                  {"(Z) -- (Y)", "bend"}}),
    TPrintedName());

}  // namespace
