// Generate in the application: Graph, Generate runs the stored Generate
// Graph dialog over the choices kept for the run; OK makes the graph the
// command line's --generate makes and puts it in place of the current one
// as an untitled, changed graph, after "Save current graph?" for a changed
// one; choices the generator refuses are answered with its reason and
// leave the graph as it was.
#include <algorithm>
#include <array>
#include <memory>
#include <ostream>
#include <string>

#include "graph/graph_families.h"
#include "graph/graph_file.h"
#include "graph_dialog_test.h"
#include "resources/program_codes.h"
#include "shell/generate_options.h"
#include "test_support/letter_graph.h"
#include "test_support/test_names.h"

namespace {

constexpr int FamilyCount = 10;

// What a test types into the dialog, in its tab order; a null field is
// left as the dialog opens it, an empty one is cleared.
struct TTyped {
  int Family;  // the radio button's row
  const char* First = nullptr;
  const char* Second = nullptr;
  const char* Seed = nullptr;
  bool Directed = false;  // checked (it opens unchecked)
  bool Weighted = false;
  const char* Lowest = nullptr;
  const char* Highest = nullptr;
  const char* WeightSeed = nullptr;
};

// The dialog, 68 by 17, centred on the desktop; Graph, Generate by its hot
// letter, over the weighted example of seven nodes and ten edges.
class Generate : public TGraphDialogTest {
protected:
  Generate() : TGraphDialogTest({'g', 6, 4, 68, 17}) {}

  void SetField(const char* text) {
    if (!text) return;
    if (*text) App.Type(text);
    else App.Key(kbBack);
  }
  // Opens the dialog, types the choices and presses Enter for OK.
  void Fill(const TTyped& typed) {
    OpenDialog();
    Choose((typed.Family - App.GenerateOptions.Family + FamilyCount) % FamilyCount);
    for (const char* field : {typed.First, typed.Second, typed.Seed}) {
      App.Key(kbTab);
      SetField(field);
    }
    for (bool checked : {typed.Directed, typed.Weighted}) {
      App.Key(kbTab);
      if (checked) App.Key(kbSpace);
    }
    for (const char* field : {typed.Lowest, typed.Highest, typed.WeightSeed}) {
      App.Key(kbTab);
      SetField(field);
    }
    App.Key(kbEnter);
  }
  // The example as the program opened it, to tell that it stayed.
  void ExpectTheExampleKept() {
    ASSERT_NE(App.Graph, nullptr);
    EXPECT_EQ(EncodeGraphFile(*App.Graph), ReadWholeFile(ExamplePath("weighted.grf")));
    ASSERT_NE(App.FileName, nullptr);
    EXPECT_EQ(*App.FileName, ExamplePath("weighted.grf").string());
    EXPECT_FALSE(App.Modified);
  }
};

TEST_F(Generate, TheEntryStandsInAGroupOfItsOwnAtTheEndOfTheGraphMenuWithItsHint) {
  std::string menu;
  std::string status;
  App.Script({CloseAbout(),
              [&] {
                App.Key(kbAltG);
                App.Key(kbEnd);
              },
              [&] {
                menu = ScreenRegion(Term, 7, 15, 21, 4);
                status = TrimRight(Term.Line(24));
                App.Key(kbEsc);
              },
              [&] { App.Key(kbEsc); }});
  EXPECT_EQ(menu, R"(
│ Step through...   │
├───────────────────┤
│ Generate...       │
└───────────────────┘
)");
  EXPECT_EQ(status, " F1 Help │ Make a new graph of a well-known family, or a random one");
}

TEST_F(Generate, TheDialogOpensOnACycleOfSixNodes) {
  EXPECT_EQ(DialogAsOpened(), R"(
╔═[■]═════════════════════ Generate Graph ═════════════════════════╗
║                                                                  ║
║   Family                                                         ║
║   ( ) Complete              Nodes, side A, rows    6             ║
║   (•) Cycle                 Edges, side B, columns 4             ║
║   ( ) Path                  Seed of tree, random   1             ║
║   ( ) Star                                                       ║
║   ( ) Wheel                 [ ] Directed                         ║
║   ( ) Complete bipartite                                         ║
║   ( ) Grid                  [ ] Weighted                         ║
║   ( ) Petersen              Lowest weight          1             ║
║   ( ) Tree                  Highest weight         9             ║
║   ( ) Random                Weight seed            1             ║
║                                                                  ║
║                         OK    ▄   Cancel  ▄                      ║
║                       ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀                      ║
╚══════════════════════════════════════════════════════════════════╝
)");
  EXPECT_FALSE(App.Modified);
}

struct TMadeCase {
  const char* Name;
  TTyped Typed;
  int Nodes;
  int Edges;
  bool Directed;
};

void PrintTo(const TMadeCase& c, std::ostream* out) { *out << c.Name; }

class GenerateMakes : public Generate, public testing::WithParamInterface<TMadeCase> {};

TEST_P(GenerateMakes, TheFamilysGraphInPlaceOfTheExampleUntitledAndChanged) {
  const TMadeCase& c = GetParam();
  bool untitledShown = false;
  App.Script({CloseAbout(), [&] { Fill(c.Typed); },
              [&] {
                untitledShown = Shows(Term, "│ Graph: <untitled>");
                EXPECT_FALSE(Shows(Term, " Error ")) << Screen(Term);
              }});
  ASSERT_NE(App.Graph, nullptr);
  EXPECT_EQ(App.Graph->NodeCount, c.Nodes);
  EXPECT_EQ(CountGraphEdges(*App.Graph), c.Edges);
  EXPECT_EQ(App.Graph->Directed, c.Directed ? 1 : 0);
  EXPECT_NE(App.Graph->NodeX, nullptr) << "laid out for View";
  EXPECT_EQ(App.Graph->EdgeWeights, nullptr);
  EXPECT_EQ(App.FileName, nullptr);
  EXPECT_TRUE(untitledShown) << "the name indicator";
  EXPECT_TRUE(App.Modified);
  EXPECT_EQ(App.GenerateOptions.Family, c.Typed.Family) << "kept for the next time";
}

INSTANTIATE_TEST_SUITE_P(
    Families, GenerateMakes,
    testing::Values(TMadeCase{"CompleteOfFive", {0, "5"}, 5, 10, false},
                    TMadeCase{"CycleAsItOpens", {1}, 6, 6, false},
                    TMadeCase{"PathOfFour", {2, "4"}, 4, 3, false},
                    TMadeCase{"StarOfFive", {3, "5"}, 5, 4, false},
                    TMadeCase{"WheelOfSix", {4, "6"}, 6, 10, false},
                    TMadeCase{"BipartiteThreeByFour", {5, "3", "4"}, 7, 12, false},
                    TMadeCase{"GridThreeByFour", {6, "3", "4"}, 12, 17, false},
                    // The counts are not read: they would make 8 nodes.
                    TMadeCase{"Petersen", {7, "8", "2"}, 10, 15, false},
                    TMadeCase{"TreeOfNine", {8, "9", "", "5"}, 9, 8, false},
                    TMadeCase{"RandomEightTwelve", {9, "8", "12", "3"}, 8, 12, false},
                    // 15 arcs: more than the 10 pairs an undirected graph of 5 nodes has.
                    TMadeCase{"RandomDirected", {9, "5", "15", "", true}, 5, 15, true},
                    TMadeCase{"DirectedCycle", {1, "4", nullptr, nullptr, true}, 4, 4, true}),
    TPrintedName{});

// View draws the graph where the generator placed its nodes, and looking
// leaves it as it is.
TEST_F(Generate, ViewShowsTheGeneratedGraphAsItWasPlaced) {
  Graphics.PushKey(kbEsc);
  std::array<int16_t, MaxNodes> placed{};
  App.Script({CloseAbout(), [&] { Fill({3, "5"}); },
              [&] {
                ASSERT_NE(App.Graph->NodeX, nullptr);
                placed = App.Graph->NodeX->Entries;
                SetGraphicsScreenOpener(LendScreen(Graphics, Opened));
                App.Key(kbF7);
              }});
  EXPECT_EQ(Opened, 1);
  std::string letters;
  for (const TTextMark& mark : Graphics.Shown().Texts())
    if (mark.Text.size() == 1 && mark.Text[0] >= 'A' && mark.Text[0] <= 'Z') letters += mark.Text;
  std::sort(letters.begin(), letters.end());
  EXPECT_EQ(letters, "ABCDE");
  ASSERT_NE(App.Graph->NodeX, nullptr);
  EXPECT_EQ(App.Graph->NodeX->Entries, placed);
  EXPECT_TRUE(App.Modified);
}

TEST_F(Generate, MakesTheFileTheCommandLineMakes) {
  App.Script({CloseAbout(),
              [&] { Fill({9, "9", "14", "77", true, true, "-5", "20", "8"}); }});
  ASSERT_NE(App.Graph, nullptr);
  TTempDir dir;
  const TProcessResult made =
      RunProcess(VORNA_PATH, {"--generate=random:9,14,77", "--directed", "--weights=-5..20,8", "--output=made.grf"},
                 dir.Path());
  ASSERT_EQ(made.ExitStatus, 0) << made.Err;
  EXPECT_EQ(EncodeGraphFile(*App.Graph), ReadWholeFile(dir.File("made.grf")));
  ASSERT_NE(App.Graph->EdgeWeights, nullptr);
}

struct TRefusedCase {
  const char* Name;
  TTyped Typed;
  const char* Reason;  // the line below "Cannot generate the graph:"
};

void PrintTo(const TRefusedCase& c, std::ostream* out) { *out << c.Name; }

class GenerateRefuses : public Generate, public testing::WithParamInterface<TRefusedCase> {};

TEST_P(GenerateRefuses, WithTheGeneratorsReasonAndKeepsTheGraphAndTheChoices) {
  const TRefusedCase& c = GetParam();
  bool said = false;
  std::string again;
  App.Script({CloseAbout(), [&] { Fill(c.Typed); },
              [&] {
                said = Shows(Term, " Error ") && Shows(Term, "Cannot generate the graph:") && Shows(Term, c.Reason);
                App.Key(kbEnter);
              },
              [&] {
                EXPECT_FALSE(Shows(Term, " Error "));
                OpenDialog();
              },
              [&] {
                again = Dialog();
                App.Key(kbEsc);
              }});
  EXPECT_TRUE(said) << Screen(Term);
  ExpectTheExampleKept();
  EXPECT_EQ(App.GenerateOptions.Family, c.Typed.Family);
  const TTextField<5> first(c.Typed.First ? c.Typed.First : "6");
  EXPECT_NE(again.find("Nodes, side A, rows    " + std::string(first.View()) + " "), std::string::npos) << again;
}

INSTANTIATE_TEST_SUITE_P(
    Choices, GenerateRefuses,
    testing::Values(TRefusedCase{"CycleOfTwo", {1, "2"}, "cycle needs at least 3 nodes."},
                    TRefusedCase{"GridTooLarge", {6, "6", "5"}, "it has 30 nodes, and a graph holds at most 26."},
                    TRefusedCase{"RandomTooManyEdges", {9, "5", "11"},
                                 "it asks for 11 edges, and 5 nodes hold at most 10."},
                    TRefusedCase{"BipartiteEmptySide", {5, "3", "0"}, "bipartite:A,B needs a node on each side."},
                    TRefusedCase{"NotANumber", {2, "x4"}, "'x4' is not a whole number 0..4294967295."},
                    TRefusedCase{"EmptyCount", {0, ""}, "'' is not a whole number 0..4294967295."},
                    TRefusedCase{"SeedTooLarge", {8, "5", nullptr, "4294967296"},
                                 "'4294967296' is not a whole number 0..4294967295."},
                    TRefusedCase{"WeightsUpsideDown", {1, nullptr, nullptr, nullptr, false, true, "9", "1"},
                                 "the lowest weight 9 is above the highest."},
                    TRefusedCase{"WeightOutOfRange", {1, nullptr, nullptr, nullptr, false, true, "0", "10000"},
                                 "edge weights lie in -9999..9999."}),
    TPrintedName{});

TEST_F(Generate, WeightsAreDrawnFromTheRangeOnlyWhenWeighted) {
  App.Script({CloseAbout(), [&] { Fill({6, "3", "3", nullptr, false, true, "-2", "3", "11"}); }});
  ASSERT_NE(App.Graph, nullptr);
  ASSERT_NE(App.Graph->EdgeWeights, nullptr);
  for (int i = 1; i <= App.Graph->NodeCount; ++i)
    for (int j = 1; j <= App.Graph->NodeCount; ++j) {
      if (!HasGraphEdge(*App.Graph, i, j)) continue;
      EXPECT_GE(App.Graph->EdgeWeights->At(i, j), -2);
      EXPECT_LE(App.Graph->EdgeWeights->At(i, j), 3);
    }
}

TEST_F(Generate, WeightFieldsAreNotReadWhileUnweighted) {
  App.Script({CloseAbout(), [&] { Fill({1, "5", nullptr, nullptr, false, false, "x", "", "y"}); }});
  ASSERT_NE(App.Graph, nullptr);
  EXPECT_EQ(App.Graph->NodeCount, 5);
  EXPECT_EQ(App.Graph->EdgeWeights, nullptr);
}

TEST_F(Generate, CancelChangesNeitherTheGraphNorTheChoices) {
  App.Script({CloseAbout(),
              [&] {
                OpenDialog();
                Choose(3);
                App.Key(kbTab);
                App.Type("12");
                App.Key(kbEsc);
              },
              [&] { EXPECT_FALSE(Shows(Term, " Error ")) << Screen(Term); }});
  ExpectTheExampleKept();
  EXPECT_EQ(App.GenerateOptions.Family, 1);
  EXPECT_EQ(App.GenerateOptions.First.View(), "6");
}

TEST_F(Generate, TheChoicesOpenTheDialogAgainForTheNextGraph) {
  std::string again;
  App.Script({CloseAbout(), [&] { Fill({9, "7", "9", "42", true, true, "2", "5", "6"}); },
              [&] { OpenDialog(); },
              [&] {
                again = Dialog();
                App.Key(kbEsc);
              }});
  for (const char* chosen : {"(•) Random", "Nodes, side A, rows    7", "Edges, side B, columns 9",
                             "Seed of tree, random   42", "[X] Directed", "[X] Weighted", "Lowest weight          2",
                             "Highest weight         5", "Weight seed            6"})
    EXPECT_NE(again.find(chosen), std::string::npos) << chosen << " in\n" << again;
}

// The answers to "Save current graph?" when the example was changed: Yes
// saves it first (here untitled, so Save as asks for a name, and Esc
// there keeps it), No drops it, Cancel keeps it.
struct TAnswerCase {
  const char* Name;
  uint16_t Key;
  bool Replaced;
};

void PrintTo(const TAnswerCase& c, std::ostream* out) { *out << c.Name; }

class GenerateOverAChangedGraph : public Generate, public testing::WithParamInterface<TAnswerCase> {};

TEST_P(GenerateOverAChangedGraph, AsksToSaveItFirst) {
  const TAnswerCase& c = GetParam();
  bool asked = false;
  App.Script({CloseAbout(),
              [&] {
                App.SetFileName("");
                App.Modified = true;
                Fill({2, "3"});
              },
              [&] {
                asked = Shows(Term, "Save current graph?");
                App.Key(c.Key);
              },
              [&] {
                if (Shows(Term, "Save File As")) App.Key(kbEsc);
              }});
  EXPECT_TRUE(asked) << Screen(Term);
  ASSERT_NE(App.Graph, nullptr);
  EXPECT_EQ(App.Graph->NodeCount, c.Replaced ? 3 : 7);
  EXPECT_TRUE(App.Modified);
  EXPECT_EQ(App.FileName, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Answers, GenerateOverAChangedGraph,
                         testing::Values(TAnswerCase{"No", 'n', true}, TAnswerCase{"Cancel", kbEsc, false},
                                         TAnswerCase{"YesButSaveAsCancelled", 'y', false}),
                         TPrintedName{});

// The generated graph counts as changed until it is saved: New asks about
// it, and Save asks for its name.
TEST_F(Generate, TheGeneratedGraphIsAskedAboutBeforeNew) {
  bool asked = false;
  App.Script({CloseAbout(), [&] { Fill({1}); },
              [&] {
                App.Key(kbAltG);
                App.Key('n');
              },
              [&] {
                asked = Shows(Term, "Save current graph?");
                App.Key('n');
              }});
  EXPECT_TRUE(asked) << Screen(Term);
  EXPECT_EQ(App.Graph->NodeCount, 0);
  EXPECT_FALSE(App.Modified);
}

struct TOptionsCase {
  const char* Name;
  TGenerateOptions Options;
  const char* Reason;  // empty: accepted
};

void PrintTo(const TOptionsCase& c, std::ostream* out) { *out << c.Name; }

TGenerateOptions Options(uint16_t family, const char* first, const char* second, const char* seed) {
  TGenerateOptions options;
  options.Family = family;
  options.First = TTextField<5>(first);
  options.Second = TTextField<5>(second);
  options.Seed = TTextField<11>(seed);
  return options;
}

class GenerateOptionsRead : public testing::TestWithParam<TOptionsCase> {};

TEST_P(GenerateOptionsRead, AsTheCommandLineReadsItsDescription) {
  TGenerateRequest request;
  EXPECT_EQ(ReadGenerateOptions(GetParam().Options, request), GetParam().Reason);
}

INSTANTIATE_TEST_SUITE_P(
    Records, GenerateOptionsRead,
    testing::Values(TOptionsCase{"Defaults", TGenerateOptions{}, ""},
                    TOptionsCase{"SecondCountOfPathUnread", Options(2, "5", "?", "?"), ""},
                    TOptionsCase{"SeedOfTreeRead", Options(8, "5", "?", "?"), "'?' is not a whole number 0..4294967295"},
                    TOptionsCase{"EmptySeedIsOne", Options(9, "5", "4", ""), ""},
                    // A record the buttons cannot hold names no family.
                    TOptionsCase{"RowBeyondTheButtons", Options(10, "5", "4", "1"),
                                 "unknown graph family '' (complete, cycle, path, star, wheel, bipartite, grid, "
                                 "petersen, tree, random)"}),
    TPrintedName{});

}  // namespace
