// The graph document's life as a user leads it through the menus, the
// status line and the dialogs: New, Open, Save, Save as and Exit from every
// kind of start, with the question before a modified graph is dropped. Each
// row checks the title, the modified flag, the graph in memory and the
// files on disk afterwards.
#include <filesystem>
#include <ostream>

#include "graph/graph_file.h"
#include "shell_test_app.h"
#include "test_support/files.h"
#include "test_support/test_names.h"
#include "tv/globals.h"

namespace fs = std::filesystem;

namespace {

// The document at the start. A modified document holds the dag example in
// memory, as if the user had drawn it, whatever its title.
enum class TStart {
  UntitledClean,
  UntitledModified,
  TitledClean,       // old.grf, the weighted example, named on the command line
  TitledModified,
  ReadOnlyModified,  // old.grf in a directory that cannot be written
};

// One thing the user does, a step of its own: the program reacts to each
// before the next is typed.
enum class TAct {
  New,      // Graph, New from the menu
  Open,     // F3
  Save,     // F2
  SaveAs,   // Graph, Save as from the menu
  Exit,     // Alt+X
  Yes,      // the question's buttons by their letters
  No,
  Esc,      // closes a file dialog or the question as Cancel
  Ok,       // Enter: closes an error box
  TypeNet,  // in a file dialog: "net", Enter
  TypeReadOnlyNet,  // the read-only directory's absolute path and "/net", Enter
  TypeTree,         // "tree.grf", Enter
  TypeJunk,         // "junk.grf" (a text file), Enter
};

// Which graph: in memory, or the bytes of a file on disk.
enum class TGraphIs { Absent, Empty, Weighted, Dag, Tree };

// The expected title.
enum class TTitle { Untitled, OldAsTyped, ReadOnlyOldAsTyped, Net, ReadOnlyNet, Tree };

struct TDocumentCase {
  const char* Name;
  TStart Start;
  std::vector<TAct> Acts;
  bool Quits;
  TTitle Title;
  bool Modified;
  TGraphIs Graph;
  TGraphIs OldFile;  // what old.grf holds afterwards
  TGraphIs NetFile;  // what net.grf (beside old.grf) holds afterwards
};

void PrintTo(const TDocumentCase& c, std::ostream* out) { *out << c.Name; }

using A = TAct;
using G = TGraphIs;
using T = TTitle;
using S = TStart;

const TDocumentCase DocumentCases[] = {
    // New.
    {"NewOnACleanGraphAsksNothing", S::TitledClean, {A::New}, false, T::Untitled, false, G::Empty,
     G::Weighted, G::Absent},
    {"NewOnAModifiedGraphWithNoDropsIt", S::TitledModified, {A::New, A::No}, false, T::Untitled,
     false, G::Empty, G::Weighted, G::Absent},
    {"NewOnAModifiedGraphWithCancelKeepsIt", S::TitledModified, {A::New, A::Esc}, false,
     T::OldAsTyped, true, G::Dag, G::Weighted, G::Absent},
    {"NewWithYesSavesUnderTheTitleFirst", S::TitledModified, {A::New, A::Yes}, false, T::Untitled,
     false, G::Empty, G::Dag, G::Absent},
    {"NewWithYesOnAnUntitledGraphAsksForTheName", S::UntitledModified,
     {A::New, A::Yes, A::TypeNet}, false, T::Untitled, false, G::Empty, G::Weighted, G::Dag},
    {"NewWithYesAndTheSaveCancelledKeepsTheGraph", S::UntitledModified,
     {A::New, A::Yes, A::Esc}, false, T::Untitled, true, G::Dag, G::Weighted, G::Absent},
    {"NewWithYesAndTheSaveFailedKeepsTheGraph", S::ReadOnlyModified, {A::New, A::Yes, A::Ok},
     false, T::ReadOnlyOldAsTyped, true, G::Dag, G::Weighted, G::Absent},
    // Exit.
    {"ExitOnACleanGraphQuitsWithoutAQuestion", S::TitledClean, {A::Exit}, true, T::OldAsTyped,
     false, G::Weighted, G::Weighted, G::Absent},
    {"ExitOnAModifiedGraphWithNoQuitsUnsaved", S::TitledModified, {A::Exit, A::No}, true,
     T::OldAsTyped, true, G::Dag, G::Weighted, G::Absent},
    {"ExitOnAModifiedGraphWithCancelKeepsRunning", S::TitledModified, {A::Exit, A::Esc}, false,
     T::OldAsTyped, true, G::Dag, G::Weighted, G::Absent},
    {"ExitWithYesSavesAndQuits", S::TitledModified, {A::Exit, A::Yes}, true, T::OldAsTyped, false,
     G::Dag, G::Dag, G::Absent},
    {"ExitWithYesAndTheSaveFailedKeepsRunning", S::ReadOnlyModified, {A::Exit, A::Yes, A::Ok},
     false, T::ReadOnlyOldAsTyped, true, G::Dag, G::Weighted, G::Absent},
    {"ExitWithYesAndTheSaveCancelledKeepsRunning", S::UntitledModified,
     {A::Exit, A::Yes, A::Esc}, false, T::Untitled, true, G::Dag, G::Weighted, G::Absent},
    // Open.
    {"OpenChosenInTheDialogTitlesItByItsAbsolutePath", S::UntitledClean, {A::Open, A::TypeTree},
     false, T::Tree, false, G::Tree, G::Weighted, G::Absent},
    {"OpenOfAFileThatIsNoGraphLeavesAnEmptyUntitledGraph", S::TitledClean,
     {A::Open, A::TypeJunk, A::Ok}, false, T::Untitled, false, G::Empty, G::Weighted, G::Absent},
    {"OpenCancelledInTheDialogChangesNothing", S::TitledModified, {A::Open, A::Esc}, false,
     T::OldAsTyped, true, G::Dag, G::Weighted, G::Absent},
    {"OpenOnAModifiedGraphAsksAfterTheFileIsChosen", S::TitledModified,
     {A::Open, A::TypeTree, A::No}, false, T::Tree, false, G::Tree, G::Weighted, G::Absent},
    {"OpenOnAModifiedGraphWithCancelKeepsIt", S::TitledModified, {A::Open, A::TypeTree, A::Esc},
     false, T::OldAsTyped, true, G::Dag, G::Weighted, G::Absent},
    {"OpenWithYesAndTheSaveCancelledKeepsTheGraph", S::UntitledModified,
     {A::Open, A::TypeTree, A::Yes, A::Esc}, false, T::Untitled, true, G::Dag, G::Weighted,
     G::Absent},
    // Save and Save as.
    {"SaveWritesUnderTheTitle", S::TitledModified, {A::Save}, false, T::OldAsTyped, false, G::Dag,
     G::Dag, G::Absent},
    {"SaveThatFailsKeepsTheOldFileAndTheModifiedFlag", S::ReadOnlyModified, {A::Save, A::Ok},
     false, T::ReadOnlyOldAsTyped, true, G::Dag, G::Weighted, G::Absent},
    {"SaveOfAnUntitledGraphAsksForTheNameAndAddsTheExtension", S::UntitledModified,
     {A::Save, A::TypeNet}, false, T::Net, false, G::Dag, G::Weighted, G::Dag},
    {"SaveOfAnUntitledGraphCancelledChangesNothing", S::UntitledModified, {A::Save, A::Esc}, false,
     T::Untitled, true, G::Dag, G::Weighted, G::Absent},
    {"SaveAsWritesUnderTheNewName", S::TitledClean, {A::SaveAs, A::TypeNet}, false, T::Net, false,
     G::Weighted, G::Weighted, G::Weighted},
    {"SaveAsCancelledLeavesTheGraphUntitled", S::TitledModified, {A::SaveAs, A::Esc}, false,
     T::Untitled, true, G::Dag, G::Weighted, G::Absent},
    {"SaveAsThatFailsKeepsTheChosenName", S::UntitledModified,
     {A::SaveAs, A::TypeReadOnlyNet, A::Ok}, false, T::ReadOnlyNet, true, G::Dag, G::Weighted,
     G::Absent},
};

class DocumentStates : public ::testing::TestWithParam<TDocumentCase> {
protected:
  void SetUp() override {
    Before = fs::current_path();
    fs::current_path(Dir.Path());
    fs::copy_file(ExamplePath("weighted.grf"), Dir.File("old.grf"));
    fs::copy_file(ExamplePath("tree.grf"), Dir.File("tree.grf"));
    WriteWholeFile(Dir.File("junk.grf"), "not a graph, only text\n");
  }
  void TearDown() override { fs::current_path(Before); }

  bool NeedsReadOnly(const TDocumentCase& c) const {
    if (c.Start == S::ReadOnlyModified) return true;
    for (TAct act : c.Acts)
      if (act == A::TypeReadOnlyNet) return true;
    return false;
  }
  // A directory even root cannot write, with a copy of old.grf in it.
  bool MakeReadOnlyDirectory() {
    if (!ReadOnly.Mounted) return false;
    fs::copy_file(ExamplePath("weighted.grf"), ReadOnly.Dir.File("old.grf"));
    return ReadOnly.MakeReadOnly();
  }

  static std::string Bytes(TGraphIs graph) {
    switch (graph) {
      case G::Absent: return "(absent)";
      case G::Empty: return "(empty graph)";
      case G::Weighted: return ReadWholeFile(ExamplePath("weighted.grf"));
      case G::Dag: return ReadWholeFile(ExamplePath("dag.grf"));
      case G::Tree: return ReadWholeFile(ExamplePath("tree.grf"));
    }
    return {};
  }
  static std::string FileBytes(const std::string& path) {
    return fs::exists(path) ? ReadWholeFile(path) : "(absent)";
  }
  static std::string MemoryBytes(const TGraph& graph) {
    return graph.NodeCount == 0 ? "(empty graph)" : EncodeGraphFile(graph);
  }
  std::string Title(TTitle title) const {
    switch (title) {
      case T::Untitled: return "<untitled>";
      case T::OldAsTyped: return "old.grf";
      case T::ReadOnlyOldAsTyped: return ReadOnly.Dir.File("old.grf");
      case T::Net: return Dir.File("net.grf");
      case T::ReadOnlyNet: return ReadOnly.Dir.File("net.grf");
      case T::Tree: return Dir.File("tree.grf");
    }
    return {};
  }

  void Do(TShellTestApp& app, TAct act) {
    auto type = [&](const std::string& text) {
      app.Type(text);
      app.Key(kbEnter);
    };
    switch (act) {
      case A::New: app.Key(kbAltG); app.Key('n'); break;
      case A::Open: app.Key(kbF3); break;
      case A::Save: app.Key(kbF2); break;
      case A::SaveAs: app.Key(kbAltG); app.Key('a'); break;
      case A::Exit: app.Key(kbAltX); break;
      case A::Yes: app.Key('y'); break;
      case A::No: app.Key('n'); break;
      case A::Esc: app.Key(kbEsc); break;
      case A::Ok: app.Key(kbEnter); break;
      case A::TypeNet: type("net"); break;
      case A::TypeReadOnlyNet: type(ReadOnly.Dir.File("net")); break;
      case A::TypeTree: type("tree.grf"); break;
      case A::TypeJunk: type("junk.grf"); break;
    }
  }

  fs::path Before;
  TTempDir Dir;
  TSmallDisk ReadOnly{"size=1m"};
  TMemoryTerminal Term;
};

}  // namespace

TEST_P(DocumentStates, EndAsTheStateTableSays) {
  const TDocumentCase& c = GetParam();
  if (NeedsReadOnly(c) && !MakeReadOnlyDirectory()) GTEST_SKIP() << "a read-only mount needs root";
  std::vector<std::string> arguments;
  if (c.Start == S::TitledClean || c.Start == S::TitledModified) arguments = {"old.grf"};
  if (c.Start == S::ReadOnlyModified) arguments = {ReadOnly.Dir.File("old.grf")};
  TShellTestApp app(Term, arguments);

  std::vector<std::function<void()>> steps;
  steps.push_back([&] { app.Key(kbEnter); });  // the About box
  if (c.Start == S::UntitledModified || c.Start == S::TitledModified ||
      c.Start == S::ReadOnlyModified) {
    steps.push_back([&] {
      ASSERT_TRUE(ReadGraphFile(app.Graph, ExamplePath("dag.grf")));
      app.Modified = true;
    });
  }
  for (TAct act : c.Acts) steps.push_back([&, act] { Do(app, act); });
  bool stillRunning = false;
  std::string indicator;
  steps.push_back([&] {
    stillRunning = true;
    EXPECT_EQ(TheTopView, nullptr) << "a dialog or message is still open";
    indicator = TrimRight(LineSlice(Term.Line(0), 38, 42));
  });
  app.Script(steps);

  EXPECT_EQ(!stillRunning, c.Quits);
  const std::string title = app.FileName ? *app.FileName : "<untitled>";
  EXPECT_EQ(title, Title(c.Title));
  if (stillRunning) {
    EXPECT_EQ(indicator, "│ Graph: " + Title(c.Title).substr(0, 33));
  }
  EXPECT_EQ(app.Modified, c.Modified);
  ASSERT_NE(app.Graph, nullptr);
  EXPECT_EQ(MemoryBytes(*app.Graph), Bytes(c.Graph));
  EXPECT_EQ(FileBytes(Dir.File("old.grf")), Bytes(c.OldFile));
  EXPECT_EQ(FileBytes(Dir.File("net.grf")), Bytes(c.NetFile));
  if (NeedsReadOnly(c)) {
    EXPECT_EQ(FileBytes(ReadOnly.Dir.File("old.grf")), Bytes(G::Weighted));
    EXPECT_EQ(FileBytes(ReadOnly.Dir.File("net.grf")), Bytes(G::Absent));
  }
}

INSTANTIATE_TEST_SUITE_P(Document, DocumentStates, ::testing::ValuesIn(DocumentCases),
                         TPrintedName());
