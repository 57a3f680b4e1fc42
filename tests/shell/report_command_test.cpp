// The Report command as the user runs it (F9): the dialog's choices kept
// for the run, "Please wait..." while it works, the report beside the graph
// file or REPORT.TXT for an untitled graph, shown in a text window, and the
// error box when the report cannot be written.
#include <filesystem>

#include "resources/program_codes.h"
#include "shell/text_window.h"
#include "shell_test_app.h"
#include "test_support/files.h"
#include "tv/desktop.h"
#include "tv/globals.h"

namespace fs = std::filesystem;

namespace {

// Keeps the status line of every frame presented, with whether the report
// file existed when it was shown.
class TFrameLog : public TMemoryTerminal {
public:
  void Present(const std::vector<TCell>& cells, int cursorX, int cursorY,
               bool cursorVisible) override {
    // The base class goes first, so that Line reads the frame being presented and not the one
    // before it.
    TMemoryTerminal::Present(cells, cursorX, cursorY, cursorVisible);
    StatusLines.push_back(TrimRight(Line(Size().Rows - 1)));
    ReportExisted.push_back(!Watched.empty() && fs::exists(Watched));
  }
  // While this is empty, ReportExisted gets false for every frame. A test sets it before running
  // its script.
  std::string Watched;
  // Grows in step with ReportExisted: the same index in both means the same frame.
  std::vector<std::string> StatusLines;
  std::vector<bool> ReportExisted;
};

class ReportCommand : public ::testing::Test {
protected:
  // An untitled graph's report goes to the current directory, so each test works inside its own.
  // TearDown leaves it again before the fixture's members, Dir among them, are destroyed.
  void SetUp() override {
    Before = fs::current_path();
    fs::current_path(Dir.Path());
  }
  void TearDown() override { fs::current_path(Before); }

  // The title of the front text window, or "" when none is open.
  static std::string FrontWindowTitle() {
    // Current may be null or another kind of view; dynamic_cast gives null for both, and the title
    // is then "".
    auto* window = DeskTop ? dynamic_cast<TTextWindow*>(DeskTop->Current) : nullptr;
    return window ? window->Title : "";
  }
  // Closes the About box, runs Report with the dialog's choices as they are
  // and closes the error box; true when that box said "Error writing file.".
  bool ReportSaysWriteError(TShellTestApp& app) {
    // The steps capture this local by reference, which holds because Script returns only after the
    // application's run has ended.
    bool errorShown = false;
    app.Script({[&] { app.Key(kbEnter); },
                [&] { app.Key(kbF9); },
                [&] { app.Key(kbEnter); },
                [&] {
                  errorShown = Shows(Term, "Error writing file.");
                  app.Key(kbEnter);
                },
                [&] { EXPECT_EQ(TextWindows(), 0) << "no text window opens"; }});
    return errorShown;
  }
  static int TextWindows() {
    int count = 0;
    // Without a desktop the count stays 0; each text window adds 1, as the comparison yields 0 or
    // 1.
    if (DeskTop)
      for (TView* view : DeskTop->Views()) count += dynamic_cast<TTextWindow*>(view) != nullptr;
    return count;
  }

  fs::path Before;
  TTempDir Dir;
  TFrameLog Term;
};

}  // namespace

TEST_F(ReportCommand, UntitledGraphReportsToReportTxtAndShowsItInAWindow) {
  WriteWholeFile(Dir.File("REPORT.TXT"), "an earlier report\r\n");
  Term.Watched = Dir.File("REPORT.TXT");
  // The file must be absent when the application starts, so that ReportExisted turns true only
  // once this run has written it.
  fs::remove(Term.Watched);
  TShellTestApp app(Term);
  std::string windowTop;
  app.Script({[&] { app.Key(kbEnter); },
              [&] { app.Key(kbF9); },
              [&] {
                EXPECT_TRUE(Shows(Term, "Create Report"));
                app.Key(kbEnter);
              },
              [&] {
                EXPECT_EQ(FrontWindowTitle(), "REPORT.TXT");
                // Starts at column 1 of row 2, just inside the window's frame, so the expected
                // text holds report lines only.
                windowTop = ScreenRegion(Term, 1, 2, 20, 8);
              }});
  EXPECT_EQ(windowTop, R"(
V O R N A   v1.0a   
                    
GRAPH REPORT        
============        
                    
Undirected.         
Number of nodes: 0  
Number of edges: 0  
)");
  const std::string report = ReadWholeFile(Dir.File("REPORT.TXT"));
  // 19 is the 17 characters of the title line plus CR and LF, so the line ending is checked too.
  EXPECT_EQ(report.substr(0, 19), "V O R N A   v1.0a\r\n");
  // The busy line stood in a frame of its own before the report was written.
  bool busyBeforeWrite = false;
  // Both conditions must hold for one and the same frame. A busy line first presented after the
  // write would leave the flag false.
  for (size_t i = 0; i < Term.StatusLines.size(); ++i)
    busyBeforeWrite |= Term.StatusLines[i] == " Please wait..." && !Term.ReportExisted[i];
  EXPECT_TRUE(busyBeforeWrite);
  EXPECT_EQ(Term.StatusLines.back().substr(0, 9), " F1 Help ") << "the usual line afterwards";
}

TEST_F(ReportCommand, ReportGoesBesideTheGraphFileAndKeepsTheResults) {
  fs::create_directory(Dir.Path() / "graphs");
  fs::copy_file(ExamplePath("weighted.grf"), Dir.Path() / "graphs" / "NET.GRF");
  TShellTestApp app(Term, {"graphs/NET.GRF"});
  app.Script({[&] { app.Key(kbEnter); }, [&] { app.Key(kbF9); }, [&] { app.Key(kbEnter); },
              [&] { EXPECT_EQ(FrontWindowTitle(), "graphs/NET.TXT"); }});
  // The report takes the graph's name with the extension changed: graphs/NET.GRF gives
  // graphs/NET.TXT, and the window title above keeps the path relative as it was given.
  EXPECT_TRUE(fs::exists(Dir.Path() / "graphs" / "NET.TXT"));
  EXPECT_FALSE(fs::exists(Dir.File("REPORT.TXT")));
  EXPECT_EQ(app.Graph->EdgeCount, 11) << "the results stay in the graph";
  EXPECT_NE(app.Graph->SpanningTree, nullptr);
  // Storing analysis results in the graph does not count as an edit of it.
  EXPECT_FALSE(app.Modified);
}

TEST_F(ReportCommand, SecondRunShowsTheChoicesOfTheFirst) {
  TShellTestApp app(Term);
  std::string secondDialog;
  app.Script({[&] { app.Key(kbEnter); },
              [&] { app.Key(kbF9); },
              [&] {
                // All these keys are queued in one step and read in order, since the next step
                // waits until no input is left. The dialog opens with the focus on Node weights,
                // so Space clears that box.
                app.Key(kbSpace);    // Node weights off
                app.Key(kbTab);  // to the analyses
                app.Key(kbTab);  // to the language
                app.Key(kbDown);  // Hungarian
                app.Key(kbEnter);
              },
              [&] { app.Key(kbF9); },
              [&] {
                // Taken before Enter closes the dialog, so it shows the choices as the second run
                // offers them.
                secondDialog = Term.Text();
                app.Key(kbEnter);
              }});
  EXPECT_NE(secondDialog.find("[ ] Node weights"), std::string::npos);
  EXPECT_NE(secondDialog.find("[X] Edge weights"), std::string::npos);
  EXPECT_NE(secondDialog.find("(•) Hungarian"), std::string::npos);
  EXPECT_NE(secondDialog.find("( ) English"), std::string::npos);
  EXPECT_EQ(app.ReportOptions.InputData, InputEdgeWeights | InputAdjacency);
  EXPECT_EQ(app.ReportOptions.Analyses, AnalysisAll);
  // The language is the zero-based position of the radio button: English is 0, Hungarian 1.
  EXPECT_EQ(app.ReportOptions.Language, 1);
  // The literal is split after \x8F because a hex escape takes in every hex digit that follows,
  // and the F of "FR" is one.
  EXPECT_NE(ReadWholeFile(Dir.File("REPORT.TXT")).find("JELENT\x90S GR\x8F" "FR\xA2L"),
            std::string::npos)
      << "the report is in Hungarian";
}

TEST_F(ReportCommand, CancelInTheDialogChangesNothing) {
  fs::copy_file(ExamplePath("weighted.grf"), Dir.File("net.grf"));
  TShellTestApp app(Term, {"net.grf"});
  app.Script({[&] { app.Key(kbEnter); },
              [&] { app.Key(kbF9); },
              [&] {
                // Clears Node weights in the dialog only; after Esc the options must still equal
                // InputAll.
                app.Key(kbSpace);
                app.Key(kbEsc);
              },
              [&] { EXPECT_EQ(TextWindows(), 0); }});
  EXPECT_FALSE(fs::exists(Dir.File("net.txt")));
  EXPECT_EQ(app.ReportOptions.InputData, InputAll);
  // A graph that was never analysed has an EdgeCount of -1, which tells it from an analysed graph
  // without edges, where it is 0.
  EXPECT_EQ(app.Graph->EdgeCount, -1) << "no analysis ran";
}

TEST_F(ReportCommand, CancelAfterAnEarlierRunKeepsItsChoicesResultsAndReport) {
  TShellTestApp app(Term);
  std::string firstReport;
  app.Script({[&] { app.Key(kbEnter); },
              [&] { app.Key(kbF9); },
              [&] { app.Key(kbEnter); },
              [&] {
                firstReport = ReadWholeFile(Dir.File("REPORT.TXT"));
                // A marker in place of the report: if the cancelled run wrote anything, "kept"
                // would be gone.
                WriteWholeFile(Dir.File("REPORT.TXT"), "kept");
                app.Key(kbF9);
              },
              [&] {
                app.Key(kbSpace);
                app.Key(kbEsc);
              },
              [&] { EXPECT_EQ(TextWindows(), 1); }});
  EXPECT_FALSE(firstReport.empty());
  EXPECT_EQ(ReadWholeFile(Dir.File("REPORT.TXT")), "kept");
  EXPECT_EQ(app.ReportOptions.InputData, InputAll);
  EXPECT_EQ(app.Graph->EdgeCount, 0) << "the first run's results stay";
}

// Changing the extension of net.txt to that of a report gives net.txt again, so writing the report
// would destroy the graph. The command must refuse with the write error instead.
TEST_F(ReportCommand, GraphFileNamedLikeItsReportIsNotOverwritten) {
  fs::copy_file(ExamplePath("weighted.grf"), Dir.File("net.txt"));
  const std::string graphBytes = ReadWholeFile(Dir.File("net.txt"));
  TShellTestApp app(Term, {"net.txt"});
  EXPECT_TRUE(ReportSaysWriteError(app));
  EXPECT_EQ(ReadWholeFile(Dir.File("net.txt")), graphBytes) << "the graph file is kept";
  EXPECT_EQ(app.Graph->EdgeCount, 11) << "the analyses ran all the same";
}

TEST_F(ReportCommand, ReportThatCannotBeWrittenSaysSoAndOpensNoWindow) {
  TSmallDisk disk("size=1m");
  if (!disk.Mounted) GTEST_SKIP() << "a read-only mount needs root";
  // The graph has to be copied before the mount turns read-only, as nothing can be written there
  // afterwards.
  fs::copy_file(ExamplePath("weighted.grf"), disk.Dir.File("net.grf"));
  ASSERT_TRUE(disk.MakeReadOnly());
  TShellTestApp app(Term, {disk.Dir.File("net.grf")});
  EXPECT_TRUE(ReportSaysWriteError(app));
  EXPECT_FALSE(fs::exists(disk.Dir.File("net.txt")));
  EXPECT_EQ(app.Graph->EdgeCount, 11) << "the results stay after a failed write";
  // The usual status line must return after a failed write too, not leave the busy text standing.
  EXPECT_EQ(Term.StatusLines.back().substr(0, 9), " F1 Help ");
}
