// What the mouse hits on the drawn graph, as tables: nodes within a few
// pixels of their 5 x 5 marks or where a report's rectangle (a terminal
// cell) meets them, ties to the nearest and then the lower letter; edges by
// their middles and their weights' texts, each weight naming its own
// direction. Every place is worked out by hand from the drawing's layout.
#include "display/hit_test.h"

#include <gtest/gtest.h>

#include <ostream>

#include "test_support/letter_graph.h"
#include "test_support/test_names.h"

namespace {

// A at (100, 100) with B 8 pixels right of it, whose marks (98..102 and
// 106..110 across) leave a gap of three pixels; C and D 15 apart, one
// above the other.
const TLetterGraph Marks{.Nodes = 4, .Positions = {{100, 100}, {108, 100}, {300, 200}, {300, 215}}};

struct TNodeCase {
  const char* Name;
  TAreaPoint Point;
  TAreaRect Covers;
  char Expected;  // the node's letter, 0 for none
};

void PrintTo(const TNodeCase& c, std::ostream* os) { *os << c.Name; }

const TNodeCase NodeCases[] = {
    {"OnTheMark", {100, 100}, {}, 'A'},
    {"OnTheMarksCorner", {102, 98}, {}, 'A'},
    // Three pixels past the mark still hit it, four do not.
    {"ThreePixelsLeftOfTheMark", {95, 100}, {}, 'A'},
    {"FourPixelsLeftOfTheMark", {94, 100}, {}, 0},
    {"ThreePixelsBelowTheMark", {100, 105}, {}, 'A'},
    {"FourPixelsBelowTheMark", {100, 106}, {}, 0},
    // In the gap both are within reach: 4 and 4 from their centres, the lower letter wins.
    {"HalfwayTiesToTheLowerLetter", {104, 100}, {}, 'A'},
    {"NearerToTheSecond", {105, 100}, {}, 'B'},
    {"NearerToTheFirst", {103, 101}, {}, 'A'},
    {"Nowhere", {200, 300}, {}, 0},
    // A cell of 8 x 20 pixels reaching C's mark (298..302 x 198..202) at its
    // corner, the mouse at the cell's middle, out of C's reach.
    {"ACellJustBesideTheMark", {293, 190}, {290, 181, 297, 200}, 0},
    {"ACellMeetingTheMarksCorner", {294, 189}, {291, 179, 298, 198}, 'C'},
    // A cell over C's and D's marks: the one nearer the mouse.
    {"ACellOverTwoMarksNearerTheFirst", {300, 206}, {296, 197, 303, 216}, 'C'},
    {"ACellOverTwoMarksNearerTheSecond", {300, 208}, {296, 199, 303, 218}, 'D'},
    // A cell smaller than the reach changes nothing.
    {"ASmallRectangleWithinReach", {104, 100}, {104, 100, 104, 101}, 'A'},
};

class NodeHit : public testing::TestWithParam<TNodeCase> {};

TEST_P(NodeHit, IsTheNodeUnderTheMouse) {
  const TNodeCase& c = GetParam();
  const auto graph = MakeLetterGraph(Marks);
  EXPECT_EQ(NodeAt(*graph, c.Point, c.Covers), c.Expected == 0 ? 0 : NodeOf(c.Expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, NodeHit, testing::ValuesIn(NodeCases), TPrintedName());

TEST(NodeHit, NoNodesNoHit) {
  const auto graph = MakeLetterGraph({});
  EXPECT_EQ(NodeAt(*graph, {0, 0}, {0, 0, 460, 471}), 0);
}

// A at (100, 100) and B at (200, 100): the middle (150, 100). Undirected,
// the weight is centred 4 pixels below the middle: "5" over 146..153 x
// 104..111. Directed, A to B's weight sits 12 above the middle ("7" over
// 146..153 x 88..95) and B to A's 4 below ("12" over 142..157 x 104..111).
const std::vector<TAreaPoint> Pair = {{100, 100}, {200, 100}};
const TLetterGraph Undirected{.Nodes = 2, .Edges = "AB5", .EdgeWeights = true, .Positions = Pair};
const TLetterGraph UndirectedUnweighted{.Nodes = 2, .Edges = "AB", .Positions = Pair};
const TLetterGraph BothWays{
    .Nodes = 2, .Directed = true, .Edges = "AB7 BA12", .EdgeWeights = true, .Positions = Pair};
const TLetterGraph OnlyBack{.Nodes = 2, .Directed = true, .Edges = "BA", .Positions = Pair};
// Two parallel edges 10 apart: A-B's middle (150, 100), C-D's (150, 110).
const TLetterGraph Parallel{
    .Nodes = 4, .Edges = "AB CD", .Positions = {{100, 100}, {200, 100}, {100, 110}, {200, 110}}};

struct TEdgeCase {
  const char* Name;
  TLetterGraph Graph;
  TAreaPoint Point;
  TAreaRect Covers;
  const char* Expected;  // the ends as two letters, from and to; "" for none
};

void PrintTo(const TEdgeCase& c, std::ostream* os) { *os << c.Name; }

const TEdgeCase EdgeCases[] = {
    {"TheMiddle", Undirected, {150, 100}, {}, "AB"},
    {"FivePixelsFromTheMiddle", Undirected, {155, 95}, {}, "AB"},
    {"SixPixelsFromTheMiddle", UndirectedUnweighted, {156, 100}, {}, ""},
    {"TheWeightsText", Undirected, {147, 110}, {}, "AB"},
    {"TheWeightsLastPixel", Undirected, {153, 111}, {}, "AB"},
    {"PastTheWeightsText", Undirected, {154, 111}, {}, ""},
    {"WithoutWeightsThereIsNoText", UndirectedUnweighted, {147, 110}, {}, ""},
    {"ACellOverTheMiddle", UndirectedUnweighted, {152, 93}, {148, 84, 155, 103}, "AB"},
    {"ACellJustBelowTheWeight", Undirected, {150, 120}, {146, 112, 153, 131}, ""},
    {"ACellReachingTheWeight", Undirected, {150, 119}, {146, 111, 153, 130}, "AB"},
    {"NowhereNear", Undirected, {300, 300}, {}, ""},
    // A directed pair joined both ways: each weight names its direction, the
    // middle the lower to the higher.
    {"TheWeightAbove", BothWays, {150, 90}, {}, "AB"},
    {"TheWeightBelow", BothWays, {143, 106}, {}, "BA"},
    {"TheMiddleOfBothWays", BothWays, {150, 100}, {}, "AB"},
    // Within reach of the middle (16 away squared) and on the lower weight,
    // whose text's middle (149, 107) is 10 away squared: the weight wins.
    {"TheNearerOfMiddleAndWeight", BothWays, {150, 104}, {}, "BA"},
    {"TheMiddleOfTheOnlyDirection", OnlyBack, {150, 100}, {}, "BA"},
    {"TheNearerOfTwoMiddles", Parallel, {150, 106}, {}, "CD"},
    {"TwoMiddlesEquallyNearTieToTheLowerPair", Parallel, {150, 105}, {}, "AB"},
};

class EdgeHit : public testing::TestWithParam<TEdgeCase> {};

TEST_P(EdgeHit, IsTheEdgeUnderTheMouse) {
  const TEdgeCase& c = GetParam();
  const auto graph = MakeLetterGraph(c.Graph);
  const std::optional<TEdgeEnds> hit = EdgeAt(*graph, c.Point, c.Covers);
  const std::string expected = c.Expected;
  if (expected.empty()) {
    EXPECT_FALSE(hit) << hit->From << " to " << hit->To;
    return;
  }
  ASSERT_TRUE(hit);
  EXPECT_EQ(*hit, (TEdgeEnds{NodeOf(expected[0]), NodeOf(expected[1])}));
}

INSTANTIATE_TEST_SUITE_P(Cases, EdgeHit, testing::ValuesIn(EdgeCases), TPrintedName());

}  // namespace
