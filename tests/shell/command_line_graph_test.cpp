// The graph file named on the command line: opened after the About box and
// shown in the name indicator exactly as typed, or reported as unreadable.
#include <filesystem>

#include "shell_test_app.h"
#include "test_files.h"
#include "tv/globals.h"

namespace fs = std::filesystem;

namespace {

// The indicator's 42 columns at the right of the top row.
std::string Indicator(const TMemoryTerminal& term) { return TrimRight(LineSlice(term.Line(0), 38, 42)); }

// The fixture builds the terminal and the scratch directory before each test body and drops them
// after it. The application is a local of the body, so it is gone before the terminal it draws on.
class CommandLineGraph : public ::testing::Test {
protected:
  TMemoryTerminal Term;
  TTempDir Dir;
};

}  // namespace

TEST_F(CommandLineGraph, MissingFileIsReportedAfterTheAboutBoxAndLeavesTheGraphUntitled) {
  TShellTestApp app(Term, {(Dir.Path() / "missing.grf").string()});
  // Each step's keys are handled before the next step looks at the screen, so the first two steps'
  // Enters close one box each: the About box, then the message.
  app.Script({[&] {
                EXPECT_TRUE(Shows(Term, "About Vorna"));
                EXPECT_FALSE(Shows(Term, "Error reading file."));
                app.Key(kbEnter);
              },
              [&] {
                EXPECT_TRUE(Shows(Term, "Error reading file."));
                EXPECT_FALSE(Shows(Term, "About Vorna"));
                EXPECT_EQ(Indicator(Term), "") << "the indicator comes after the message";
                app.Key(kbEnter);
              },
              [&] {
                EXPECT_FALSE(Shows(Term, "Error reading file."));
                EXPECT_EQ(Indicator(Term), "│ Graph: <untitled>");
              }});
  // The failed read leaves a fresh untitled document: no name, no change mark, and a graph that
  // exists but holds no nodes.
  EXPECT_EQ(app.FileName, nullptr);
  EXPECT_FALSE(app.Modified);
  ASSERT_NE(app.Graph, nullptr);
  EXPECT_EQ(app.Graph->NodeCount, 0);
}

TEST_F(CommandLineGraph, ReadableFileIsShownByItsNameAsTyped) {
  // A relative name, typed from a known directory so that it fits the indicator.
  fs::create_directories(Dir.Path() / "graphs");
  fs::copy_file(ExamplePath("weighted.grf"), Dir.Path() / "graphs" / "weighted.grf");
  // The working directory belongs to the whole process, so it is noted before the change and put
  // back at the end.
  const fs::path before = fs::current_path();
  fs::current_path(Dir.Path());
  const std::string typed = "graphs/weighted.grf";
  // A destructor restores the directory even when the ASSERT below leaves the test early. Inside
  // this struct, Dir hides the fixture's member of the same name.
  struct TBack {
    fs::path Dir;
    ~TBack() { fs::current_path(Dir); }
  } back{before};
  // The second name has no file behind it. With no message shown and the first name in the
  // indicator, it had no effect.
  TShellTestApp app(Term, {typed, "ignored.grf"});
  app.Script({[&] { app.Key(kbEnter); },
              [&] {
                EXPECT_EQ(TheTopView, nullptr) << "no message after the About box";
                EXPECT_EQ(Indicator(Term), "│ Graph: " + typed);
              }});
  ASSERT_NE(app.FileName, nullptr);
  EXPECT_EQ(*app.FileName, typed);
  EXPECT_FALSE(app.Modified);
  EXPECT_GT(app.Graph->NodeCount, 0);
}

TEST_F(CommandLineGraph, LongNameIsCutAtTheIndicatorsWidth) {
  fs::path directory = Dir.Path() / std::string(50, 'd');
  fs::create_directory(directory);
  fs::path graph = directory / "net.grf";
  fs::copy_file(ExamplePath("tree.grf"), graph);
  TShellTestApp app(Term, {graph.string()});
  // The indicator's 42 columns less the 9 of "│ Graph: " leave 33 for the name. The path's
  // beginning is kept and its end cut off.
  app.Script({[&] { app.Key(kbEnter); },
              [&] { EXPECT_EQ(Indicator(Term), "│ Graph: " + graph.string().substr(0, 33)); }});
}

TEST_F(CommandLineGraph, FileThatIsNoGraphGivesTheReadErrorAndAnEmptyGraph) {
  fs::path text = Dir.Path() / "notes.grf";
  // This file can be opened and read, so unlike the missing file above it fails on its contents,
  // yet ends in the same message and state.
  WriteWholeFile(text, "this is not a graph\r\n");
  TShellTestApp app(Term, {text.string()});
  app.Script({[&] { app.Key(kbEnter); },
              [&] {
                EXPECT_TRUE(Shows(Term, "Error reading file."));
                app.Key(kbEnter);
              },
              [&] { EXPECT_EQ(Indicator(Term), "│ Graph: <untitled>"); }});
  EXPECT_EQ(app.FileName, nullptr);
  EXPECT_EQ(app.Graph->NodeCount, 0);
}
