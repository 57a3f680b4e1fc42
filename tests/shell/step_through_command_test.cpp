// Step through in the application: Graph, Step through runs the stored Step
// through dialog over the choices kept for the run, OK shows the run's
// first step on the graphics screen, the keys move through the steps until
// Esc brings the desktop back, and a run with nothing to show is answered
// in a message box with its reason before graphics start.
#include <functional>
#include <ostream>

#include "codepage/cp437.h"
#include "display/step_view.h"
#include "graph_dialog_test.h"
#include "test_support/test_names.h"

namespace {

// The line at the foot of the graphics screen, as UTF-8.
std::string StepLineOf(const TFrameBuffer& frame) {
  for (const TTextMark& mark : frame.Texts())
    if (mark.At == TPixelPoint{StepLineLeft, StepLineTop}) return Cp437TextToUtf8(mark.Text);
  return "(no line)";
}

// A graphics screen that shows each picture before the next key is read,
// as for a person pressing the keys one by one (no key is waiting when the
// view looks), and keeps each picture's line.
class TOneKeyAtATime : public TPresenter {
 public:
  TOneKeyAtATime(TMemoryPresenter& screen, std::vector<std::string>& lines) : Memory(screen), Lines(lines) {}
  void Present(TFrameBuffer& frame) override {
    Memory.Present(frame);
    Lines.push_back(StepLineOf(frame));
  }
  void Leave() override { Memory.Leave(); }

 protected:
  std::optional<TScreenEvent> PollEvent() override { return std::nullopt; }
  TScreenEvent WaitEvent() override { return Memory.ReadEvent(); }

 private:
  TMemoryPresenter& Memory;
  std::vector<std::string>& Lines;
};

// The dialog, 60 by 14, centred on the desktop; Graph, Step through by
// its hot letter, on a screen that keeps the line of each picture.
class StepThrough : public TGraphDialogTest {
protected:
  StepThrough() : TGraphDialogTest({'p', 10, 5, 60, 14}) {
    Opener = [this]() -> std::unique_ptr<TPresenter> {
      ++Opened;
      return std::make_unique<TOneKeyAtATime>(Graphics, Lines);
    };
  }
  std::vector<std::string> Lines;  // of the pictures shown, in order
};

TEST_F(StepThrough, TheEntryEndsTheFurtherAnalysesGroupWithItsHint) {
  std::string status;
  App.Script({CloseAbout(),
              [&] {
                App.Key(kbAltG);
                App.Key(kbEnd);
                App.Key(kbUp);
              },
              [&] {
                status = TrimRight(Term.Line(24));
                EXPECT_TRUE(Shows(Term, "│ Step through...   │")) << Screen(Term);
                App.Key(kbEsc);
              },
              [&] { App.Key(kbEsc); }});
  EXPECT_EQ(status, " F1 Help │ Run a classic algorithm on the graph one step at a time");
}

// The weighted example has seven nodes: To opens at G.
TEST_F(StepThrough, TheDialogOffersEachAlgorithmWithDijkstraFromAToTheLastNode) {
  EXPECT_EQ(DialogAsOpened(), R"(
╔═[■]══════════════════ Step through ══════════════════════╗
║                                                          ║
║   Algorithm                                              ║
║   (•) Dijkstra's cheapest paths       From node  A       ║
║   ( ) Prim's minimal spanning tree                       ║
║   ( ) Breadth-first search            To node    G       ║
║   ( ) Depth-first search                                 ║
║   ( ) Topological order (Kahn)        Language           ║
║   ( ) Euler walk (Hierholzer)         (•) English        ║
║   ( ) Maximum flow (Edmonds-Karp)     ( ) Hungarian      ║
║                                                          ║
║                     OK    ▄   Cancel  ▄                  ║
║                   ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀                  ║
╚══════════════════════════════════════════════════════════╝
)");
  EXPECT_EQ(Opened, 0);
}

// Dijkstra from A on the weighted example settles A, B (7), C (9), F (11),
// D (20), E (20) and G (23, from E) in that order.
TEST_F(StepThrough, OkShowsTheFirstStepAndTheKeysMoveUntilEscBringsTheDesktopBack) {
  Graphics.PushKey(kbRight);
  Graphics.PushKey(kbRight);
  Graphics.PushKey(kbLeft);
  Graphics.PushKey(kbEnd);
  Graphics.PushKey(kbEsc);
  std::string again;
  App.Script({CloseAbout(),
              [&] {
                OpenDialog();
                App.Key(kbEnter);
              },
              [&] {
                EXPECT_FALSE(InGraphics());
                EXPECT_TRUE(Shows(Term, "F8 Show")) << "the desktop is back";
                OpenDialog();
              },
              [&] {
                again = Dialog();
                App.Key(kbEsc);
              }});
  EXPECT_EQ(Opened, 1);
  const std::vector<std::string> expected = {
      "Step 1 of 7: A settled at cost 0, the start",  // OK
      "Step 2 of 7: B settled at cost 7, from A",     // Right
      "Step 3 of 7: C settled at cost 9, from A",     // Right
      "Step 2 of 7: B settled at cost 7, from A",     // Left
      "Step 7 of 7: G settled at cost 23, from E",    // End
  };
  EXPECT_EQ(Lines, expected);
  EXPECT_TRUE(Graphics.Left());
  EXPECT_FALSE(App.Modified);
  EXPECT_NE(again.find("(•) Dijkstra's cheapest paths"), std::string::npos) << again;
}

TEST_F(StepThrough, TheChoicesStayForTheNextRunAndHungarianIsShownInHungarian) {
  Graphics.PushKey(kbRight);
  Graphics.PushKey(kbEsc);
  std::string again;
  App.Script({CloseAbout(),
              [&] {
                OpenDialog();
                Choose(2);  // breadth-first
                App.Key(kbTab);
                App.Type("c");
                App.Key(kbTab);
                App.Key(kbTab);
                App.Key(kbDown);  // Hungarian
                App.Key(kbEnter);
              },
              [&] { OpenDialog(); },
              [&] {
                again = Dialog();
                App.Key(kbEsc);
              }});
  EXPECT_EQ(Lines, (std::vector<std::string>{"1/7. lépés: C meglátogatva, ez a kezdôcsúcs, mélysége 0",
                                              "2/7. lépés: A meglátogatva, szülôje C, mélysége 1"}));
  EXPECT_EQ(App.StepOptions.Algorithm, 2);
  EXPECT_EQ(App.StepOptions.From.Letter, 'c');
  EXPECT_EQ(App.StepOptions.To.Length, 0) << "left at the last node, it follows the graph";
  EXPECT_EQ(App.StepOptions.Language, 1);
  for (const char* chosen : {"(•) Breadth-first search", "From node  c", "(•) Hungarian"})
    EXPECT_NE(again.find(chosen), std::string::npos) << chosen << " in\n" << again;
}

TEST_F(StepThrough, CancelShowsNothingAndKeepsTheLastChoice) {
  App.Script({CloseAbout(),
              [&] {
                OpenDialog();
                Choose(4);
                App.Key(kbEsc);
              },
              [&] { EXPECT_FALSE(Shows(Term, " Error ")) << Screen(Term); }});
  EXPECT_EQ(Opened, 0);
  EXPECT_EQ(App.StepOptions.Algorithm, 0);
}

struct TRefusedRun {
  const char* Name;
  std::function<void(TGraph&)> Change;  // made to the weighted example first
  int Algorithm;
  const char* From;  // typed into the From line, or null
  const char* To;    // typed into the To line, or null
  const char* Title;
  std::vector<const char*> Texts;
};

void PrintTo(const TRefusedRun& c, std::ostream* out) { *out << c.Name; }

class RefusedStepThrough : public StepThrough, public testing::WithParamInterface<TRefusedRun> {};

TEST_P(RefusedStepThrough, SaysWhyInAMessageBoxBeforeGraphicsStart) {
  const TRefusedRun& c = GetParam();
  bool said = false;
  App.Script({CloseAbout(),
              [&] {
                if (c.Change) c.Change(*App.Graph);
                OpenDialog();
                Choose(c.Algorithm);
                App.Key(kbTab);
                if (c.From) App.Type(c.From);
                App.Key(kbTab);
                if (c.To) App.Type(c.To);
                App.Key(kbEnter);
              },
              [&] {
                said = Shows(Term, c.Title);
                for (const char* text : c.Texts) said = said && Shows(Term, text);
                EXPECT_FALSE(InGraphics());
                App.Key(kbEnter);
              }});
  EXPECT_TRUE(said) << Screen(Term);
  EXPECT_EQ(Opened, 0) << "graphics never started";
  EXPECT_FALSE(App.Modified);
}

void WeighBDMinusThree(TGraph& graph) {
  graph.EdgeWeights->At(2, 4) = -3;
  graph.EdgeWeights->At(4, 2) = -3;
}
void MakeDirected(TGraph& graph) { graph.Directed = 1; }
// G's edges, to D and to E, go.
void CutOffG(TGraph& graph) {
  for (int other : {4, 5}) {
    graph.Adjacency->At(7, other) = 0;
    graph.Adjacency->At(other, 7) = 0;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RefusedStepThrough,
    testing::Values(
        TRefusedRun{"FromNotANode", nullptr, 3, "x", nullptr, " Error ",
                    {"The From node must be one of the graph's nodes."}},
        TRefusedRun{"DijkstraNegativeWeight", WeighBDMinusThree, 0, nullptr, nullptr, " Information ",
                    {"Dijkstra's algorithm needs weights of 0 or more,", "and the edge BD has a negative weight."}},
        TRefusedRun{"PrimDirected", MakeDirected, 1, nullptr, nullptr, " Information ",
                    {"Prim's algorithm needs an undirected graph."}},
        TRefusedRun{"PrimDisconnected", CutOffG, 1, nullptr, nullptr, " Information ",
                    {"Prim's algorithm needs a connected graph:", "the From node does not reach G."}},
        TRefusedRun{"TopologicalUndirected", nullptr, 4, nullptr, nullptr, " Information ",
                    {"A topological order needs a directed graph."}},
        // Every edge both ways: A and B make a cycle.
        TRefusedRun{"TopologicalCycle", MakeDirected, 4, nullptr, nullptr, " Information ",
                    {"No topological order: the graph has the directed cycle", " A B A "}},
        TRefusedRun{"EulerOddDegrees", nullptr, 5, nullptr, nullptr, " Information ",
                    {"No Euler walk: more than two nodes have an odd degree:", " A B E F "}},
        TRefusedRun{"FlowToNotANode", nullptr, 6, nullptr, "x", " Error ",
                    {"The flow's From and To must name nodes of the graph."}},
        TRefusedRun{"FlowSameNodes", nullptr, 6, nullptr, "a", " Error ",
                    {"The flow's From and To must be two different nodes."}},
        TRefusedRun{"NothingFlows", CutOffG, 6, nullptr, nullptr, " Information ",
                    {"Nothing can flow from the From node to the To node:", "there is no step to show."}}),
    TPrintedName{});

}  // namespace
