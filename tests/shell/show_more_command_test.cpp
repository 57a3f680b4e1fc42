// Show more in the application: Graph, Show more runs the stored Show Result
// dialog over the choices kept for the run, the chosen further result is
// drawn on the graphics screen, and what cannot be drawn is said in a
// message box with its reason.
#include "graph_dialog_test.h"

namespace {

// The dialog, 50 by 15, centred on the desktop; Graph, Show more by its
// hot letter.
class ShowMore : public TGraphDialogTest {
protected:
  ShowMore() : TGraphDialogTest({'m', 15, 5, 50, 15}) {}
};

TEST_F(ShowMore, TheDialogOffersEachResultAndTheFlowsNodes) {
  EXPECT_EQ(DialogAsOpened(), R"(
╔═[■]═════════════ Show Result ══════════════════╗
║                                                ║
║   Show                                         ║
║   (•) Euler walk                Flow from  A   ║
║   ( ) Hamiltonian cycle                        ║
║   ( ) Bipartite sides           Flow to    G   ║
║   ( ) Colouring                                ║
║   ( ) Cut nodes and bridges                    ║
║   ( ) Maximum flow                             ║
║   ( ) Maximum matching                         ║
║   ( ) Largest clique                           ║
║                                                ║
║                OK    ▄   Cancel  ▄             ║
║              ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀             ║
╚════════════════════════════════════════════════╝
)");
  EXPECT_EQ(Opened, 0);
}

// The weighted example's nodes A, B, E and F have three edges each.
TEST_F(ShowMore, AGraphWithoutAnEulerWalkSaysWhichNodesStandInItsWay) {
  bool said = false;
  App.Script({CloseAbout(),
              [&] { OpenDialog(); },
              [&] { App.Key(kbEnter); },
              [&] {
                said = Shows(Term, " Information ") &&
                       Shows(Term, "No Euler walk: more than two nodes have an odd degree:") &&
                       Shows(Term, " A B E F ");
                EXPECT_FALSE(InGraphics());
                App.Key(kbEnter);
              }});
  EXPECT_TRUE(said) << Screen(Term);
  EXPECT_EQ(Opened, 0) << "graphics never started";
  EXPECT_FALSE(App.Modified);
}

// The weighted example from A to G: the last node, as the To field opens.
TEST_F(ShowMore, TheFlowIsDrawnAndTheChoiceStaysForTheNextRun) {
  std::string again;
  App.Script({CloseAbout(),
              [&] {
                OpenDialog();
                Choose(5);  // Maximum flow
                App.Key(kbEnter);
              },
              [&] {
                EXPECT_TRUE(Shows(Term, "F8 Show")) << "the desktop is back";
                OpenDialog();
              },
              [&] {
                again = Dialog();
                App.Key(kbEsc);
              }});
  ASSERT_EQ(Graphics.Frames(), 1);
  const TFrameBuffer& frame = Graphics.Shown();
  EXPECT_EQ(TextColourAt(frame, {LegendLeft, LegendTop}, "Maximum flow"), NodeColour);
  EXPECT_EQ(TextColourAt(frame, {LegendLeft, LegendTop + LegendLineHeight}, "from A"), 10);
  EXPECT_EQ(TextColourAt(frame, {LegendLeft, LegendTop + 2 * LegendLineHeight}, "to G"), 12);
  EXPECT_EQ(App.ResultOptions.ShowWhat, 5);
  EXPECT_EQ(App.ResultOptions.FlowTo.Length, 0) << "left at the last node, it follows the graph";
  EXPECT_NE(again.find("(•) Maximum flow"), std::string::npos) << again;
  EXPECT_FALSE(App.Modified);
}

TEST_F(ShowMore, ABadFlowNodeIsAnErrorAndNothingIsDrawn) {
  bool said = false;
  App.Script({CloseAbout(),
              [&] {
                OpenDialog();
                Choose(5);
                App.Key(kbTab);
                App.Type("x");
                App.Key(kbEnter);
              },
              [&] {
                said = Shows(Term, " Error ") &&
                       Shows(Term, "The flow's From and To must name nodes of the graph.");
                App.Key(kbEnter);
              }});
  EXPECT_TRUE(said) << Screen(Term);
  EXPECT_EQ(Opened, 0);
  EXPECT_EQ(App.ResultOptions.FlowFrom.Letter, 'x') << "what OK confirmed stays";
}

TEST_F(ShowMore, CancelDrawsNothingAndKeepsTheLastChoice) {
  App.Script({CloseAbout(),
              [&] {
                OpenDialog();
                Choose(3);
                App.Key(kbEsc);
              },
              [&] { EXPECT_FALSE(Shows(Term, " Error ")) << Screen(Term); }});
  EXPECT_EQ(Opened, 0);
  EXPECT_EQ(App.ResultOptions.ShowWhat, 0);
}

}  // namespace
