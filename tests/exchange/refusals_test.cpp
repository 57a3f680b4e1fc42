// Inputs a VORNA graph cannot hold, each refused with the line and the reason.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "exchange/graph_import.h"
#include "test_support/test_names.h"

namespace {

// Gives ImportGraph texts that it must turn down and checks that no graph comes back, and that the
// line and the wording of the reason are exact. One test body serves the four suites, one for each
// format; two helpers generate the inputs with a node too many, and two constants hold the reasons
// that several suites share. Lines count from 1, and 0 stands for a fault of the input as a whole,
// such as a missing row.
struct TRefusalCase {
  const char* Name;
  TExchangeFormat Format;
  bool Directed;
  std::string Text;
  int Line;
  std::string Reason;
};

void PrintTo(const TRefusalCase& c, std::ostream* os) { *os << c.Name; }

class Refusals : public testing::TestWithParam<TRefusalCase> {};

TEST_P(Refusals, NameTheLineAndTheReason) {
  const TRefusalCase& c = GetParam();
  const TImportResult result = ImportGraph(c.Text, c.Format, c.Directed);
  // None of the three checks needs another to hold, so they are not fatal and one run shows every
  // mismatch.
  EXPECT_FALSE(result.Graph);
  EXPECT_EQ(result.Line, c.Line);
  EXPECT_EQ(result.Reason, c.Reason);
}

// Nodes n1..n27, one a line, which the formats but CSV take as they are.
std::string TwentySevenNames(const std::string& before, const std::string& after) {
  std::string text;
  for (int i = 1; i <= 27; ++i) text += before + "n" + std::to_string(i) + after + "\n";
  return text;
}

std::string TwentySevenColumns() {
  std::string header;
  for (int i = 1; i <= 27; ++i) header += ",n" + std::to_string(i);
  return header + "\n";
}

using F = TExchangeFormat;
// Nodes are named by the letters A to Z, so the 27th has no letter left.
const std::string TooMany = "more than 26 nodes ('n27' is the 27th)";
// Begins with the quote that closes the refused text: "weight 'heavy" and this give "weight
// 'heavy' is not an integer in -32768..32767". The bounds are those of int16_t.
const std::string NotAWeight = "' is not an integer in -32768..32767";

// 32768 is one past the largest weight, and 2.5 is refused where 3.0 would be read as 3. "B A 2"
// is the undirected edge of "A B 1" again; with an equal weight the two would merge, but 1 and 2
// conflict. The reason names the nodes in the order of the later line.
INSTANTIATE_TEST_SUITE_P(
    EdgeLists, Refusals,
    testing::Values(
        TRefusalCase{"TwentySevenNodes", F::Edges, false, TwentySevenNames("", ""), 27, TooMany},
        TRefusalCase{"WordForAWeight", F::Edges, false, "A B 1\nB C heavy\n", 2,
                     "weight 'heavy" + NotAWeight},
        TRefusalCase{"WeightTooLarge", F::Edges, false, "A B 32768\n", 1,
                     "weight '32768" + NotAWeight},
        TRefusalCase{"FractionalWeight", F::Edges, false, "A B 2.5\n", 1,
                     "weight '2.5" + NotAWeight},
        TRefusalCase{"SelfLoop", F::Edges, true, "A B\nB B\n", 2, "a self-loop at 'B'"},
        TRefusalCase{"ParallelEdgeWithAnotherWeight", F::Edges, false, "A B 1\nC A\nB A 2\n", 3,
                     "a parallel edge 'B' 'A' with another weight"},
        TRefusalCase{"LineCountedAtCrOnlyEnds", F::Edges, false, "A B 1\rB C heavy\r", 2,
                     "weight 'heavy" + NotAWeight},
        TRefusalCase{"FourFields", F::Edges, false, "A B 1 2\n", 1,
                     "more than three fields (expected 'FROM TO [WEIGHT]')"}),
    TPrintedName());

const std::string OutOfRange = "' is outside -9999..9999 (the analyses take 10000 for no path)";

// The weights the editor keeps, in every format, for edges and nodes.
INSTANTIATE_TEST_SUITE_P(
    WeightRange, Refusals,
    testing::Values(
        TRefusalCase{"EdgeList", F::Edges, false, "A B 9999\nB C -10000\n", 2,
                     "weight '-10000" + OutOfRange},
        TRefusalCase{"EdgeListAsFloat", F::Edges, false, "A B -9999.0\nB C 10000.0\n", 2,
                     "weight '10000.0" + OutOfRange},
        TRefusalCase{"NetworkxDict", F::Edges, false, "0 1 {'weight': 15000}\n", 1,
                     "weight '15000" + OutOfRange},
        TRefusalCase{"Matrix", F::Csv, true, ",A,B\nA,,9999\nB,10000,\n", 3,
                     "weight '10000" + OutOfRange},
        TRefusalCase{"GraphvizEdge", F::Dot, false, "graph {\n A -- B [weight=-9999]\n B -- C "
                     "[weight=32767] }", 3, "weight '32767" + OutOfRange},
        TRefusalCase{"GraphvizNode", F::Dot, false, "graph {\n A [weight=10000] }", 2,
                     "weight '10000" + OutOfRange},
        TRefusalCase{"GraphMlEdge", F::GraphMl, false,
                     "<graphml><key id=\"w\" for=\"edge\" attr.name=\"weight\"/><graph>\n"
                     "<edge source=\"A\" target=\"B\"><data key=\"w\">-10000</data></edge>\n"
                     "</graph></graphml>",
                     2, "weight '-10000" + OutOfRange},
        TRefusalCase{"GraphMlNode", F::GraphMl, false,
                     "<graphml><key id=\"w\" for=\"node\" attr.name=\"weight\"/><graph>\n"
                     "<node id=\"A\"><data key=\"w\">10000</data></node>\n"
                     "</graph></graphml>",
                     2, "weight '10000" + OutOfRange}),
    TPrintedName());

// NetworkX's write_edgelist lines that say what cannot be held.
INSTANTIATE_TEST_SUITE_P(
    NetworkxEdgeLists, Refusals,
    testing::Values(
        TRefusalCase{"FractionalWeightInTheDict", F::Edges, false,
                     "0 1 {'weight': 3}\n1 2 {'weight': 2.5}\n", 2, "weight '2.5" + NotAWeight},
        TRefusalCase{"DictNotClosed", F::Edges, false, "0 1 {'weight': 3\n", 1,
                     "the data '{...}' is not closed"},
        TRefusalCase{"QuoteInTheDictNotClosed", F::Edges, false, "0 1 {'weight}\n", 1,
                     "the data '{...}' is not closed"},
        TRefusalCase{"TextAfterTheDict", F::Edges, false, "0 1 {} 4\n", 1,
                     "text after the data '{...}'"},
        TRefusalCase{"OneNameBeforeTheDict", F::Edges, false, "0 {'weight': 1}\n", 1,
                     "expected 'FROM TO {DATA}' (two names before the data)"}),
    TPrintedName());

INSTANTIATE_TEST_SUITE_P(
    Spreadsheets, Refusals,
    testing::Values(
        TRefusalCase{"TwentySevenColumns", F::Csv, true, TwentySevenColumns(), 1, TooMany},
        TRefusalCase{"WordForAWeight", F::Csv, true, ",A,B\nA,,x\nB,,\n", 2,
                     "weight 'x" + NotAWeight},
        TRefusalCase{"SelfLoopOnTheDiagonal", F::Csv, true, ",A,B\nA,,\nB,,3\n", 3,
                     "a self-loop at 'B'"},
        TRefusalCase{"UndirectedButNotSymmetric", F::Csv, false, ",A,B\nA,,1\nB,,\n", 2,
                     "an undirected graph needs a symmetric matrix, but A,B differs from B,A"},
        TRefusalCase{"RowsInAnotherOrder", F::Csv, true, ",A,B\nB,,\nA,,\n", 2,
                     "row 'B' where column 1 is 'A'"},
        TRefusalCase{"MoreRowsThanColumns", F::Csv, true, ",A\nA,\nB,\n", 3,
                     "more rows than columns"},
        TRefusalCase{"FewerRowsThanColumns", F::Csv, true, ",A,B\nA,,\n", 0,
                     "2 columns but 1 rows"},
        TRefusalCase{"MoreCellsThanColumns", F::Csv, true, ",A\nA,,4\n", 2,
                     "more cells than columns"},
        TRefusalCase{"LineCountedAtCrOnlyEnds", F::Csv, true, "\"no\rde\",A,B\rA,,\rB,,x\r", 4,
                     "weight 'x" + NotAWeight},
        TRefusalCase{"ColumnTwice", F::Csv, true, ",A,A\nA,,\nA,,\n", 1, "column 'A' twice"},
        TRefusalCase{"QuoteNotClosed", F::Csv, true, ",A\n\"A,\n", 2,
                     "a quoted cell is not closed"}),
    TPrintedName());

INSTANTIATE_TEST_SUITE_P(
    GraphMl, Refusals,
    testing::Values(
        TRefusalCase{"NotWellFormed", F::GraphMl, false, "<graphml>\n<graph>\n</graphml>\n", 3,
                     "not well-formed XML: mismatched tag"},
        TRefusalCase{
            "TwentySevenNodes", F::GraphMl, false,
            "<graphml><graph>\n" + TwentySevenNames("<node id=\"", "\"/>") + "</graph></graphml>",
            28, TooMany},
        TRefusalCase{"FractionalWeight", F::GraphMl, false,
                     "<graphml><key id=\"w\" for=\"edge\" attr.name=\"weight\"/><graph>\n"
                     "<node id=\"A\"/><node id=\"B\"/>\n"
                     "<edge source=\"A\" target=\"B\"><data key=\"w\">0.5</data></edge>\n"
                     "</graph></graphml>",
                     3, "weight '0.5" + NotAWeight},
        TRefusalCase{"SelfLoop", F::GraphMl, false,
                     "<graphml><graph>\n<node id=\"A\"/>\n<edge source=\"A\" target=\"A\"/>\n"
                     "</graph></graphml>",
                     3, "a self-loop at 'A'"},
        TRefusalCase{"Hyperedge", F::GraphMl, false,
                     "<graphml><graph>\n<hyperedge/></graph></graphml>", 2, "a hyperedge"},
        TRefusalCase{"MixedDirections", F::GraphMl, false,
                     "<graphml><graph edgedefault=\"undirected\">\n"
                     "<edge source=\"A\" target=\"B\" directed=\"true\"/></graph></graphml>",
                     2, "directed and undirected edges in one graph"},
        TRefusalCase{"PositionOutsideTheDrawingArea", F::GraphMl, false,
                     "<graphml><key id=\"x\" for=\"node\" attr.name=\"x\"/>"
                     "<key id=\"y\" for=\"node\" attr.name=\"y\"/><graph>\n"
                     "<node id=\"A\"><data key=\"x\">461</data><data key=\"y\">0</data></node>"
                     "</graph></graphml>",
                     2, "the position of 'A' is outside the drawing area (x 0..460, y 0..471)"},
        TRefusalCase{"PositionsOfSomeNodes", F::GraphMl, false,
                     "<graphml><key id=\"x\" for=\"node\" attr.name=\"x\"/>"
                     "<key id=\"y\" for=\"node\" attr.name=\"y\"/><graph>\n"
                     "<node id=\"A\"><data key=\"x\">1</data><data key=\"y\">2</data></node>"
                     "<node id=\"B\"/></graph></graphml>",
                     0, "node 'B' has no position, while others have one"},
        TRefusalCase{"NoGraph", F::GraphMl, false, "<graphml/>", 0, "no graph element"}),
    TPrintedName());

INSTANTIATE_TEST_SUITE_P(
    Graphviz, Refusals,
    testing::Values(
        TRefusalCase{"TwentySevenNodes", F::Dot, false,
                     "graph {\n" + TwentySevenNames("", ";") + "}", 28, TooMany},
        TRefusalCase{"UndirectedEdgeInADigraph", F::Dot, false, "digraph {\n A -> B\n B -- C }", 3,
                     "'--' in a digraph"},
        TRefusalCase{"Subgraph", F::Dot, false, "graph {\n A -- { B C } }", 2,
                     "subgraphs are not read"},
        TRefusalCase{"StringNotClosed", F::Dot, false, "graph {\n \"A -- B\n}", 2,
                     "a quoted string is not closed"},
        TRefusalCase{"ParallelEdgeWithAnotherWeight", F::Dot, true,
                     "digraph {\n A -> B [weight=1]\n A -> B [weight=2] }", 3,
                     "a parallel edge 'A' 'B' with another weight"},
        TRefusalCase{"SelfLoopInAChain", F::Dot, false, "graph { A -- B\n -- B }", 1,
                     "a self-loop at 'B'"},
        TRefusalCase{"WordForAWeight", F::Dot, false, "graph {\n A [weight=heavy] }", 2,
                     "weight 'heavy" + NotAWeight},
        TRefusalCase{"PositionInExponentNotation", F::Dot, false,
                     "graph {\n A [pos=\"1e2,2\"] }", 2, "pos '1e2,2' is not two numbers 'x,y'"},
        TRefusalCase{"PositionOfOneNumber", F::Dot, false, "graph {\n A [pos=\"1.5\"] }", 2,
                     "pos '1.5' is not two numbers 'x,y'"},
        TRefusalCase{"PositionsAroundALetterLeftOut", F::Dot, false,
                     "graph { A [pos=\"1,2\"]; C [pos=\"3,4\"] }", 0,
                     "node 'B' has no position, while others have one"},
        TRefusalCase{"MissingClosingBrace", F::Dot, false, "graph { A -- B\n", 2,
                     "expected '}' before the end"},
        TRefusalCase{"NotAGraph", F::Dot, false, "A -- B", 1, "expected 'graph' or 'digraph'"},
        TRefusalCase{"TwoGraphs", F::Dot, false, "graph { }\ngraph { }", 2,
                     "text after the graph"}),
    TPrintedName());

}  // namespace
