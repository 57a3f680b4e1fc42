// The further analyses on the desktop: Graph, Analyses opens the stored More
// Analyses dialog over the choices kept for the run; OK runs the checked
// analyses on the current graph and shows their section in a text window,
// after the flow's nodes have been checked.
#include "report/extra_report.h"
#include "shell/text_viewer.h"
#include "test_support/letter_graph.h"
#include "shell/text_window.h"
#include "graph_dialog_test.h"
#include "shell_test_app.h"
#include "test_support/test_names.h"
#include "test_files.h"
#include "tv/desktop.h"
#include "tv/globals.h"

namespace {

// The text windows on the desktop, the front one first.
std::vector<TTextWindow*> TextWindows() {
  std::vector<TTextWindow*> windows;
  if (DeskTop)
    for (TView* view : DeskTop->Views())
      if (auto* window = dynamic_cast<TTextWindow*>(view)) windows.push_back(window);
  return windows;
}

// The dialog, 62 by 16, centred on the desktop; Graph, Analyses by its
// hot letter.
class MoreAnalyses : public TGraphDialogTest {
protected:
  explicit MoreAnalyses(std::vector<std::string> arguments = {ExamplePath("weighted.grf").string()})
      : TGraphDialogTest({'l', 9, 4, 62, 16}, std::move(arguments)) {}
};

TEST_F(MoreAnalyses, TheDialogOpensWithEveryAnalysisTheFlowFromAToTheLastNodeAndEnglish) {
  EXPECT_EQ(DialogAsOpened(), R"(
╔═[■]══════════════════ More Analyses ═══════════════════════╗
║                                                            ║
║   Analyses                                                 ║
║   [X] Distances, girth             Flow from  A            ║
║   [X] Euler walk                                           ║
║   [X] Hamiltonian cycle            Flow to    G            ║
║   [X] Bipartite sides                                      ║
║   [X] Colouring                                            ║
║   [X] Cut nodes and bridges        Report language         ║
║   [X] Maximum flow                 (•) English             ║
║   [X] Maximum matching             ( ) Hungarian           ║
║   [X] Clique, independent set                              ║
║                                                            ║
║                                      OK    ▄   Cancel  ▄   ║
║                                    ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀   ║
╚════════════════════════════════════════════════════════════╝
)");
  EXPECT_TRUE(TextWindows().empty()) << "Esc runs nothing";
}

// The front window's title, or "" when no text window is open.
std::string FrontTitle() {
  const std::vector<TTextWindow*> windows = TextWindows();
  return windows.empty() ? "" : windows.front()->Title;
}

TEST_F(MoreAnalyses, OkRunsThemAndOpensATextWindowTitledWithTheGraphFile) {
  App.Script({CloseAbout(),
              [&] { OpenDialog(); },
              [&] { App.Key(kbEnter); },
              [&] {
                EXPECT_FALSE(Shows(Term, " Error ")) << Screen(Term);
                EXPECT_EQ(FrontTitle(), "More Analyses: weighted.grf");
              }});
  EXPECT_EQ(TextWindows().size(), 1u);
  EXPECT_FALSE(App.Modified) << "the graph is only read";
  EXPECT_EQ(App.Graph->EdgeCount, -1) << "the report's results are not touched";
}

TEST_F(MoreAnalyses, ChoicesConfirmedStayForTheNextRunAndCancelKeepsThem) {
  std::string second, third;
  App.Script({CloseAbout(),
              [&] { OpenDialog(); },
              [&] {
                App.Key(kbSpace);  // Distances off
                App.Key(kbTab);
                App.Type("b");
                App.Key(kbTab);
                App.Type("e");
                App.Key(kbTab);
                App.Key(kbDown);  // Hungarian
                App.Key(kbEnter);
              },
              [&] { OpenDialog(); },
              [&] {
                second = Dialog();
                App.Key(kbDown);
                App.Key(kbSpace);  // Euler walk off, then cancelled
                App.Key(kbEsc);
              },
              [&] { OpenDialog(); },
              [&] {
                third = Dialog();
                App.Key(kbEsc);
              }});
  for (const char* shown : {"[ ] Distances, girth", "[X] Euler walk", "Flow from  b", "Flow to    e",
                            "( ) English", "(•) Hungarian"})
    EXPECT_NE(second.find(shown), std::string::npos) << shown << second;
  EXPECT_EQ(third, second) << "Cancel keeps what OK confirmed";
  EXPECT_EQ(App.MoreAnalysesOptions.Analyses, 0x1FE);
  EXPECT_EQ(App.MoreAnalysesOptions.FlowFrom.Letter, 'b');
  EXPECT_EQ(App.MoreAnalysesOptions.FlowTo.Letter, 'e');
  EXPECT_EQ(App.MoreAnalysesOptions.Language, 1);
  EXPECT_EQ(TextWindows().size(), 1u);
}

// The To field opens at the graph's last node for as long as it is left
// there; a letter typed into it stays whatever the graph.
TEST_F(MoreAnalyses, FlowToFollowsTheLastNodeUntilALetterIsTyped) {
  std::string sevenNodes, fourNodes, typed;
  App.Script({CloseAbout(),
              [&] { OpenDialog(); },
              [&] {
                sevenNodes = Dialog();
                App.Key(kbEnter);
              },
              [&] {
                App.Graph = MakeLetterGraph({.Nodes = 4, .Edges = "AB BC CD"});
                OpenDialog();
              },
              [&] {
                fourNodes = Dialog();
                App.Key(kbTab);
                App.Key(kbTab);
                App.Type("c");
                App.Key(kbEnter);
              },
              [&] {
                App.Graph = MakeLetterGraph({.Nodes = 6, .Edges = "AB"});
                OpenDialog();
              },
              [&] {
                typed = Dialog();
                App.Key(kbEsc);
              }});
  EXPECT_NE(sevenNodes.find("Flow to    G"), std::string::npos) << sevenNodes;
  EXPECT_NE(fourNodes.find("Flow to    D"), std::string::npos) << fourNodes;
  EXPECT_NE(typed.find("Flow to    c"), std::string::npos) << typed;
}

struct TBadFlowCase {
  const char* Name;
  const char* From;   // typed into the From field
  const char* To;     // typed into the To field
  const char* Error;  // the error box's text
};

void PrintTo(const TBadFlowCase& c, std::ostream* out) { *out << c.Name; }

class BadFlowNodes : public MoreAnalyses, public testing::WithParamInterface<TBadFlowCase> {};

TEST_P(BadFlowNodes, AreSaidInAnErrorBoxAndNothingRuns) {
  const TBadFlowCase& c = GetParam();
  bool said = false;
  App.Script({CloseAbout(),
              [&] { OpenDialog(); },
              [&] {
                App.Key(kbTab);
                App.Type(c.From);
                if (!*c.From) App.Key(kbBack);
                App.Key(kbTab);
                App.Type(c.To);
                if (!*c.To) App.Key(kbBack);
                App.Key(kbEnter);
              },
              [&] {
                said = Shows(Term, " Error ") && Shows(Term, c.Error);
                App.Key(kbEnter);
              }});
  EXPECT_TRUE(said) << c.Error;
  EXPECT_TRUE(TextWindows().empty());
}

const TBadFlowCase BadFlowCases[] = {
    {"ALetterPastTheLastNode", "h", "G", "The flow's From and To must name nodes of the graph."},
    {"NoLetterAtAll", "3", "G", "The flow's From and To must name nodes of the graph."},
    {"AnEmptyToField", "A", "", "The flow's From and To must name nodes of the graph."},
    {"TheSameNodeInEitherCase", "g", "G", "The flow's From and To must be two different nodes."},
};

INSTANTIATE_TEST_SUITE_P(Cases, BadFlowNodes, testing::ValuesIn(BadFlowCases), TPrintedName());

TEST_F(MoreAnalyses, BadFlowNodesDoNotMatterWhenTheFlowIsNotChecked) {
  App.Script({CloseAbout(),
              [&] { OpenDialog(); },
              [&] {
                for (int i = 0; i < 6; ++i) App.Key(kbDown);
                App.Key(kbSpace);  // Maximum flow off
                App.Key(kbTab);
                App.Type("z");
                App.Key(kbEnter);
              },
              [&] { EXPECT_FALSE(Shows(Term, " Error ")) << Screen(Term); }});
  EXPECT_EQ(TextWindows().size(), 1u);
}

TEST_F(MoreAnalyses, NothingCheckedRunsNothing) {
  App.Script({CloseAbout(),
              [&] { OpenDialog(); },
              [&] {
                for (int i = 0; i < 9; ++i) {
                  App.Key(kbSpace);
                  App.Key(kbDown);
                }
                App.Key(kbEnter);
              },
              [&] { EXPECT_FALSE(Shows(Term, " Error ")) << Screen(Term); }});
  EXPECT_TRUE(TextWindows().empty());
  EXPECT_EQ(App.MoreAnalysesOptions.Analyses, 0) << "the choice is kept all the same";
}

TEST(MoreAnalysesUntitled, TheWindowOfAnUntitledGraphIsTitledWithoutAName) {
  TMemoryTerminal term;
  TShellTestApp app(term);
  app.Script({[&] { app.Key(kbEnter); },
              [&] {
                app.Key(kbAltG);
                app.Key('l');
              },
              [&] {
                for (int i = 0; i < 6; ++i) app.Key(kbDown);
                app.Key(kbSpace);  // the flow of a graph without nodes cannot run
                app.Key(kbEnter);
              },
              [&] { EXPECT_EQ(FrontTitle(), "More Analyses"); }});
}

// The section comes to the window as text, not as a file: its lines show
// as a file's would, CR LF ends and code page 437 bytes alike.
TEST(TextInAWindow, ShowsTheLinesOfATextTheProgramMade) {
  TMemoryTerminal term;
  TShellTestApp app(term);
  std::string top;
  app.Script({[&] { app.Key(kbEnter); },
              [&] { app.OpenTextInWindow("Made", "First line\r\n\xB3 second\r\nthird\n"); },
              [&] { top = ScreenRegion(term, 0, 1, 20, 5); }});
  EXPECT_EQ(top, R"(
╔═[■]═══════════════
║First line         
║│ second           
║third              
║                   
)");
  ASSERT_EQ(TextWindows().size(), 1u);
  EXPECT_EQ(TextWindows().front()->Viewer->Lines->Count(), 3u);
  EXPECT_EQ(TextWindows().front()->Viewer->FileName, nullptr);
}

// The window holds the section of just the analyses checked, run with the
// flow's nodes and told in the language chosen: the very text the report's
// section gives for those results.
TEST_F(MoreAnalyses, TheWindowShowsTheSectionOfTheChosenAnalysesInTheChosenLanguage) {
  std::vector<std::string> shown;
  App.Script({CloseAbout(),
              [&] { OpenDialog(); },
              [&] {
                for (int i = 0; i < 9; ++i) {
                  if (i != 1 && i != 6) App.Key(kbSpace);  // all but the Euler walk and the flow off
                  App.Key(kbDown);
                }
                App.Key(kbTab);
                App.Type("b");
                App.Key(kbTab);
                App.Type("e");
                App.Key(kbTab);
                App.Key(kbDown);  // Hungarian
                App.Key(kbEnter);
              },
              [&] {
                ASSERT_EQ(TextWindows().size(), 1u);
                const TTextLineCollection& lines = *TextWindows().front()->Viewer->Lines;
                for (size_t i = 0; i < lines.Count(); ++i) shown.emplace_back(lines.At(i));
              }});
  const TExtraResults results =
      RunExtraAnalyses(*App.Graph, AnalysisEuler | AnalysisFlow, {.FlowFrom = 2, .FlowTo = 5});
  const TTextLineCollection expected(BuildExtraSection(*App.Graph, results, 1));
  ASSERT_EQ(shown.size(), expected.Count());
  for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], expected.At(i)) << "line " << i;
}

}  // namespace
