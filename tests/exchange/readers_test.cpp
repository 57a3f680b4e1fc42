// Graphs as other tools and people write them, read into graph records.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "exchange/graph_import.h"
#include "exchange_graphs.h"
#include "test_support/letter_graph.h"
#include "test_support/test_names.h"

namespace {

struct TReadCase {
  const char* Name;
  TExchangeFormat Format;
  bool Directed;  // asked for on the command line
  std::string Text;
  TLetterGraph Graph;
  // Name in the text and the letter given to it, in the order of the letters. Empty when the names
  // are capital letters already, which keep their own places.
  std::vector<std::pair<std::string, char>> Renamed;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TReadCase; without it a failing parameter is shown as raw bytes.
void PrintTo(const TReadCase& c, std::ostream* os) { *os << c.Name; }

class Readers : public testing::TestWithParam<TReadCase> {};

TEST_P(Readers, ReadTheGraph) {
  const TReadCase& c = GetParam();
  const TImportResult result = ImportGraph(c.Text, c.Format, c.Directed);
  ASSERT_TRUE(result.Graph) << result.Line << ": " << result.Reason;
  EXPECT_EQ(DescribeGraph(*result.Graph), DescribeGraph(*MakeLetterGraph(c.Graph)));
  EXPECT_EQ(result.Renamed, c.Renamed);
}

using F = TExchangeFormat;

// The triangle alice-bob-carol with weights 3, -2 and 5, named A, B, C.
const TLetterGraph Triangle{3, false, "AB3 BC-2 AC5", true};
const std::vector<std::pair<std::string, char>> TriangleNames{
    {"alice", 'A'}, {"bob", 'B'}, {"carol", 'C'}};

INSTANTIATE_TEST_SUITE_P(
    EdgeLists, Readers,
    testing::Values(
        TReadCase{"NamesCommentsTabsAndCrLf", F::Edges, false,
                  "# a triangle\r\nalice\tbob 3\r\n  bob carol -2 # cheap\r\n\r\nalice carol 5",
                  Triangle, TriangleNames},
        // As classic Mac OS programs and some spreadsheets' "Macintosh" text end lines.
        TReadCase{"CrOnlyLineEnds", F::Edges, false,
                  "# a triangle\ralice bob 3\rbob carol -2\r\ralice carol 5\r", Triangle,
                  TriangleNames},
        // NetworkX writes the weights it read as floats.
        TReadCase{"FloatWeightsOfWholeNumbers",
                  F::Edges,
                  true,
                  "A B 3.0\nB A -1.00\n",
                  {2, true, "AB3 BA-1", true},
                  {}},
        TReadCase{"LettersLeftOutAreNodesOnNoEdge", F::Edges, false, "A D 2\n",
                  {4, false, "AD2", true}, {}},
        TReadCase{"OneNameThatIsNoLetterRenamesAll", F::Edges, false, "A D 2\nD e\n",
                  {3, false, "AB2 BC", true},
                  {{"A", 'A'}, {"D", 'B'}, {"e", 'C'}}},
        TReadCase{"LettersOutOfOrderKeepTheirPlaces",
                  F::Edges,
                  false,
                  "C A\nB\n",
                  {3, false, "AC", false},
                  {}},
        // An edge given twice the same way, as undirected lists often do.
        TReadCase{"SameEdgeBothWays",
                  F::Edges,
                  false,
                  "A B 4\nB A 4\n",
                  {2, false, "AB4", true},
                  {}},
        TReadCase{"AWeightForSomeEdgesGivesTheOthersZero",
                  F::Edges,
                  true,
                  "A B\nB C 6\n",
                  {3, true, "AB BC6", true},
                  {}}),
    TPrintedName());

// As NetworkX's write_edgelist writes each edge's data: a Python dict.
INSTANTIATE_TEST_SUITE_P(
    NetworkxEdgeLists, Readers,
    testing::Values(
        TReadCase{"DictWithWeightAndOtherKeys",
                  F::Edges,
                  false,
                  "A B {'color': 'red, or {blue}: #1', 'weight': 3, 'path': [1, (2, 3)]}\n"
                  "B C {\"weight\": -2.0}  # a comment\n"
                  "A C {}\n",
                  {3, false, "AB3 BC-2 AC", true},
                  {}},
        TReadCase{"DictWithoutWeight",
                  F::Edges,
                  true,
                  "A B {'capacity': 4}\n",
                  {2, true, "AB", false},
                  {}},
        TReadCase{"BraceInsideANameIsNoData",
                  F::Edges,
                  false,
                  "a{b} c 2\n",
                  {2, false, "AB2", true},
                  {{"a{b}", 'A'}, {"c", 'B'}}},
        TReadCase{"WeightAsAnOtherKeysValueIsPassedOver",
                  F::Edges,
                  true,
                  "A B {'label': 'weight', 'w': {'weight': 5}}\n",
                  {2, true, "AB", false},
                  {}}),
    TPrintedName());

// Integers 0..25 are A..Z by value, or 1..26 when no name is 0; any other
// names (integers beside words too) go by their first appearance.
INSTANTIATE_TEST_SUITE_P(
    IntegerNames, Readers,
    testing::Values(
        TReadCase{"FromZeroByValueWhateverTheOrder",
                  F::Edges,
                  true,
                  "2 0 5\n0 1\n",
                  {3, true, "CA5 AB", true},
                  {{"2", 'C'}, {"0", 'A'}, {"1", 'B'}}},
        TReadCase{"FromOneWhenNoNameIsZero",
                  F::Edges,
                  false,
                  "3 1\n26 3\n",
                  {26, false, "AC CZ", false},
                  {{"3", 'C'}, {"1", 'A'}, {"26", 'Z'}}},
        TReadCase{"TwentySixFromZeroIsBeyondZ",
                  F::Edges,
                  false,
                  "26 0\n",
                  {2, false, "AB", false},
                  {{"26", 'A'}, {"0", 'B'}}},
        TReadCase{"IntegersBesideAWord",
                  F::Edges,
                  false,
                  "2 0\n0 hub\n",
                  {3, false, "AB BC", false},
                  {{"2", 'A'}, {"0", 'B'}, {"hub", 'C'}}},
        TReadCase{"LeadingZeroOrSignIsAWord",
                  F::Edges,
                  false,
                  "3 01\n",
                  {2, false, "AB", false},
                  {{"3", 'A'}, {"01", 'B'}}},
        TReadCase{"MatrixColumnsByValue",
                  F::Csv,
                  true,
                  ",1,0\n1,,4\n0,,\n",
                  {2, true, "BA4", true},
                  {{"1", 'B'}, {"0", 'A'}}},
        TReadCase{"GraphvizNumeralsAndQuotedByValue",
                  F::Dot,
                  true,
                  "digraph { 3 -> \"1\" [weight=2] }",
                  {3, true, "CA2", true},
                  {{"3", 'C'}, {"1", 'A'}}},
        TReadCase{"GraphMlIdsByValueWithPositions",
                  F::GraphMl,
                  false,
                  "<graphml><key id=\"x\" for=\"node\" attr.name=\"x\"/>"
                  "<key id=\"y\" for=\"node\" attr.name=\"y\"/><graph>"
                  "<node id=\"1\"><data key=\"x\">5</data><data key=\"y\">6</data></node>"
                  "<node id=\"0\"><data key=\"x\">7</data><data key=\"y\">8</data></node>"
                  "<edge source=\"1\" target=\"0\"/></graph></graphml>",
                  {2, true, "BA", false, {}, {{7, 8}, {5, 6}}},
                  {{"1", 'B'}, {"0", 'A'}}}),
    TPrintedName());

INSTANTIATE_TEST_SUITE_P(
    Spreadsheets, Readers,
    testing::Values(
        // As LibreOffice saves in a locale whose decimal sign is a comma.
        TReadCase{"SemicolonsQuotesCrLfAndByteOrderMark", F::Csv, false,
                  "\xEF\xBB\xBF\"\";\"alice\";\"bob\";\"carol\"\r\n"
                  "\"alice\";;3;5\r\n\"bob\";3;;\"-2\"\r\n\"carol\";5;-2;\r\n",
                  Triangle, TriangleNames},
        TReadCase{"CrOnlyLineEnds", F::Csv, false,
                  ";alice;bob;carol\ralice;;3;5\rbob;3;;\"-2\"\rcarol;5;-2;\r", Triangle,
                  TriangleNames},
        TReadCase{"QuotedNamesWithTheSeparatorAndQuotes",
                  F::Csv,
                  true,
                  ",\"x, y\",\"say \"\"hi\"\"\"\n\"x, y\",,1\n\"say \"\"hi\"\"\",,\n",
                  {2, true, "AB1", true},
                  {{"x, y", 'A'}, {"say \"hi\"", 'B'}}},
        TReadCase{"TabsAndTrailingEmptyCellsAndLines",
                  F::Csv,
                  true,
                  "node\tA\tB\t\t\nA\t\t7\t\t\nB\t\t\t\t\n\n\t\t\n",
                  {2, true, "AB7", true},
                  {}},
        TReadCase{"ShortRowsAreEmptyCells",
                  F::Csv,
                  true,
                  ",A,B,C\nA,,2\nB\nC,1\n",
                  {3, true, "AB2 CA1", true},
                  {}}),
    TPrintedName());

INSTANTIATE_TEST_SUITE_P(
    Graphviz, Readers,
    testing::Values(
        TReadCase{"QuotedIdsChainsDefaultsAndComments",
                  F::Dot,
                  false,
                  "/* a triangle */ strict graph \"net\" {\n"
                  "  rankdir=LR; // drawn left to right\n"
                  "  node [shape=circle, weight=1]\n"
                  "# a line for the preprocessor\n"
                  "  \"alice\" -- bob -- carol [weight=\"-2\"];\n"
                  "  edge [weight=5] alice -- \"car\"\n  + \"ol\"\n"
                  "  bob [label=\"Bob\", weight=9]; alice:n -- bob:s:e [weight=-2]\n"
                  "}\n",
                  {3, false, "AB-2 BC-2 AC5", true, {1, 9, 1}, {}},
                  TriangleNames},
        TReadCase{"DigraphWithPinnedAndUnpinnedPositions",
                  F::Dot,
                  true,
                  "DiGraph { A [pos=\"10,471!\"]; B [pos=\" 460 , 0 \"]; A -> B }",
                  {2, true, "AB", false, {}, {{10, 0}, {460, 471}}},
                  {}},
        // As Graphviz's layouts write positions: in fractions of a point.
        TReadCase{"FractionalPositionsRoundedToThePixel",
                  F::Dot,
                  false,
                  "graph { A [pos=\"27,143.48\"]; B [pos=\"71.5,-0.4\"]; A -- B }",
                  {2, false, "AB", false, {}, {{27, 328}, {72, 471}}},
                  {}},
        TReadCase{"NodeKeywordsInQuotesAreNames",
                  F::Dot,
                  false,
                  "graph { \"node\" -- \"edge\" }",
                  {2, false, "AB", false},
                  {{"node", 'A'}, {"edge", 'B'}}}),
    TPrintedName());

INSTANTIATE_TEST_SUITE_P(
    GraphMl, Readers,
    testing::Values(
        // As NetworkX writes a graph with float weights and other data.
        TReadCase{"KeysOfOtherToolsWithFloatWeights", F::GraphMl, false,
                  "<?xml version='1.0' encoding='utf-8'?>\n"
                  "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n"
                  "<key id=\"d0\" for=\"node\" attr.name=\"color\" attr.type=\"string\"/>\n"
                  "<key id=\"d1\" for=\"edge\" attr.name=\"weight\" attr.type=\"double\"/>\n"
                  "<graph edgedefault=\"undirected\">\n"
                  "<node id=\"alice\"><data key=\"d0\">red</data></node>\n"
                  "<node id=\"bob\"/><node id=\"carol\"/>\n"
                  "<edge source=\"alice\" target=\"bob\"><data key=\"d1\">3.0</data></edge>\n"
                  "<edge source=\"bob\" target=\"carol\"><data key=\"d1\"> -2 </data></edge>\n"
                  "<edge source=\"carol\" target=\"alice\"><data key=\"d1\">5</data></edge>\n"
                  "</graph></graphml>\n",
                  Triangle, TriangleNames},
        // The schema's default direction, a namespace prefix, an edge's own
        // direction, and a key for all domains.
        TReadCase{"DirectedByDefaultWithPrefixes",
                  F::GraphMl,
                  false,
                  "<g:graphml xmlns:g=\"http://graphml.graphdrawing.org/xmlns\">"
                  "<g:key id=\"w\" for=\"all\" attr.name=\"weight\"/>"
                  "<g:graph><g:node id=\"B\"><g:data key=\"w\">4</g:data></g:node>"
                  "<g:node id=\"A\"/>"
                  "<g:edge source=\"A\" target=\"B\" directed=\"true\"/></g:graph></g:graphml>",
                  {2, true, "AB", false, {0, 4}, {}},
                  {}},
        // NetworkX writes the coordinates of a layout as floats.
        TReadCase{"FractionalPositionsRoundedToThePixel",
                  F::GraphMl,
                  false,
                  "<graphml><key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>"
                  "<key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"double\"/>"
                  "<graph><node id=\"A\"><data key=\"x\">10.5</data><data key=\"y\">"
                  "20.49</data></node><node id=\"B\"><data key=\"x\">460.0</data>"
                  "<data key=\"y\">.2</data></node></graph></graphml>",
                  {2, true, {}, false, {}, {{11, 20}, {460, 0}}},
                  {}}),
    TPrintedName());

}  // namespace
