// The application's event handler and the graph document: its file name,
// the question before a modified graph is dropped, new, open and save.
#include "display/view_graph.h"
#include "graph/graph_file.h"
#include "resources/program_codes.h"
#include "shell/edit_document.h"
#include "shell/graph_app.h"
#include "shell/graph_name_view.h"
#include "shell/messages.h"
#include "shell/option_commands.h"
#include "shell/show_command.h"
#include "tv/desktop.h"
#include "tv/globals.h"

namespace {

// What the file dialogs list for graphs and for text files.
constexpr const char* GraphFiles = "*.GRF";
constexpr const char* TextFiles = "*.TXT";

}  // namespace

// Quit is checked before the framework sees it: clearing the event keeps the inherited handler
// from ending the program. Other commands reach DoCommand only if the inherited handler left them
// unconsumed.
void TGraphApp::HandleEvent(TEvent& event) {
  if (event.What == evCommand && event.Message.Command == cmQuit && !ConfirmDiscard())
    ClearEvent(event);
  TApplication::HandleEvent(event);
  if (event.What == evCommand && DoCommand(event.Message.Command)) ClearEvent(event);
}

bool TGraphApp::DoCommand(uint16_t command) {
  switch (command) {
    case cmTile: Tile(); return true;
    case cmCascade: Cascade(); return true;
    case cmCloseAll: CloseAll(); return true;
    case cmPrint: {
      TEvent print = TEvent::Command(evBroadcast, cmPrintViewer);
      PutEvent(print);
      return true;
    }
    case cmAbout: ExecuteResourceDialog(rkAboutDialog, nullptr); return true;
    case cmMouse: MouseOptions(); return true;
    case cmChangeDir: ChangeDirectory(); return true;
    case cmOpenText: OpenTextFile(); return true;
    case cmImportGraph: ImportGraphFile(); return true;
    case cmExportGraph: ExportGraphFile(); return true;
    case cmColors: ColorOptions(); return true;
    case cmViewGraph:
      LookWithoutChange([this] {
        if (!ViewGraph(*Graph)) MessageById(sidNoGraphics, nullptr, ErrorBoxFlags);
      });
      return true;
    case cmNew: NewGraph(); return true;
    case cmOpen: OpenGraphFile(); return true;
    case cmSave: SaveGraph(); return true;
    case cmSaveAs: SaveGraphAs(); return true;
    case cmReport: ReportCommand(); return true;
    case cmMoreAnalyses: MoreAnalysesCommand(); return true;
    case cmShow: LookWithoutChange([this] { ShowCommand(*Graph, ShowOptions); }); return true;
    case cmShowResult: LookWithoutChange([this] { ShowMoreCommand(*Graph, ResultOptions); }); return true;
    case cmStepThrough: LookWithoutChange([this] { StepThroughCommand(*Graph, StepOptions); }); return true;
    case cmEditGraph: EditDocument(*this); return true;
    case cmGenerate: GenerateCommand(); return true;
    default:
      return false;
  }
}

void TGraphApp::ShowWithoutChange() {
  if (!Modified) History.MarkSaved(*Graph);
}

// Also when the program ends from inside the look (its input gone): a clean
// document stays clean then too.
void TGraphApp::LookWithoutChange(const std::function<void()>& look) {
  try {
    look();
  } catch (...) {
    ShowWithoutChange();
    throw;
  }
  ShowWithoutChange();
}

bool TGraphApp::ConfirmDiscard() {
  if (!Modified) return true;
  switch (MessageById(sidSaveGraph, nullptr, SaveQuestionFlags)) {
    case cmYes:
      // A save that was cancelled or failed keeps the graph: the user asked
      // for it to be kept, so what was about to drop it is abandoned.
      SaveGraph();
      // SaveGraph returns nothing, so the flag is the answer: it is cleared only after a
      // successful write.
      return !Modified;
    case cmNo: return true;
    default: return false;
  }
}

// The old string is destroyed before name is read, so name must not refer to *FileName. An empty
// name means untitled and is stored as null.
void TGraphApp::SetFileName(const std::string& name) {
  FileName.reset();
  if (!name.empty()) FileName = std::make_unique<std::string>(name);
  if (NameView) Message(NameView, evBroadcast, cmGraphNameChanged, FileName.get());
}

void TGraphApp::SaveGraph() {
  if (!FileName) {
    std::string path = GraphFiles;
    if (ExecuteResourceDialog(rkSaveAsDialog, &path) != cmCancel) SetFileName(path);
  }
  if (!FileName) return;
  TWriteFailure failure;
  if (WriteGraphFile(*Graph, *FileName, TStreamWait::Bounded, failure)) {
    Modified = false;
    History.MarkSaved(*Graph);
    ForgetRecoveredGraph();
  } else {
    ShowWriteError(failure);
  }
}

// Dropping the name first is what makes SaveGraph ask for one.
void TGraphApp::SaveGraphAs() {
  SetFileName("");
  SaveGraph();
}

void TGraphApp::NewGraph() {
  if (!ConfirmDiscard()) return;
  DisposeGraph(Graph);
  Graph = CreateGraph();
  SetFileName("");
  Modified = false;
  History.Restart(*Graph);
  RecoveredFrom.clear();
}

void TGraphApp::TakeUntitledGraph(std::unique_ptr<TGraph> graph) {
  DisposeGraph(Graph);
  Graph = std::move(graph);
  SetFileName("");
  // Its history starts from an empty graph, from which it differs.
  const std::unique_ptr<TGraph> none = CreateGraph();
  History.Restart(*none);
  Modified = true;
  RecoveredFrom.clear();
}

void TGraphApp::OpenGraphFile() {
  std::string path = GraphFiles;
  if (ExecuteResourceDialog(rkOpenDialog, &path) != cmCancel) OpenGraph(path);
}

void TGraphApp::OpenGraph(const std::string& name) {
  if (!ConfirmDiscard()) return;
  DisposeGraph(Graph);
  SetFileName("");
  Modified = false;
  RecoveredFrom.clear();
  bool loaded = ReadGraphFile(Graph, name);
  if (!Graph) Graph = CreateGraph();
  History.Restart(*Graph);
  if (loaded) SetFileName(name);
  else MessageById(sidReadError, nullptr, ErrorBoxFlags);
}

// The desktop is asked first whether it may close; a refusal leaves every window open.
void TGraphApp::CloseAll() {
  if (!DeskTop || !DeskTop->Valid(cmClose)) return;
  // Loops over a copy of the list, because a view that closes leaves the desktop's own list during
  // the loop.
  for (TView* view : std::vector<TView*>(DeskTop->Views()))
    Message(view, evCommand, cmClose, nullptr);
}

void TGraphApp::OpenTextFile() {
  std::string path = TextFiles;
  if (ExecuteResourceDialog(rkOpenDialog, &path) != cmCancel) OpenTextWindow(path);
}
