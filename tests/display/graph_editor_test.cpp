// The editor driven by scripted keys on the in-memory graphics screen: each
// case starts from a graph, types its keys (the script's end gives Esc) and
// names the record the Edit command leaves, and where the picture is the
// point, pixels and texts of the picture shown before a given key.
#include "display/graph_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "bgi/graphics.h"
#include "display/graphics_mode.h"
#include "present/kitty_encoder.h"
#include "present/sixel_encoder.h"
#include "record_text.h"
#include "scripted_screen.h"
#include "test_support/letter_graph.h"
#include "test_support/test_names.h"

namespace {

struct TPixel {
  // Whole-screen coordinates, unlike the places in TStart: a node at 230,235 has its centre at 175
  // + 230 = 405 and 4 + 235 = 239.
  int X, Y;  // on the screen
  int Colour;
};

struct TEditCase {
  const char* Name;
  TLetterGraph Start;  // the graph the editor starts from
  // A case that is about the open number box just ends there: the first Esc of the script's end
  // closes the box and restores the old weight, a further one leaves the editor.
  std::vector<TKeyCode> Keys;
  // Compared as a whole with the text from RecordText, so a command that also disturbs a block the
  // case is not about fails it too.
  const char* Record;
  // Only the listed points are compared, so a case names points that must have changed and points
  // that must not, such as 401,234 white and 400,234 black after one step to the right.
  std::vector<TPixel> Pixels = {};
  // Place, text and colour must all agree with one mark of the picture; other marks are ignored
  // and their order does not count.
  std::vector<TTextMark> Texts = {};
  // Needed when what is to be seen is gone at the end. With the keys C, 1, 2, picture 1 shows the
  // box just opened, picture 2 the first digit and picture 3 the number 12, before Esc takes the
  // box away.
  int PictureBeforeKey = -1;  // the picture shown before this key (from 0); -1: the last
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of
// TEditCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const TEditCase& c, std::ostream* os) { *os << c.Name; }

// Lets a case run past a limit, such as 27 times Ins for the 26 letters. The count must not be
// negative, as the cast would turn -1 into a huge size.
std::vector<TKeyCode> Repeat(TKeyCode key, int times) { return std::vector<TKeyCode>(static_cast<size_t>(times), key); }

// Joins runs of keys and single keys in the order given, so one case can drive the cursor into a
// corner, insert there and go on to the next corner. An empty part adds nothing.
std::vector<TKeyCode> Then(std::vector<std::vector<TKeyCode>> parts) {
  std::vector<TKeyCode> keys;
  for (const auto& part : parts) keys.insert(keys.end(), part.begin(), part.end());
  return keys;
}

// Three nodes in a row; on the screen at (275, 104), (375, 104), (475, 104).
const std::vector<TAreaPoint> Row3 = {{100, 100}, {200, 100}, {300, 100}};
const std::vector<TAreaPoint> Row2 = {{100, 100}, {200, 100}};
// The record of Row3 when no key has changed it. Since it also says that there are no weight
// blocks, a command that merely makes an empty one does not pass.
constexpr const char* Row3Alone =
    "nodes 3, undirected; edges none; no node weights; no edge weights; at A 100,100 B 200,100 C 300,100";

const TEditCase EditCases[] = {
    // Inserting.
    {"InsPutsNodeAAtTheCursorRedAndCurrent", {}, {kbIns},
     "nodes 1, undirected; edges none; no node weights; no edge weights; at A 230,235",
     // The red square under the white XOR cross: red where the cross is not, red
     // XOR white (11) on its diagonals, red again at its centre, crossed twice.
     {{405, 237, 4}, {407, 239, 4}, {403, 237, 11}, {405, 239, 4}, {400, 234, 15}},
     {{{393, 227}, "A", 4}}},
    {"TwentySixInsGiveAToZAndTheTwentySeventhNothing", {}, Repeat(kbIns, 27),
     "nodes 26, undirected; edges none; no node weights; no edge weights; at A..Z 230,235"},
    {"InsKeepsTheEdgeStart", {.Nodes = 2, .Positions = Row2}, {'S', kbIns, ' '},
     "nodes 3, undirected; edges AC CA; no node weights; no edge weights; at A 100,100 B 200,100 C 230,235"},
    {"InsAfterAltGClearsTheNewNodesOldEntries",
     {.Nodes = 3, .Edges = "AB2", .EdgeWeights = true, .NodeWeights = {1, 2, 3}, .Positions = Row3},
     {kbAltG, kbIns},
     "nodes 1, undirected; edges none; node weights 0; edge weights all 0; at A 230,235"},

    // Leaving at once. A graph left without a change is given back exactly
    // as it came, without the positions and the adjacency the editor made
    // for it, so that saving it writes the same file and the document is
    // not changed.
    {"EscAtOnceLeavesAnEmptyGraphEmpty", {}, {},
     "nodes 0, undirected; edges none; no node weights; no edge weights; no positions"},
    {"NodesFromAFileWithoutPositionsGoOnTheCircleWithoutEdges", {.Nodes = 3, .Adjacency = false}, {kbAltI},
     "nodes 3, directed; edges none; no node weights; no edge weights; at A 125,417 B 125,53 C 441,235"},
    {"AGraphFromAFileLeftWithoutAChangeComesBackAsItCame", {.Nodes = 3, .Adjacency = false},
     {kbIns, kbDel, kbAltI, kbAltI},
     "nodes 3, undirected; no adjacency; no node weights; no edge weights; no positions"},
    {"KeysWithoutACommandAreIgnored", {.Nodes = 3, .Positions = Row3}, {'Q', '5', kbF1, kbAltX, kbCtrlEnd}, Row3Alone},

    // Edges.
    {"SpaceWithoutAnEdgeStartDoesNothing", {.Nodes = 3, .Positions = Row3}, {' '}, Row3Alone},
    {"SpaceWithTheStartOnTheCurrentNodeDoesNothing", {.Nodes = 3, .Positions = Row3}, {'S', ' '}, Row3Alone},
    {"SpaceJoinsStartAndCurrentBothWays", {.Nodes = 3, .Positions = Row3}, {'S', kbTab, ' '},
     "nodes 3, undirected; edges AB BA; no node weights; no edge weights; at A 100,100 B 200,100 C 300,100"},
    {"ASecondSpaceRemovesBothDirections", {.Nodes = 3, .Positions = Row3}, {'S', kbTab, ' ', ' '}, Row3Alone},
    {"SpaceOnAOneWayEdgeClearsIt", {.Nodes = 2, .Directed = true, .Edges = "BA", .Positions = Row2}, {'S', kbTab, ' '},
     "nodes 2, directed; edges none; no node weights; no edge weights; at A 100,100 B 200,100"},
    {"FOnceTurnsAToBIntoBToA", {.Nodes = 2, .Directed = true, .Edges = "AB", .Positions = Row2}, {'S', kbTab, 'F'},
     "nodes 2, directed; edges BA; no node weights; no edge weights; at A 100,100 B 200,100"},
    {"FTwiceGivesBothDirections", {.Nodes = 2, .Directed = true, .Edges = "AB", .Positions = Row2},
     {'S', kbTab, 'F', 'F'},
     "nodes 2, directed; edges AB BA; no node weights; no edge weights; at A 100,100 B 200,100"},
    {"FThreeTimesGivesAToBAgain", {.Nodes = 2, .Directed = true, .Edges = "AB", .Positions = Row2},
     {'S', kbTab, 'F', 'F', 'F'},
     "nodes 2, directed; edges AB; no node weights; no edge weights; at A 100,100 B 200,100"},
    {"FInAnUndirectedGraphDoesNothing", {.Nodes = 2, .Edges = "AB", .Positions = Row2}, {'S', kbTab, 'F'},
     "nodes 2, undirected; edges AB BA; no node weights; no edge weights; at A 100,100 B 200,100"},
    {"FWithoutAnEdgeDoesNothing", {.Nodes = 2, .Directed = true, .Positions = Row2}, {'S', kbTab, 'F'},
     "nodes 2, directed; edges none; no node weights; no edge weights; at A 100,100 B 200,100"},

    // Weights.
    {"CTypesTheCurrentNodesWeight", {.Nodes = 3, .Positions = Row3}, {'C', '1', '2', kbEnter},
     "nodes 3, undirected; edges none; node weights 12 0 0; no edge weights; at A 100,100 B 200,100 C 300,100",
     {{285, 214, 0}}},  // the box is gone
    {"TheNumberBoxShowsItsPromptAndTheNumber", {.Nodes = 3, .Positions = Row3}, {'C', '1', '2'},
     "nodes 3, undirected; edges none; node weights 0 0 0; no edge weights; at A 100,100 B 200,100 C 300,100",
     {{285, 214, 15}, {525, 264, 15}, {525, 214, 15}, {285, 264, 15}, {287, 216, 0}},
     {{{357, 220}, "Weight of A:", 15}, {{397, 237}, "12", 15}}, 3},
    {"EscInTheNumberBoxKeepsTheWeight", {.Nodes = 3, .NodeWeights = {4, 5, 6}, .Positions = Row3}, {'C', '9', kbEsc},
     "nodes 3, undirected; edges none; node weights 4 5 6; no edge weights; at A 100,100 B 200,100 C 300,100"},
    {"CWithoutNodesDoesNothing", {}, {'C', '5', kbEnter},
     "nodes 0, undirected; edges none; no node weights; no edge weights; no positions"},
    {"EWithoutAnEdgeFromTheStartDoesNothing", {.Nodes = 2, .Directed = true, .Edges = "BA", .Positions = Row2},
     {'S', kbTab, 'E', '5', kbEnter},
     "nodes 2, directed; edges BA; no node weights; no edge weights; at A 100,100 B 200,100"},
    {"EOnAnUndirectedEdgeSetsBothDirections", {.Nodes = 2, .Edges = "AB", .Positions = Row2},
     {'S', kbTab, 'E', '7', kbEnter},
     "nodes 2, undirected; edges AB BA; no node weights; edge weights AB=7 BA=7; at A 100,100 B 200,100"},
    {"EOnADirectedEdgeSetsItsDirectionOnly", {.Nodes = 2, .Directed = true, .Edges = "AB BA", .Positions = Row2},
     {'S', kbTab, 'E', '6', kbEnter},
     "nodes 2, directed; edges AB BA; no node weights; edge weights AB=6; at A 100,100 B 200,100"},
    {"TheDirectedEdgesPromptJoinsTheLettersWithAnArrow",
     {.Nodes = 2, .Directed = true, .Edges = "AB", .Positions = Row2},
     {'S', kbTab, 'E', '4'},
     "nodes 2, directed; edges AB; no node weights; edge weights all 0; at A 100,100 B 200,100", {},
     {{{349, 220}, "Weight of A\xAF" "B:", 15}, {{401, 237}, "4", 15}}, 4},
    {"LowerCaseLettersAreCommandsToo", {.Nodes = 2, .Positions = Row2}, {'s', kbTab, ' ', 'e', '3', kbEnter},
     "nodes 2, undirected; edges AB BA; no node weights; edge weights AB=3 BA=3; at A 100,100 B 200,100"},

    // Choosing the current node and moving the cursor.
    {"TabAfterTheLastNodeGoesToTheFirst", {.Nodes = 3, .Positions = Row3}, {kbTab, kbTab, kbTab, 'C', '1', kbEnter},
     "nodes 3, undirected; edges none; node weights 1 0 0; no edge weights; at A 100,100 B 200,100 C 300,100"},
    {"ShiftTabBeforeTheFirstNodeGoesToTheLast", {.Nodes = 3, .Positions = Row3}, {kbShiftTab, 'C', '1', kbEnter},
     "nodes 3, undirected; edges none; node weights 0 0 1; no edge weights; at A 100,100 B 200,100 C 300,100"},
    {"HomeWithATieTakesTheLowerNumber", {.Nodes = 2, .Positions = {{220, 235}, {240, 235}}},
     {kbTab, kbCtrlHome, kbHome, kbDel},
     "nodes 1, undirected; edges none; no node weights; no edge weights; at A 240,235"},
    {"HomeTakesTheNearestNode", {.Nodes = 2, .Positions = {{100, 100}, {240, 235}}}, {kbHome, kbDel},
     "nodes 1, undirected; edges none; no node weights; no edge weights; at A 100,100"},
    {"EndPutsTheCursorOnTheCurrentNode", {.Nodes = 3, .Positions = Row3}, {kbEnd, kbIns},
     "nodes 4, undirected; edges none; no node weights; no edge weights; at A 100,100 B 200,100 C 300,100 D 100,100"},
    {"CursorKeysStopAtTheDrawingAreasEdges", {},
     Then({Repeat(kbCtrlLeft, 12), Repeat(kbPgUp, 12), {kbIns}, Repeat(kbCtrlRight, 24), Repeat(kbPgDn, 24),
           {kbIns, kbLeft, kbUp, kbIns, kbCtrlHome, kbRight, kbDown, kbIns}}),
     "nodes 4, undirected; edges none; no node weights; no edge weights; at A 0,0 B 460,471 C 459,470 D 231,236"},
    {"WithFollowOnTheCurrentNodeMovesWithTheCursor", {.Nodes = 3, .Positions = Row3},
     {kbEnd, kbEnter, kbRight, kbRight, kbDown},
     "nodes 3, undirected; edges none; no node weights; no edge weights; at A 102,101 B 200,100 C 300,100"},

    // Deleting.
    {"DeletingBRenamesCWithItsEdgesWeightsPositionAndStart",
     {.Nodes = 3, .Edges = "AC9", .EdgeWeights = true, .NodeWeights = {1, 2, 3}, .Positions = Row3},
     {kbTab, kbTab, 'S', kbShiftTab, kbDel},
     "nodes 2, undirected; edges AB BA; node weights 1 3; edge weights AB=9 BA=9; at A 100,100 B 300,100",
     {{477, 104, 5}}},  // the start, now B
    {"AnEdgeStartBeforeTheDeletedNodeStays", {.Nodes = 3, .Positions = Row3}, {'S', kbTab, kbDel},
     "nodes 2, undirected; edges none; no node weights; no edge weights; at A 100,100 B 300,100",
     {{277, 104, 5}, {477, 104, 4}}},
    {"DeletingTheEdgeStartClearsIt", {.Nodes = 3, .Positions = Row3}, {kbTab, 'S', kbDel},
     "nodes 2, undirected; edges none; no node weights; no edge weights; at A 100,100 B 300,100",
     {{277, 104, 7}, {477, 104, 4}}},
    {"DeletingTheLastNodeWhileCurrentMakesNodeACurrent", {.Nodes = 3, .Positions = Row3},
     {kbTab, kbTab, kbDel, 'C', '7', kbEnter},
     "nodes 2, undirected; edges none; node weights 7 0; no edge weights; at A 100,100 B 200,100"},
    {"WithFollowOnTheNodeTakingTheNumberMovesOntoTheDeletedOnesPlace", {.Nodes = 3, .Positions = Row3},
     {kbTab, kbEnter, kbDel},
     "nodes 2, undirected; edges none; no node weights; no edge weights; at A 100,100 B 200,100"},
    {"WithFollowOnDeletingTheLastNodeMovesNodeAOntoItsPlace", {.Nodes = 3, .Positions = Row3},
     {kbTab, kbTab, kbEnter, kbDel},
     "nodes 2, undirected; edges none; no node weights; no edge weights; at A 300,100 B 200,100"},

    // The whole graph.
    {"AltUDeletesEveryEdge", {.Nodes = 3, .Edges = "AB BC", .Positions = Row3}, {kbAltU}, Row3Alone},
    {"AltGThenEscLeavesNoNodesAndNoWeightBlocks",
     {.Nodes = 3, .Edges = "AB2", .EdgeWeights = true, .NodeWeights = {1, 2, 3}, .Positions = Row3}, {kbAltG},
     "nodes 0, undirected; edges none; no node weights; no edge weights; at nothing"},
    {"AltTJoinsEveryPairBothWaysInADirectedGraph", {.Nodes = 3, .Directed = true, .Positions = Row3}, {kbAltT},
     "nodes 3, directed; edges AB AC BA BC CA CB; no node weights; no edge weights; at A 100,100 B 200,100 C 300,100"},
    {"AltPWithCurrentCOfFivePlacesTwoColumnsJoinedAcross",
     {.Nodes = 5, .Edges = "DE", .Positions = {{10, 10}, {20, 20}, {30, 30}, {40, 40}, {50, 50}}},
     {kbTab, kbTab, kbAltP},
     "nodes 5, undirected; edges AC AD AE BC BD BE CA CB DA DB EA EB; no node weights; no edge weights; "
     "at A 60,40 B 60,431 C 400,40 D 400,235 E 400,430"},
    {"AltPInADirectedGraphJoinsLeftToRightOnly", {.Nodes = 3, .Directed = true, .Edges = "CA", .Positions = Row3},
     {kbTab, kbAltP},
     "nodes 3, directed; edges AB AC; no node weights; no edge weights; at A 60,235 B 400,40 C 400,431"},
    {"AltPWithNodeACurrentDoesNothing", {.Nodes = 3, .Edges = "AB", .Positions = Row3}, {kbAltP},
     "nodes 3, undirected; edges AB BA; no node weights; no edge weights; at A 100,100 B 200,100 C 300,100"},
    {"AltHPlacesTheNodesOnTheCircle", {.Nodes = 3, .Positions = Row3}, {kbAltH},
     "nodes 3, undirected; edges none; no node weights; no edge weights; at A 125,417 B 125,53 C 441,235"},
    {"AltIMakesADirectedGraphUndirectedKeepingTheLowerToHigherWeight",
     {.Nodes = 2, .Directed = true, .Edges = "AB5 BA7", .EdgeWeights = true, .Positions = Row2}, {kbAltI},
     "nodes 2, undirected; edges AB BA; no node weights; edge weights AB=5 BA=5; at A 100,100 B 200,100"},
    {"AltIGivesAOneWayEdgeItsReverseWithItsWeight",
     {.Nodes = 2, .Directed = true, .Edges = "BA3", .EdgeWeights = true, .Positions = Row2}, {kbAltI},
     "nodes 2, undirected; edges AB BA; no node weights; edge weights AB=3 BA=3; at A 100,100 B 200,100"},
    {"AltIMakesAnUndirectedGraphDirectedAsItIs",
     {.Nodes = 2, .Edges = "AB4", .EdgeWeights = true, .Positions = Row2}, {kbAltI},
     "nodes 2, directed; edges AB BA; no node weights; edge weights AB=4 BA=4; at A 100,100 B 200,100"},
    {"AltCRemovesTheNodeWeights",
     {.Nodes = 2, .Edges = "AB3", .EdgeWeights = true, .NodeWeights = {1, 2}, .Positions = Row2}, {kbAltC},
     "nodes 2, undirected; edges AB BA; no node weights; edge weights AB=3 BA=3; at A 100,100 B 200,100"},
    {"AltERemovesTheEdgeWeights",
     {.Nodes = 2, .Edges = "AB3", .EdgeWeights = true, .NodeWeights = {1, 2}, .Positions = Row2}, {kbAltE},
     "nodes 2, undirected; edges AB BA; node weights 1 2; no edge weights; at A 100,100 B 200,100"},

    // The picture.
    {"TheHelpPanelListsTheKeysInItsFrame", {}, {},
     "nodes 0, undirected; edges none; no node weights; no edge weights; no positions",
     {{0, 0, 15}, {169, 479, 15}, {169, 200, 15}, {170, 200, 0}, {171, 0, 15}, {639, 479, 15}, {172, 200, 0}},
     {{{5, 10}, "     V O R N A ", 15},
      {{5, 43}, " Keys of the editor", 15},
      {{5, 131}, " - Ctrl \xAE \xAF, PgUp/Dn", 15},
      {{5, 318}, "       (purple)", 15},
      {{5, 450}, "Esc : exit editor", 15},
      {{5, 461}, "^Z/^Y: undo/redo", 15}}},
    {"TheCursorIsAWhiteCrossDrawnInXor", {}, {},
     "nodes 0, undirected; edges none; no node weights; no edge weights; no positions",
     {{400, 234, 15}, {410, 244, 15}, {400, 244, 15}, {410, 234, 15}, {403, 237, 15}, {405, 239, 0},
      {405, 234, 0}, {399, 233, 0}}},
    {"AMovedCursorLeavesNothingBehind", {}, {kbRight},
     "nodes 0, undirected; edges none; no node weights; no edge weights; no positions",
     {{401, 234, 15}, {411, 244, 15}, {400, 234, 0}, {400, 244, 0}}},
    {"TheStartIsMagentaTheCurrentRedAndTheEdgeBetweenThemRed", {.Nodes = 2, .Edges = "AB", .Positions = Row2},
     {'S', kbTab},
     "nodes 2, undirected; edges AB BA; no node weights; no edge weights; at A 100,100 B 200,100",
     {{277, 104, 5}, {377, 104, 4}, {325, 104, 4}}, {{{263, 92}, "A", 5}, {{363, 92}, "B", 4}}},
};

// Holds no state: the graph and the screen are local to the test, so one case cannot affect the
// next through them.
class EditorKeys : public testing::TestWithParam<TEditCase> {};

TEST_P(EditorKeys, LeaveTheRecordAndPictureExpected) {
  const TEditCase& c = GetParam();
  auto graph = MakeLetterGraph(c.Start);
  TScriptedScreen screen;
  screen.Keys(c.Keys);
  ASSERT_TRUE(RunEditor(*graph, screen));
  EXPECT_EQ(RecordText(*graph), c.Record);
  if (c.Pixels.empty() && c.Texts.empty()) return;
  ASSERT_FALSE(screen.Pictures.empty());
  ASSERT_LT(c.PictureBeforeKey, static_cast<int>(screen.Pictures.size()));
  const TFrameBuffer& picture =
      c.PictureBeforeKey < 0 ? screen.Pictures.back() : screen.Pictures[static_cast<size_t>(c.PictureBeforeKey)];
  for (const TPixel& pixel : c.Pixels)
    EXPECT_EQ(picture.At(pixel.X, pixel.Y), pixel.Colour) << "at " << pixel.X << ", " << pixel.Y;
  // A text is where it shows and in its colour, whatever it was placed by.
  const auto sameText = [](const TTextMark& text) {
    return [&text](const TTextMark& other) {
      return other.At == text.At && other.Text == text.Text && other.Colour == text.Colour;
    };
  };
  for (const TTextMark& text : c.Texts) {
    const auto& shown = picture.Texts();
    EXPECT_NE(std::find_if(shown.begin(), shown.end(), sameText(text)), shown.end())
        << "\"" << text.Text << "\" at " << text.At.X << ", " << text.At.Y << " in " << int{text.Colour};
  }
}

// TPrintedName supplies the names of the single tests. GoogleTest wants these unique within the
// suite and made of letters, digits and underscores, which the Name of a new case should respect.
INSTANTIATE_TEST_SUITE_P(Cases, EditorKeys, testing::ValuesIn(EditCases), TPrintedName());

// Every block follows the renumbering: the adjacency, both weight blocks
// and the positions of the nodes after the deleted one move down by one.
TEST(EditorDelete, RenumbersEveryBlock) {
  auto graph = MakeLetterGraph({.Nodes = 4,
                                .Directed = true,
                                .Edges = "AB12 BC23 CD34 DA41 AC13 DB42",
                                .EdgeWeights = true,
                                .NodeWeights = {101, 102, 103, 104},
                                .Positions = {{10, 20}, {20, 40}, {30, 60}, {40, 80}}});
  TScriptedScreen screen;
  screen.Keys({kbTab, kbDel});
  ASSERT_TRUE(RunEditor(*graph, screen));
  EXPECT_EQ(RecordText(*graph),
            "nodes 3, directed; edges AB BC CA; node weights 101 103 104; edge weights AB=13 BC=34 CA=41; "
            "at A 10,20 B 30,60 C 40,80");
}

// A weight stored for a pair without an edge, as a file may hold, is gone
// when the editor ends after a change (Alt+I here); a graph left without a
// change is given back as it came.
TEST(EditCommand, AfterTheEditorNoPairWithoutAnEdgeKeepsAWeight) {
  for (const bool changed : {true, false}) {
    auto graph = MakeLetterGraph({.Nodes = 2, .EdgeWeights = true, .Positions = Row2});
    graph->EdgeWeights->At(NodeOf('A'), NodeOf('B')) = 4;
    graph->EdgeWeights->At(NodeOf('B'), NodeOf('A')) = 4;
    TScriptedScreen screen;
    if (changed) screen.Keys({kbAltI});
    ASSERT_TRUE(RunEditor(*graph, screen));
    EXPECT_EQ(RecordText(*graph), changed ? "nodes 2, directed; edges none; no node weights; edge weights all 0; "
                                            "at A 100,100 B 200,100"
                                          : "nodes 2, undirected; edges none; no node weights; edge weights "
                                            "AB=4 BA=4; at A 100,100 B 200,100");
  }
}

TEST(EditCommand, ClearsTheResultsEvenWhenNothingChanged) {
  auto graph = MakeLetterGraph({.Nodes = 2, .Edges = "AB", .Positions = Row2});
  graph->EdgeCount = 1;
  graph->IsDag = 0;
  EnsureBlock(graph->ComponentOf);
  TScriptedScreen screen;
  ASSERT_TRUE(RunEditor(*graph, screen));
  EXPECT_EQ(graph->EdgeCount, -1);
  EXPECT_EQ(graph->IsDag, DagNotComputed);
  EXPECT_FALSE(graph->ComponentOf);
  EXPECT_FALSE(InGraphics());
  EXPECT_TRUE(screen.Memory.Left()) << "the picture is taken off the terminal";
}

// Calls EditCommand directly, with an opener of its own that yields no screen.
TEST(EditCommand, WithoutAGraphicsScreenChangesNothing) {
  auto graph = CreateGraph();
  // Two nodes without blocks: an editor that got started would give them places and an adjacency,
  // as it does for unplaced nodes. That both are still absent at the end shows that the command
  // gave up before it touched the graph.
  graph->NodeCount = 2;
  graph->EdgeCount = 1;
  SetGraphicsScreenOpener([]() -> std::unique_ptr<TPresenter> { return nullptr; });
  EXPECT_FALSE(EditCommand(*graph));
  // The opener is global, so it is taken back before the last checks. The EXPECT above does not
  // end the test on failure, so this line is reached either way.
  SetGraphicsScreenOpener(nullptr);
  EXPECT_FALSE(graph->Adjacency || graph->NodeX);
  EXPECT_EQ(graph->EdgeCount, 1);
}

// Keys that arrive faster than pictures can be shown (a held arrow key
// repeating) are all taken before the picture is brought up to date once.
TEST(EditorResponse, KeysThatWaitAreTakenBeforeOnePicture) {
  auto graph = CreateGraph();
  // Presenting every key would give each of the 31 keys a picture of its own; with that off, the
  // editor can see that more keys wait.
  TScriptedScreen screen(/*presentEveryKey=*/false);
  // Ins puts node A at 230,235 and 30 single steps take the cursor to 260,235, far enough for its
  // cross, 5 pixels to each side, to leave the node uncovered.
  screen.Keys(Then({{kbIns}, Repeat(kbRight, 30)}));
  ASSERT_TRUE(RunEditor(*graph, screen));
  EXPECT_EQ(screen.Memory.Frames(), 1);
  // Ends the test before the indexing below if no picture was kept.
  ASSERT_EQ(screen.Pictures.size(), 1u);
  // The upper left end of the cross: 175 + 260 - 5 = 430 and 4 + 235 - 5 = 234. White here means
  // that the one picture already has all 30 steps in it.
  EXPECT_EQ(screen.Pictures[0].At(175 + 260 - 5, 4 + 235 - 5), 15) << "the cursor 30 pixels right";
  EXPECT_EQ(screen.Pictures[0].At(175 + 230, 4 + 235), 4) << "node A, red";
}

// Off the drawing area (on the help panel, cells 0..20 of the blocks'
// 80 columns) clicks, drags, motion and the wheel between the keys change
// nothing, and wait as keys do: the picture is shown once they are all read.
TEST(EditorResponse, TheMouseOffTheDrawingAreaChangesNothing) {
  for (const bool presentEveryKey : {true, false}) {
    auto graph = CreateGraph();
    TScriptedScreen screen(presentEveryKey);
    const char* mouse =
        "\x1b[<0;11;10M\x1b[<32;16;12M\x1b[<0;16;12m\x1b[<35;20;5M\x1b[<65;16;12M\x1b[<2;1;1M";
    screen.Memory.FeedBytes(mouse);
    screen.Keys({kbIns, kbRight});
    screen.Memory.FeedBytes(mouse);
    screen.Keys({kbIns});
    screen.Memory.FeedBytes(mouse);
    ASSERT_TRUE(RunEditor(*graph, screen));
    EXPECT_EQ(RecordText(*graph),
              "nodes 2, undirected; edges none; no node weights; no edge weights; at A 230,235 B 231,235");
    if (!presentEveryKey) {
      EXPECT_EQ(screen.Memory.Frames(), 1) << "the events were all waiting";
    }
  }
}

// What one step of the cursor sends on each presenter: only its change.
struct TStepCase {
  const char* Name;
  // A function that makes the encoder rather than the encoder itself: a unique_ptr cannot be
  // copied, but ValuesIn copies the cases. Each test also gets a fresh encoder this way.
  std::function<std::unique_ptr<TFrameEncoder>()> Encoder;
  TTermSize Size;
  TKeyCode Step;  // blocks show the picture coarser: a step that changes cells
  // An inclusive limit for the frame after the step alone, not counting the whole picture sent
  // first.
  size_t MostBytes;
};

void PrintTo(const TStepCase& c, std::ostream* os) { *os << c.Name; }

class CursorStep : public testing::TestWithParam<TStepCase> {};

TEST_P(CursorStep, SendsOnlyTheCursorsChange) {
  const TStepCase& c = GetParam();
  auto graph = MakeLetterGraph({.Nodes = 3, .Edges = "AB BC", .Positions = Row3});
  TScriptedScreen screen(true, c.Encoder(), c.Size);
  screen.Keys({c.Step});
  std::string stepBytes;
  {
    TScriptedGraphics graphics(screen);
    ASSERT_TRUE(EnterGraphics());
    EditGraph(*graph);
    // The frames: the whole picture, then the one after the step.
    ASSERT_EQ(screen.Memory.Frames(), 2);
    stepBytes = screen.Memory.LastBytes();
  }
  EXPECT_FALSE(stepBytes.empty());
  EXPECT_LE(stepBytes.size(), c.MostBytes);
  EXPECT_EQ(stepBytes.find("GRAPH"), std::string::npos) << "the help panel is not sent again";
}

const TStepCase StepCases[] = {
    {"Blocks", [] { return std::make_unique<TBlocksEncoder>(); }, {80, 25}, kbCtrlRight, 200},
    {"Kitty", [] { return std::make_unique<TKittyEncoder>(); }, {100, 31}, kbRight, 300},
    {"Sixel", [] { return std::make_unique<TSixelEncoder>(); }, {100, 31}, kbRight, 300},
    // Windows of 480 x 336 and 1280 x 960 pixels: the picture shrunk by
    // both, enlarged by sixel.
    {"KittySmall", [] { return std::make_unique<TKittyEncoder>(); }, {60, 21}, kbRight, 300},
    {"SixelSmall", [] { return std::make_unique<TSixelEncoder>(); }, {60, 21}, kbRight, 300},
    {"KittyLarge", [] { return std::make_unique<TKittyEncoder>(); }, {160, 60}, kbRight, 300},
    {"SixelLarge", [] { return std::make_unique<TSixelEncoder>(); }, {160, 60}, kbRight, 300},
};

INSTANTIATE_TEST_SUITE_P(Presenters, CursorStep, testing::ValuesIn(StepCases), TPrintedName());

// A resize while the editor waits for a key shows the whole picture again,
// help panel and all, at the new size.
TEST(EditorResponse, AResizeShowsThePictureAgain) {
  auto graph = CreateGraph();
  TScriptedScreen screen;
  screen.Keys({kbRight});
  // After the arrow, while the next key is awaited.
  screen.BeforeRead = [&screen](int reads) {
    if (reads == 1) screen.Memory.Resize({100, 30});
  };
  ASSERT_TRUE(RunEditor(*graph, screen));
  const std::string& sent = screen.Memory.AllBytes();
  const size_t first = sent.find("GRAPH");
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(sent.find("GRAPH", first + 1), std::string::npos) << "the help panel sent a second time";
}

}  // namespace
