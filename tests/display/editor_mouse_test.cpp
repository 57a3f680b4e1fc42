// The mouse in the editor, as terminals send it (SGR reports of cells, or
// of the terminal's pixels where it has them) through the memory presenter
// for each presenter's placement of the picture: kitty on 100 x 31 cells,
// sixel and the blocks on 80 x 25, all of 8 x 16 pixels. Where each report
// lands is worked out by hand beside it: a cell (1-based "column;row")
// stands for its middle, a terminal pixel p of a picture from origin o
// spanning n pixels is screen pixel (p - o) * 640 / n across and
// (p - o) * 480 / n down, rounded down, and an area point is the screen
// pixel less (175, 4).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "display/drawing_area.h"
#include "display/graphics_mode.h"
#include "record_text.h"
#include "mouse_script.h"
#include "scripted_screen.h"
#include "test_support/letter_graph.h"
#include "test_support/test_names.h"

namespace {

// What xterm and kitty answer when asked whether they have pixel reports.
constexpr const char* HasPixelReports = "\x1b[?1016;2$y";

// Where a placement's reports land.
struct TPlacement {
  const char* Name;
  TEncoderMaker Encoder;
  TTermSize Size;
  const char* Replies;
  const char* Motion;  // the mouse moved without a button
  TAreaPoint MovedTo;
  const char* OnB;     // a click reaching node B's mark
  const char* Empty;   // a click where there is no node
  TAreaPoint EmptyAt;
};

void PrintTo(const TPlacement& c, std::ostream* os) { *os << c.Name; }

// Node B stands at area (300, 189), screen (475, 193), its mark over
// 473..477 x 191..195.
const TPlacement Placements[] = {
    // The blocks over all of 640 x 400 pixels: rows stretched by 6 / 5.
    // Cell (27, 3)'s middle (220, 56) is screen (220, 67). Cell (59, 10)
    // shows screen 472..479 x 192..211, B's mark, though its middle (476,
    // 201), area (301, 197), is six below the mark. Cell (40, 12): (324, 240).
    {"BlocksCells", Blocks, {80, 25}, "", "\x1b[<35;28;4M", {45, 63}, "\x1b[<0;60;11", "\x1b[<0;41;13",
     {149, 236}},
    // Pixels (225, 45), (479, 161) and (320, 200) are screen (225, 54), (479,
    // 193), two right of B's mark, and (320, 240).
    {"BlocksPixels", Blocks, {80, 25}, HasPixelReports, "\x1b[<35;225;45M", {50, 50}, "\x1b[<0;479;161",
     "\x1b[<0;320;200", {145, 236}},
    // Kitty over 664 x 496 pixels from (64, 0). Cell (40, 5)'s middle (324,
    // 88): (260 * 640 / 664, 88 * 480 / 496) = (250, 85). Cell (69, 12)'s
    // middle (556, 200): (474, 193). Cell (50, 15)'s middle (404, 248): (327, 240).
    {"KittyCells", Kitty, {100, 31}, "", "\x1b[<35;41;6M", {75, 81}, "\x1b[<0;70;13", "\x1b[<0;51;16",
     {152, 236}},
    // Pixels (298, 56), (561, 200) and (402, 248): (234 * 640 / 664, 56 * 480
    // / 496) = (225, 54), (479, 193) and (325, 240).
    {"KittyPixels", Kitty, {100, 31}, HasPixelReports, "\x1b[<35;298;56M", {50, 50}, "\x1b[<0;561;200",
     "\x1b[<0;402;248", {150, 236}},
    // Sixel over 512 x 384 pixels from (64, 0), scaled by 5 / 4. Cell (30,
    // 5)'s middle (244, 88): (225, 110). Cell (55, 9)'s middle (444, 152):
    // (475, 190), one above B's mark. Cell (40, 12)'s middle (324, 200): (325, 250).
    {"SixelCells", Sixel, {80, 25}, "", "\x1b[<35;31;6M", {50, 106}, "\x1b[<0;56;10", "\x1b[<0;41;13",
     {150, 246}},
    // Pixels (244, 88), (444, 154) and (320, 192): (225, 110), (475, 192)
    // and (320, 240).
    {"SixelPixels", Sixel, {80, 25}, HasPixelReports, "\x1b[<35;244;88M", {50, 106}, "\x1b[<0;444;154",
     "\x1b[<0;320;192", {145, 236}},
};

const std::vector<TAreaPoint> AAndB = {{100, 100}, {300, 189}};

// The top-left end of the cursor's cross at an area point: white unless
// something is under it.
TPixelPoint CrossEnd(TAreaPoint at) { return {at.X + DrawAreaLeft - 5, at.Y + DrawAreaTop - 5}; }

class MouseOnEachPlacement : public testing::TestWithParam<TPlacement> {};

// The cursor follows the mouse; a click on B makes it current (red) with
// the cursor on it; a click on the empty area moves the cursor there, and
// Ins puts the new node there.
TEST_P(MouseOnEachPlacement, MovesTheCursorAndChoosesTheNode) {
  const TPlacement& c = GetParam();
  auto graph = MakeLetterGraph({.Nodes = 2, .Positions = AAndB});
  TMouseScreen mouse(c.Encoder, c.Size, c.Replies,
                     {Sent(c.Motion), Click(c.OnB), Click(c.Empty), Typed(kbIns)});
  ASSERT_TRUE(RunEditor(*graph, mouse.Screen));
  EXPECT_EQ(RecordText(*graph),
            "nodes 3, undirected; edges none; no node weights; no edge weights; at A 100,100 B 300,189 C " +
                std::to_string(c.EmptyAt.X) + "," + std::to_string(c.EmptyAt.Y));
  // Shown before each read: the start, then after the motion, the press and
  // release on B, the press and release on the empty area, Ins.
  const std::vector<TFrameBuffer>& pictures = mouse.Screen.Pictures;
  ASSERT_EQ(pictures.size(), 7u);
  const TPixelPoint moved = CrossEnd(c.MovedTo);
  EXPECT_EQ(pictures[1].At(moved.X, moved.Y), 15) << "the cursor where the mouse went";
  EXPECT_EQ(pictures[0].At(275, 104), 4) << "A current at first";
  EXPECT_EQ(pictures[3].At(475, 193), 4) << "B current after the click";
  EXPECT_EQ(pictures[3].At(275, 104), 7) << "A no longer";
  EXPECT_EQ(pictures[3].At(470, 188), 15) << "the cursor's cross on B";
  const TPixelPoint empty = CrossEnd(c.EmptyAt);
  EXPECT_EQ(pictures[5].At(empty.X, empty.Y), 15) << "the cursor where the empty area was clicked";
  EXPECT_EQ(pictures[5].At(475, 193), 4) << "B still current";
}

// A drag: the motion report with the left button held (32 for 35).
std::string DragTo(const char* motion) { return std::string("\x1b[<32") + (motion + 5); }

// A graph drawn with the mouse: a double click on the empty area puts C
// there, a right click on B joins C to B (C the edge start, B current), and
// B dragged to where the motion went moves it there.
TEST_P(MouseOnEachPlacement, DrawsNodesAndEdgesAndDragsANode) {
  const TPlacement& c = GetParam();
  auto graph = MakeLetterGraph({.Nodes = 2, .Positions = AAndB});
  const std::string onB = c.OnB;
  TMouseScreen mouse(c.Encoder, c.Size, c.Replies,
                     {Click(c.Empty), Click(c.Empty), Sent("\x1b[<2" + onB.substr(4) + "M"),
                      Sent("\x1b[<2" + onB.substr(4) + "m"), Sent(onB + "M"), Sent(DragTo(c.Motion)),
                      Sent(DragTo(c.Motion) + "\x1b[<0;1;1m")},
                     PressesAt({1000, 1100, 2000, 3000}));
  ASSERT_TRUE(RunEditor(*graph, mouse.Screen));
  const auto at = [](TAreaPoint p) { return std::to_string(p.X) + "," + std::to_string(p.Y); };
  EXPECT_EQ(RecordText(*graph), "nodes 3, undirected; edges BC CB; no node weights; no edge weights; at A 100,100 B " +
                                    at(c.MovedTo) + " C " + at(c.EmptyAt));
  // The last picture, before the script's end: B current (red) where it
  // was dragged, C the edge start (magenta), A as any node.
  const TFrameBuffer& last = mouse.Screen.Pictures.back();
  const TPixelPoint b = ScreenPixelOf(c.MovedTo), cNode = ScreenPixelOf(c.EmptyAt);
  EXPECT_EQ(last.At(b.X + 2, b.Y + 1), 4) << "B red at its new place, off the cursor's diagonals";
  EXPECT_EQ(last.At(cNode.X + 2, cNode.Y + 1), 5) << "C magenta";
  EXPECT_EQ(last.At(275, 104), 7) << "A grey";
  EXPECT_EQ(last.At(475, 193), 0) << "nothing left where B was";
}

INSTANTIATE_TEST_SUITE_P(Placements, MouseOnEachPlacement, testing::ValuesIn(Placements), TPrintedName());

// Motion with the follow key on drags the current node along, as the
// cursor keys do.
TEST(EditorMouse, WithFollowOnTheCurrentNodeGoesWithTheCursor) {
  auto graph = MakeLetterGraph({.Nodes = 2, .Positions = AAndB});
  // Cell (40, 12): screen (324, 240), area (149, 236).
  TMouseScreen mouse(Blocks, {80, 25}, "", {Typed(kbEnter), Sent(CellReport(35, 40, 12, 'M'))});
  ASSERT_TRUE(RunEditor(*graph, mouse.Screen));
  EXPECT_EQ(RecordText(*graph),
            "nodes 2, undirected; edges none; no node weights; no edge weights; at A 149,236 B 300,189");
}

// Buttons other than the left choose nothing; the wheel does nothing; the
// cursor still goes where the mouse is. Clicks on the frame and the panel
// move nothing.
TEST(EditorMouse, OnlyTheLeftButtonChooses) {
  auto graph = MakeLetterGraph({.Nodes = 2, .Positions = AAndB});
  // Cell (59, 10) reaches B (see BlocksCells); cell (21, 12) is the frame
  // (its middle, screen x 172, lies left of the area) and (5, 5) the panel.
  TMouseScreen mouse(Blocks, {80, 25}, "",
                     {Sent(CellReport(1, 59, 10, 'M') + CellReport(1, 59, 10, 'm')),
                      Sent(CellReport(64, 59, 10, 'M') + CellReport(65, 59, 10, 'M')),
                      Sent(CellReport(0, 21, 12, 'M') + CellReport(0, 21, 12, 'm')),
                      Sent(CellReport(0, 5, 5, 'M') + CellReport(0, 5, 5, 'm')), Typed(kbIns)});
  ASSERT_TRUE(RunEditor(*graph, mouse.Screen));
  // The new node where the middle button's press left the cursor, cell
  // (59, 10)'s middle, not on B: the press chose nothing.
  EXPECT_EQ(RecordText(*graph),
            "nodes 3, undirected; edges none; no node weights; no edge weights; at A 100,100 B 300,189 C 301,197");
}

// The editor asks for motion without a button while it runs, and gives it
// back when it ends.
TEST(EditorMouse, MotionIsReportedOnlyWhileTheEditorRuns) {
  auto graph = CreateGraph();
  TScriptedScreen screen;
  bool asked = false;
  screen.BeforeRead = [&](int) { asked = screen.Memory.Term().MotionMouseAsked(); };
  ASSERT_TRUE(RunEditor(*graph, screen));
  EXPECT_TRUE(asked);
  EXPECT_FALSE(screen.Memory.Term().MotionMouseAsked());
}

// While the number box is open the mouse is passed over: its clicks and
// motion neither end the box nor move the cursor, which Ins then shows.
TEST(EditorMouse, TheNumberBoxIgnoresTheMouse) {
  auto graph = CreateGraph();
  TMouseScreen mouse(Blocks, {80, 25}, "",
                     {Typed(kbIns), Typed('C'), Sent(CellReport(35, 40, 3, 'M')),
                      Sent(CellReport(0, 40, 3, 'M') + CellReport(0, 40, 3, 'm')), Typed('4'),
                      Sent(CellReport(2, 10, 3, 'M') + CellReport(2, 10, 3, 'm')), Typed('2'), Typed(kbEnter),
                      Typed(kbIns)});
  ASSERT_TRUE(RunEditor(*graph, mouse.Screen));
  EXPECT_EQ(RecordText(*graph),
            "nodes 2, undirected; edges none; node weights 42 0; no edge weights; at A..B 230,235");
}

}  // namespace
