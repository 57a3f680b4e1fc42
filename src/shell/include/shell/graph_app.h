// TGraphApp: the application object. It builds the desktop from the
// resource store, owns the current graph document (the graph, its file name
// and the modified flag), filters the events every view reads, enables the
// window commands while a text window exists and dispatches the program's
// commands.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/edit_history.h"
#include "display/further_results.h"
#include "display/show_results.h"
#include "display/step_view.h"
#include "graph/graph.h"
#include "present/presenter_choice.h"
#include "report/report_run.h"
#include "shell/exchange_choices.h"
#include "shell/generate_options.h"
#include "shell/more_analyses.h"
#include "shell/graphics_services.h"
#include "term/screen_encoder.h"
#include "tv/program.h"

class TGraphNameView;

class TGraphApp : public TApplication {
public:
  // arguments are the command-line arguments after the program's name; the
  // first one, when present, names a graph file to open at start.
  // PrepareProgram (shell/program_start.h) must have succeeded before.
  TGraphApp(TTerminal& terminal, std::vector<std::string> arguments,
            TEventSource::TClock clock = TEventSource::MonotonicMs);
  ~TGraphApp() override;

  // The framework's initialisation with the stored menu bar and status
  // line, then the empty document, the About box, the command line's graph
  // and the name indicator.
  void Init();
  void Done() override;
  void GetEvent(TEvent& event) override;
  void FilterEvent(TEvent& event) override;
  TPalette GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void Idle() override;
  void InitMenuBar() override;
  void InitStatusLine() override;
  void OutOfMemory() override;
  void WriteShellMsg() override;

  // Opens help at a help context; true when the event that asked for it is
  // done with.
  bool ShowHelp(uint16_t helpCtx);

  // The graph document. ConfirmDiscard is true when the current graph may
  // be replaced or dropped: it is clean, or the user said No, or said Yes
  // and the save succeeded.
  bool ConfirmDiscard();
  void SetFileName(const std::string& name);
  void SaveGraph();
  void SaveGraphAs();
  void NewGraph();
  void OpenGraph(const std::string& name);
  // A graph not read from a file and not yet saved becomes the document:
  // untitled and changed, so that Save asks for a name and New, Open and
  // Exit ask before dropping it. The caller has asked ConfirmDiscard.
  void TakeUntitledGraph(std::unique_ptr<TGraph> graph);
  // Open: a graph chosen in the file dialog, among "*.GRF".
  void OpenGraphFile();
  void CloseAll();
  // Change dir; a graph named relative to the old directory is named by its
  // absolute path afterwards, so that it stays the same file.
  void ChangeDirectory();

  // Report: the Report dialog's choices, the analyses, the report written
  // beside the graph file and opened in a text window.
  void ReportCommand();
  // The Report dialog's choices, kept for the run.
  TReportOptions ReportOptions;

  // More analyses: the further analyses chosen in their dialog run on the
  // graph, and their section of the report opens in a text window; the
  // flow's nodes are checked first, and a bad one is said in an error box.
  void MoreAnalysesCommand();
  TMoreAnalysesOptions MoreAnalysesOptions;  // its dialog's choices, kept for the run

  // Import graph: a file of another tool chosen in the file dialog, its
  // format and direction in their dialog, read as the batch reads it. The
  // graph replaces the current one as Open's does, as a changed untitled
  // document; a refusal says where and why, and nodes given letters are
  // listed afterwards.
  void ImportGraphFile();
  TImportChoices ImportChoices;  // its dialog's choices, kept for the run
  // Export graph: the format chosen in its dialog, then the file, proposed
  // beside the graph file; a file that exists is replaced only when the
  // user says so. The document stays as it is.
  void ExportGraphFile();
  TExportChoices ExportChoices;  // its dialog's choice, kept for the run
  // Generate: the graph the Generate dialog describes, made and laid out by
  // the generator, replaces the current one as New does; choices the
  // generator refuses are answered with its reason in an error box, and the
  // current graph stays.
  void GenerateCommand();
  TGenerateOptions GenerateOptions;  // its dialog's choices, kept for the run

  // Opens a text file in a new text window covering the desktop, titled
  // with the name as given; a file that cannot be read, or too little
  // memory, is said in an error box and opens nothing.
  void OpenTextWindow(const std::string& name);
  // The same for a text the program made (code page 437, lines ended by
  // CR LF or LF), under a title in screen text.
  void OpenTextInWindow(const std::string& title, std::string text);
  // Open Textfile: a text file chosen in the file dialog, among "*.TXT".
  void OpenTextFile();

  // How the graphics screen is shown: the user's choice, and the text
  // screen's colours for the presenters that draw with characters.
  TPresenterOption PresenterChoice = TPresenterOption::Auto;
  TColourMode Colours = TColourMode::Colour16;

  std::unique_ptr<TGraph> Graph;
  std::unique_ptr<std::string> FileName;
  // The graph differs from the one last opened, saved or made new.
  bool Modified = false;
  // The editor's undo and redo steps of this document, and the graph as it
  // was last opened, saved or made new; New and Open start it anew.
  TEditHistory History;
  TShowOptions ShowOptions;  // the Show dialog's choices, kept for the run
  TResultOptions ResultOptions;  // Show more's dialog choices, kept for the run
  TStepOptions StepOptions;      // Step through's dialog choices, kept for the run
  TGraphNameView* NameView = nullptr;

  // Where a changed graph is kept when the program ends unasked, and whose
  // kept graphs the start offers (graph_recovery.h); none when empty.
  std::string RecoveryDir;
  // The program ends unasked (its input ended): a changed document is kept
  // in RecoveryDir. The path kept, or empty.
  std::string KeepForRecovery();
  // At start: each graph kept before is named and offered; opened, it is a
  // changed untitled document, and saving it removes the kept file.
  void OfferRecoveredGraphs();

private:
  // View and Show: a graph without positions is placed on the circle, which
  // changes nothing the user made, so a clean document stays clean.
  void ShowWithoutChange();
  // Runs View or Show, then ShowWithoutChange.
  void LookWithoutChange(const std::function<void()>& look);
  void InsertNameView();
  void StartGraphics();
  std::unique_ptr<TPresenter> OpenGraphicsScreen();
  void UpdateWindowCommands();
  // Carries out one of the program's commands; false for any other code.
  bool DoCommand(uint16_t command);

  bool OpenRecoveredGraph(const std::string& path);
  // A save of the document opened from a kept graph: that file goes.
  void ForgetRecoveredGraph();

  std::vector<std::string> Arguments;
  // The kept graph the document was opened from; empty when none.
  std::string RecoveredFrom;
  // The desktop's clock, which times double clicks on the graphics screen too.
  TEventSource::TClock Clock;
  // Set while the buttons of a dropped mouse press are still held.
  bool DroppingMouse = false;
  TDesktopGraphicsServices GraphicsServices{*this};
  // Chosen at the first graphics command, then kept for the run.
  std::optional<TPresenterKind> Presenter;
};

// Loads a dialog from the resource store, runs it modally with a data
// record (may be null) and destroys it. cmCancel when the key is missing or
// the dialog cannot be read.
uint16_t ExecuteResourceDialog(std::string_view key, void* data);
