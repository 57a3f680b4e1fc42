// Each format written for two small graphs, compared with text checked by
// hand against the format's documentation.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "exchange/graph_export.h"
#include "exchange_graphs.h"
#include "test_support/letter_graph.h"
#include "test_support/test_names.h"

namespace {

// Undirected, weighted, placed; D is on no edge.
const TLetterGraph Placed{
    4, false, "AB7 BC-3", true, {1, -2, 0, 5}, {{0, 0}, {460, 471}, {100, 200}, {230, 235}}};

// Directed both ways between A and B, without weights or positions.
const TLetterGraph Bare{3, true, "AB BA CA", false};

struct TWriterCase {
  const char* Name;
  TExchangeFormat Format;
  TLetterGraph Graph;
  // The whole output with its last newline, not an excerpt: a writer that adds a trailing blank or
  // drops the final line end fails.
  std::string Text;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TWriterCase. Without it a failing row would be shown as the raw bytes of the struct.
void PrintTo(const TWriterCase& c, std::ostream* os) { *os << c.Name; }

class Writers : public testing::TestWithParam<TWriterCase> {};

TEST_P(Writers, WriteExactlyThisText) {
  const TWriterCase& c = GetParam();
  EXPECT_EQ(ExportGraph(*MakeLetterGraph(c.Graph), c.Format), c.Text);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, Writers,
    testing::Values(
        // Graphviz's y runs upwards: 471 - y, so the top left corner is (0, 471).
        TWriterCase{"DotPlaced", TExchangeFormat::Dot, Placed,
                    "graph {\n"
                    "  A [weight=1, xlabel=\"1\", pos=\"0,471!\"];\n"
                    "  B [weight=-2, xlabel=\"-2\", pos=\"460,0!\"];\n"
                    "  C [weight=0, xlabel=\"0\", pos=\"100,271!\"];\n"
                    "  D [weight=5, xlabel=\"5\", pos=\"230,236!\"];\n"
                    "  A -- B [weight=7, label=\"7\"];\n"
                    "  B -- C [weight=-3, label=\"-3\"];\n"
                    "}\n"},
        TWriterCase{"DotBare", TExchangeFormat::Dot, Bare,
                    "digraph {\n  A;\n  B;\n  C;\n  A -> B;\n  B -> A;\n  C -> A;\n}\n"},
        TWriterCase{
            "GraphMlPlaced", TExchangeFormat::GraphMl, Placed,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\"\n"
            "         xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
            "         xsi:schemaLocation=\"http://graphml.graphdrawing.org/xmlns "
            "http://graphml.graphdrawing.org/xmlns/1.0/graphml.xsd\">\n"
            "  <key id=\"weight\" for=\"node\" attr.name=\"weight\" attr.type=\"int\"/>\n"
            "  <key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"int\"/>\n"
            "  <key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"int\"/>\n"
            "  <key id=\"edge_weight\" for=\"edge\" attr.name=\"weight\" "
            "attr.type=\"int\"/>\n"
            "  <graph edgedefault=\"undirected\">\n"
            "    <node id=\"A\"><data key=\"weight\">1</data><data key=\"x\">0</data>"
            "<data key=\"y\">0</data></node>\n"
            "    <node id=\"B\"><data key=\"weight\">-2</data><data key=\"x\">460</data>"
            "<data key=\"y\">471</data></node>\n"
            "    <node id=\"C\"><data key=\"weight\">0</data><data key=\"x\">100</data>"
            "<data key=\"y\">200</data></node>\n"
            "    <node id=\"D\"><data key=\"weight\">5</data><data key=\"x\">230</data>"
            "<data key=\"y\">235</data></node>\n"
            "    <edge source=\"A\" target=\"B\"><data key=\"edge_weight\">7</data></edge>\n"
            "    <edge source=\"B\" target=\"C\"><data key=\"edge_weight\">-3</data>"
            "</edge>\n"
            "  </graph>\n"
            "</graphml>\n"},
        TWriterCase{"GraphMlBare", TExchangeFormat::GraphMl, Bare,
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\"\n"
                    "         xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
                    "         xsi:schemaLocation=\"http://graphml.graphdrawing.org/xmlns "
                    "http://graphml.graphdrawing.org/xmlns/1.0/graphml.xsd\">\n"
                    "  <graph edgedefault=\"directed\">\n"
                    "    <node id=\"A\"/>\n    <node id=\"B\"/>\n    <node id=\"C\"/>\n"
                    "    <edge source=\"A\" target=\"B\"/>\n"
                    "    <edge source=\"B\" target=\"A\"/>\n"
                    "    <edge source=\"C\" target=\"A\"/>\n"
                    "  </graph>\n"
                    "</graphml>\n"},
        // D, on no edge, has no line.
        TWriterCase{"EdgesPlaced", TExchangeFormat::Edges, Placed, "A B 7\nB C -3\n"},
        TWriterCase{"EdgesBare", TExchangeFormat::Edges, Bare, "A B 1\nB A 1\nC A 1\n"},
        TWriterCase{"CsvPlaced", TExchangeFormat::Csv, Placed,
                    ",A,B,C,D\nA,,7,,\nB,7,,-3,\nC,,-3,,\nD,,,,\n"},
        TWriterCase{"CsvBare", TExchangeFormat::Csv, Bare, ",A,B,C\nA,,1,\nB,1,,\nC,1,,\n"},
        TWriterCase{"CsvNoNodes", TExchangeFormat::Csv, TLetterGraph{}, "\n"},
        // The screen's y turned upwards, as for Graphviz: A at the top left.
        TWriterCase{"TikzPlaced", TExchangeFormat::Tikz, Placed,
                    "% A graph drawn by vorna; include it with \\input in a document that "
                    "loads\n"
                    "% \\usepackage{tikz}. Coordinates are drawing-area pixels, y upwards.\n"
                    "\\begin{tikzpicture}[x=0.02cm, y=0.02cm, >=stealth,\n"
                    "  vertex/.style={circle, draw, minimum size=6mm, inner sep=1pt},\n"
                    "  weight/.style={midway, fill=white, inner sep=1pt, "
                    "font=\\footnotesize},\n"
                    "  every loop/.style={min distance=8mm, looseness=6}]\n"
                    "  \\node[vertex, label=above right:$1$] (A) at (0,471) {A};\n"
                    "  \\node[vertex, label=above right:$-2$] (B) at (460,0) {B};\n"
                    "  \\node[vertex, label=above right:$0$] (C) at (100,271) {C};\n"
                    "  \\node[vertex, label=above right:$5$] (D) at (230,236) {D};\n"
                    "  \\draw (A) -- node[weight] {$7$} (B);\n"
                    "  \\draw (B) -- node[weight] {$-3$} (C);\n"
                    "\\end{tikzpicture}\n"}),
    TPrintedName());

}  // namespace
