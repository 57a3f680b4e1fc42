// Import graph in the application: files of other tools chosen in the file
// dialog and read into the document as the format dialog says, with the
// refusals, the renamed nodes, the read errors and the question before a
// changed graph is dropped. Cancel at every step changes nothing.
#include <filesystem>
#include <ostream>

#include "exchange/graph_import.h"
#include "exchange_fixture.h"
#include "test_support/test_names.h"

namespace fs = std::filesystem;

namespace {

// One file of another tool, the keys typed in the format dialog, and the
// graph that becomes the document.
struct TImportCase {
  const char* Name;
  const char* FileName;
  std::string Bytes;
  std::vector<uint16_t> FormatKeys;
  TLetterGraph Graph;
};

void PrintTo(const TImportCase& c, std::ostream* os) { *os << c.Name; }

class ImportFormats : public ExchangeCommands, public testing::WithParamInterface<TImportCase> {};

TEST_P(ImportFormats, ReadTheFileIntoAChangedUntitledGraph) {
  const TImportCase& c = GetParam();
  WriteWholeFile(Dir.File(c.FileName), c.Bytes);
  Start();
  Run({OpenImport(), TypeLine(c.FileName), Keys(c.FormatKeys), Keys({kbEnter})});
  EXPECT_FALSE(LeftOpen);
  EXPECT_EQ(App->FileName, nullptr);
  EXPECT_TRUE(App->Modified);
  EXPECT_TRUE(GraphIs(c.Graph)) << EncodeGraphFile(*App->Graph).size();
  EXPECT_TRUE(Shows(Term, "Graph: <untitled>"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, ImportFormats,
    testing::Values(
        TImportCase{"GraphvizDigraph", "net.gv", "digraph { A -> B [weight=3]; B -> C [weight=-2] }\n",
                    {}, {3, true, "AB3 BC-2", true}},
        TImportCase{"GraphMl", "net.graphml",
                    "<graphml><key id=\"w\" for=\"edge\" attr.name=\"weight\"/>"
                    "<graph edgedefault=\"undirected\"><node id=\"A\"/><node id=\"B\"/>"
                    "<node id=\"C\"/><edge source=\"A\" target=\"C\"><data key=\"w\">7</data></edge>"
                    "</graph></graphml>\n",
                    {}, {3, false, "AC7", true}},
        TImportCase{"EdgeListUndirected", "net.txt", "A B 2\nB C 5\n", {}, {3, false, "AB2 BC5", true}},
        // The Directed check box by its hot letter.
        TImportCase{"EdgeListDirected", "net.txt", "A B 2\nB C 5\n", {'i'}, {3, true, "AB2 BC5", true}},
        TImportCase{"CsvMatrix", "net.csv", ",A,B,C\nA,,4,\nB,4,,1\nC,,1,\n", {}, {3, false, "AB4 BC1", true}},
        // A file whose extension says nothing, read as what the user chose.
        TImportCase{"DotChosenForAnyName", "net.txt", "graph { A -- B }\n", {'d'}, {2, false, "AB"}}),
    TPrintedName());

TEST_F(ExchangeCommands, TheFormatDialogOpensAtTheFormatOfTheExtensionAndKeepsDirected) {
  WriteWholeFile(Dir.File("net.csv"), ",A,B\nA,,1\nB,,\n");
  WriteWholeFile(Dir.File("net.edges"), "A B\n");
  Start(false);
  std::string first, second;
  Run({OpenImport(), TypeLine("net.csv"), [&] { first = FormatDialog(ImportY, 13); },
       Keys({'i', kbEnter}), OpenImport(), TypeLine("net.edges"),
       [&] { second = FormatDialog(ImportY, 13); }, Keys({kbEsc})});
  EXPECT_EQ(first, R"(
╔═[■]═════ Import Format ══════════╗
║                                  ║
║   Format                         ║
║   ( ) Graphviz DOT               ║
║   ( ) GraphML                    ║
║   ( ) Edge list                  ║
║   (•) CSV matrix                 ║
║                                  ║
║   [ ] Directed                   ║
║                                  ║
║         OK    ▄   Cancel  ▄      ║
║       ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀      ║
╚══════════════════════════════════╝
)");
  EXPECT_EQ(second, R"(
╔═[■]═════ Import Format ══════════╗
║                                  ║
║   Format                         ║
║   ( ) Graphviz DOT               ║
║   ( ) GraphML                    ║
║   (•) Edge list                  ║
║   ( ) CSV matrix                 ║
║                                  ║
║   [X] Directed                   ║
║                                  ║
║         OK    ▄   Cancel  ▄      ║
║       ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀      ║
╚══════════════════════════════════╝
)");
  EXPECT_TRUE(GraphIs({2, true, "AB1", true}));
}

TEST_F(ExchangeCommands, F1InTheImportFormatDialogShowsItsHelpPage) {
  WriteWholeFile(Dir.File("net.txt"), "A B\n");
  Start();
  std::string shown;
  Run({OpenImport(), TypeLine("net.txt"), Keys({kbF1}), Note(shown), Keys({kbEsc}), Keys({kbEsc})});
  EXPECT_FALSE(LeftOpen);
  EXPECT_NE(shown.find("Says what the file chosen for Import graph"), std::string::npos) << shown;
  ExpectOldDocument();
}

TEST_F(ExchangeCommands, ARefusalNamesTheFileTheLineAndTheReasonAndKeepsTheGraph) {
  WriteWholeFile(Dir.File("net.txt"), "A B 2\nB C 3\nC D 15000\n");
  Start();
  std::string shown;
  Run({OpenImport(), TypeLine("net.txt"), Keys({kbEnter}), Note(shown), Keys({kbEnter})});
  EXPECT_FALSE(LeftOpen);
  EXPECT_NE(shown.find("The graph cannot be imported:"), std::string::npos) << shown;
  EXPECT_NE(shown.find("net.txt:3: weight '15000' is outside -9999..9999"), std::string::npos)
      << shown;
  ExpectOldDocument();
}

TEST_F(ExchangeCommands, RenamedNodesAreListedAfterTheImportAFewByName) {
  std::string list;
  for (int i = 1; i <= 12; ++i) list += "city" + std::to_string(i) + " city" + std::to_string(i + 1) + "\n";
  WriteWholeFile(Dir.File("cities.txt"), list);
  Start(false);
  std::string shown;
  Run({OpenImport(), TypeLine("cities.txt"), Keys({kbEnter}), Note(shown), Keys({kbEnter})});
  EXPECT_FALSE(LeftOpen);
  EXPECT_NE(shown.find("Nodes not named by letters were renamed:"), std::string::npos) << shown;
  EXPECT_NE(shown.find("node 'city1' is A"), std::string::npos) << shown;
  EXPECT_NE(shown.find("node 'city8' is H"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("city9"), std::string::npos) << shown;
  EXPECT_NE(shown.find("and 5 more"), std::string::npos) << shown;
  ASSERT_NE(App->Graph, nullptr);
  EXPECT_EQ(App->Graph->NodeCount, 13);
}

TEST_F(ExchangeCommands, AFileLargerThanTheBatchsLimitIsAReadError) {
  WriteWholeFile(Dir.File("huge.txt"), std::string(LargestImport + 1, '#'));
  Start();
  std::string shown;
  Run({OpenImport(), TypeLine("huge.txt"), Keys({kbEnter}), Note(shown), Keys({kbEnter})});
  EXPECT_NE(shown.find("Error reading file."), std::string::npos) << shown;
  EXPECT_NE(shown.find("(larger than 16 MiB)"), std::string::npos) << shown;
  ExpectOldDocument();
}

TEST_F(ExchangeCommands, AFileThatCannotBeReadIsTheDesktopsReadError) {
  Start();
  std::string shown;
  Run({OpenImport(), TypeLine(Dir.File("gone.txt")), Keys({kbEnter}), Note(shown), Keys({kbEnter})});
  EXPECT_NE(shown.find("Error reading file."), std::string::npos) << shown;
  ExpectOldDocument();
}

// A changed graph is asked about after the file was read, as Open asks.
struct TQuestionCase {
  const char* Name;
  uint16_t Answer;
  bool Imported;
};

void PrintTo(const TQuestionCase& c, std::ostream* os) { *os << c.Name; }

class ImportOverChangedGraph : public ExchangeCommands,
                               public testing::WithParamInterface<TQuestionCase> {};

TEST_P(ImportOverChangedGraph, AsksSaveCurrentGraphFirst) {
  WriteWholeFile(Dir.File("net.txt"), "A B 2\n");
  Start();
  std::string asked;
  Run({[&] { App->Modified = true; }, OpenImport(), TypeLine("net.txt"), Keys({kbEnter}),
       Note(asked), Keys({GetParam().Answer})});
  EXPECT_FALSE(LeftOpen);
  EXPECT_NE(asked.find("Save current graph?"), std::string::npos) << asked;
  EXPECT_TRUE(App->Modified);
  if (GetParam().Imported) {
    EXPECT_EQ(App->FileName, nullptr);
    EXPECT_TRUE(GraphIs({2, false, "AB2", true}));
  } else {
    ASSERT_NE(App->FileName, nullptr);
    EXPECT_EQ(*App->FileName, "old.grf");
    EXPECT_TRUE(GraphIsTheOldOne());
  }
  EXPECT_EQ(ReadWholeFile(Dir.File("old.grf")), ReadWholeFile(ExamplePath("weighted.grf")));
}

INSTANTIATE_TEST_SUITE_P(Answers, ImportOverChangedGraph,
                         testing::Values(TQuestionCase{"No", 'n', true},
                                         TQuestionCase{"Cancel", kbEsc, false}),
                         TPrintedName());

// Esc at each of the import's steps.
class ImportCancelled : public ExchangeCommands, public testing::WithParamInterface<int> {};

TEST_P(ImportCancelled, AtAnyStepChangesNothing) {
  WriteWholeFile(Dir.File("net.txt"), "A B 2\n");
  Start();
  std::vector<std::function<void()>> steps = {OpenImport(), TypeLine("net.txt"), Keys({kbEnter})};
  steps.resize(static_cast<size_t>(GetParam()));
  steps.push_back(Keys({kbEsc}));
  Run(steps);
  EXPECT_FALSE(LeftOpen);
  ExpectOldDocument();
}

INSTANTIATE_TEST_SUITE_P(Steps, ImportCancelled, testing::Values(1, 2));

TEST_F(ExchangeCommands, AnImportedGraphIsSavedUnderANameAskedFor) {
  WriteWholeFile(Dir.File("net.txt"), "A B 2\n");
  Start(false);
  Run({OpenImport(), TypeLine("net.txt"), Keys({kbEnter}), Keys({kbF2}), TypeLine("saved")});
  ASSERT_NE(App->FileName, nullptr);
  EXPECT_EQ(*App->FileName, Dir.File("saved.grf"));
  EXPECT_FALSE(App->Modified);
  std::unique_ptr<TGraph> saved;
  ASSERT_TRUE(ReadGraphFile(saved, Dir.File("saved.grf")));
  EXPECT_TRUE(SameInput(*saved, *MakeLetterGraph({2, false, "AB2", true})));
}

}  // namespace
