// The modified flag through the desktop: the document is modified exactly
// while its graph differs from the one last opened, saved or made new.
// Undoing back to it clears the flag, leaving the editor without a change
// or looking at the graph (View places a graph without positions on the
// circle) does not set it, and New and Open start a history of their own.
// Each row also says which graph the document then holds, byte for byte as
// a save would write it.
#include <filesystem>
#include <ostream>

#include "graph/graph_file.h"
#include "shell_test_app.h"
#include "test_files.h"
#include "test_support/files.h"
#include "test_support/letter_graph.h"
#include "test_support/test_names.h"
#include "tv/globals.h"

namespace fs = std::filesystem;

namespace {

// One thing the user does, the program reacting to it before the next.
enum class TAct {
  EditIns,        // F4, Ins, Esc
  EditUndo,       // F4, Ctrl+Z, Esc
  EditRedo,       // F4, Ctrl+Y, Esc
  EditInsUndo,    // F4, Ins, Ctrl+Z, Esc
  EditNothing,    // F4, Esc
  EditLook,       // F4, keys that change nothing (cursor, choosing, S), Esc
  EditTwoWays,    // F4, an edge set and cleared again, Esc
  EditDel,        // F4, Del, Esc
  Save,           // F2
  New,            // Graph, New
  OpenWeighted,   // F3, "weighted.grf"
  No,             // "Save current graph?" answered No
  View,           // F7, a key
};

// The graph the document holds afterwards.
enum class TGraphIs {
  Opened,     // exactly the file it was opened from
  Empty,      // a new graph, no block at all
  Weighted,   // the weighted example
  Changed,    // neither
};

struct TModifiedCase {
  const char* Name;
  bool Untitled;  // else nopos.grf named on the command line
  std::vector<TAct> Acts;
  bool Modified;
  TGraphIs Graph;
};

void PrintTo(const TModifiedCase& c, std::ostream* out) { *out << c.Name; }

using A = TAct;
using G = TGraphIs;

const TModifiedCase ModifiedCases[] = {
    {"AnEditThatChangesMarksIt", false, {A::EditIns}, true, G::Changed},
    {"LeavingTheEditorWithoutAChangeDoesNot", false, {A::EditNothing}, false, G::Opened},
    {"MovingAndChoosingDoNot", false, {A::EditLook}, false, G::Opened},
    {"ChangedAndChangedBackDoesNot", false, {A::EditTwoWays}, false, G::Opened},
    {"EditAndUndoBackClearsIt", false, {A::EditInsUndo}, false, G::Opened},
    {"UndoInALaterRunClearsIt", false, {A::EditIns, A::EditUndo}, false, G::Opened},
    {"RedoMarksItAgain", false, {A::EditIns, A::EditUndo, A::EditRedo}, true, G::Changed},
    {"EditAndSaveClearsIt", false, {A::EditIns, A::Save}, false, G::Changed},
    // The graph before Ins as the editor holds it: on the circle, and no
    // weight where there is no edge.
    {"UndoAfterTheSaveMarksIt", false, {A::EditIns, A::Save, A::EditUndo}, true, G::Changed},
    {"RedoBackToTheSavedGraphClearsIt", false, {A::EditIns, A::Save, A::EditUndo, A::EditRedo}, false,
     G::Changed},
    {"NewClearsItAndStartsANewHistory", false, {A::EditIns, A::New, A::No, A::EditUndo}, false, G::Empty},
    {"OpenClearsItAndStartsANewHistory", false, {A::EditIns, A::OpenWeighted, A::No, A::EditUndo}, false,
     G::Weighted},
    {"ViewOfAGraphWithoutPositionsDoesNot", false, {A::View}, false, G::Changed},
    {"ViewThenEditWithoutAChangeDoesNot", false, {A::View, A::EditNothing}, false, G::Changed},
    {"ViewThenEditAndUndoBackDoesNot", false, {A::View, A::EditIns, A::EditUndo}, false, G::Changed},
    {"ViewOfAChangedGraphKeepsItMarked", false, {A::EditIns, A::View}, true, G::Changed},
    // A new graph drawn and deleted again is the new graph.
    {"DeletingWhatWasDrawnOnANewGraphClearsIt", true, {A::EditIns, A::EditDel}, false, G::Empty},
    {"UndoingEverythingOnANewGraphClearsIt", true, {A::EditIns, A::EditIns, A::EditUndo, A::EditUndo}, false,
     G::Empty},
};

class ModifiedFlag : public ::testing::TestWithParam<TModifiedCase> {
protected:
  void SetUp() override {
    Before = fs::current_path();
    fs::current_path(Dir.Path());
    fs::copy_file(ExamplePath("weighted.grf"), Dir.File("weighted.grf"));
    // Three nodes without positions, an edge, and a weight stored for a
    // pair without an edge, as a file from elsewhere may hold.
    auto graph = MakeLetterGraph({.Nodes = 3, .Directed = true, .Edges = "AB4", .EdgeWeights = true});
    graph->EdgeWeights->At(NodeOf('C'), NodeOf('A')) = 9;
    ASSERT_TRUE(WriteGraphFile(*graph, Dir.File("nopos.grf")));
    Opened = ReadWholeFile(Dir.File("nopos.grf"));
  }
  void TearDown() override { fs::current_path(Before); }

  void Edit(TShellTestApp& app, std::vector<TKeyCode> keys) {
    app.Key(kbF4);
    for (TKeyCode key : keys) app.Key(key);
    app.Key(kbEsc);
  }
  void Do(TShellTestApp& app, TAct act) {
    switch (act) {
      case A::EditIns: Edit(app, {kbIns}); break;
      case A::EditUndo: Edit(app, {kbCtrlZ}); break;
      case A::EditRedo: Edit(app, {kbCtrlY}); break;
      case A::EditInsUndo: Edit(app, {kbIns, kbCtrlZ}); break;
      case A::EditNothing: Edit(app, {}); break;
      case A::EditLook: Edit(app, {kbRight, kbPgDn, kbTab, 'S', kbShiftTab, kbHome, kbCtrlHome}); break;
      case A::EditTwoWays: Edit(app, {'S', kbTab, kbTab, kbSpace, kbSpace}); break;
      case A::EditDel: Edit(app, {kbDel}); break;
      case A::Save: app.Key(kbF2); break;
      case A::New: app.Key(kbAltG); app.Key('n'); break;
      case A::OpenWeighted:
        app.Key(kbF3);
        app.Type("weighted.grf");
        app.Key(kbEnter);
        break;
      case A::No: app.Key('n'); break;
      case A::View: app.Key(kbF7); app.Key(kbSpace); break;
    }
  }
  std::string Expected(TGraphIs graph) const {
    switch (graph) {
      case G::Opened: return Opened;
      case G::Empty: return EncodeGraphFile(*CreateGraph());
      case G::Weighted: return ReadWholeFile(ExamplePath("weighted.grf"));
      case G::Changed: return "";
    }
    return "";
  }

  fs::path Before;
  TTempDir Dir;
  std::string Opened;  // the bytes of nopos.grf as the test wrote it
  TMemoryTerminal Term;
};

}  // namespace

TEST_P(ModifiedFlag, FollowsWhetherTheGraphDiffersFromTheOneLastOpenedSavedOrMadeNew) {
  const TModifiedCase& c = GetParam();
  TShellTestApp app(Term, c.Untitled ? std::vector<std::string>{} : std::vector<std::string>{"nopos.grf"});
  std::vector<std::function<void()>> steps;
  steps.push_back([&] { app.Key(kbEnter); });  // the About box
  for (TAct act : c.Acts) steps.push_back([&, act] { Do(app, act); });
  steps.push_back([&] { EXPECT_EQ(TheTopView, nullptr) << "a dialog or message is still open"; });
  app.Script(steps);

  EXPECT_EQ(app.Modified, c.Modified);
  ASSERT_NE(app.Graph, nullptr);
  const std::string bytes = EncodeGraphFile(*app.Graph);
  if (c.Graph == G::Changed) {
    EXPECT_NE(bytes, Expected(G::Opened));
    EXPECT_NE(bytes, Expected(G::Empty));
  } else {
    EXPECT_EQ(bytes, Expected(c.Graph));
  }
}

INSTANTIATE_TEST_SUITE_P(Document, ModifiedFlag, ::testing::ValuesIn(ModifiedCases), TPrintedName());
