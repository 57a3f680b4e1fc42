// Graphs kept when the program ends unasked: where and under which name
// they are written, that nothing is ever written over, which the next start
// lists and offers, and how long they stay.
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>

#include "graph/graph_file.h"
#include "graph/graph_input.h"
#include "shell/graph_recovery.h"
#include "shell_test_app.h"
#include "test_files.h"
#include "tv/globals.h"

namespace {

namespace fs = std::filesystem;

// 2026-11-01 14:30:05 in the local time zone.
std::time_t TestTime() {
  std::tm local{};
  local.tm_year = 2026 - 1900;
  local.tm_mon = 10;
  local.tm_mday = 1;
  local.tm_hour = 14;
  local.tm_min = 30;
  local.tm_sec = 5;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

std::unique_ptr<TGraph> Example(const std::string& name) {
  std::unique_ptr<TGraph> graph;
  EXPECT_TRUE(ReadGraphFile(graph, ExamplePath(name).string()));
  return graph;
}

bool SameGraphAs(const std::string& path, const TGraph& graph) {
  std::unique_ptr<TGraph> read;
  return ReadGraphFile(read, path) && read && SameInput(*read, graph);
}

int ModeOf(const fs::path& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
}

void SetAge(const std::string& path, std::time_t now, int days) {
  const std::time_t when = now - static_cast<std::time_t>(days) * 24 * 60 * 60;
  const timespec times[2] = {{when, 0}, {when, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST(KeptGraph, IsNamedAfterTheDocumentAndTheTimeInDirectoriesMadePrivate) {
  TTempDir dir;
  const fs::path state = dir.Path() / "state" / "vorna";
  const std::unique_ptr<TGraph> graph = Example("weighted.grf");
  const std::string document = "/home/ann/nets/net.grf";
  const std::string kept = KeepRecoveryGraph(*graph, &document, state.string(), TestTime());
  EXPECT_EQ(kept, (state / "net-20261101-143005.GRF").string());
  EXPECT_TRUE(SameGraphAs(kept, *graph));
  EXPECT_EQ(ModeOf(state), 0700);
  EXPECT_EQ(ModeOf(state.parent_path()), 0700);
  EXPECT_EQ(KeepRecoveryGraph(*graph, nullptr, state.string(), TestTime()),
            (state / "untitled-20261101-143005.GRF").string());
}

// A name already there, the user's own file among them, is never written
// over: the next free number goes before the extension.
TEST(KeptGraph, NeverReplacesAFileThatIsThere) {
  TTempDir dir;
  const std::string own = dir.File("net-20261101-143005.GRF");
  WriteWholeFile(own, "the user's own");
  const std::unique_ptr<TGraph> graph = Example("tree.grf");
  const std::string document = "net.grf";
  const std::string first = KeepRecoveryGraph(*graph, &document, dir.Path().string(), TestTime());
  const std::string again = KeepRecoveryGraph(*graph, &document, dir.Path().string(), TestTime());
  EXPECT_EQ(first, dir.File("net-20261101-143005-2.GRF"));
  EXPECT_EQ(again, dir.File("net-20261101-143005-3.GRF"));
  EXPECT_EQ(ReadWholeFile(own), "the user's own");
  EXPECT_TRUE(SameGraphAs(first, *graph));
  EXPECT_TRUE(SameGraphAs(again, *graph));
}

TEST(KeptGraph, IsNotWrittenWhereNoDirectoryCanBeMade) {
  TTempDir dir;
  WriteWholeFile(dir.Path() / "file", "");
  const std::unique_ptr<TGraph> graph = Example("tree.grf");
  EXPECT_EQ(KeepRecoveryGraph(*graph, nullptr, dir.File("file/vorna"), TestTime()), "");
  EXPECT_EQ(KeepRecoveryGraph(*graph, nullptr, "", TestTime()), "");
}

TEST(KeptGraphs, AreListedNewestFirstAndGoneAfterThirtyDays) {
  TTempDir dir;
  const std::time_t now = TestTime();
  const std::unique_ptr<TGraph> graph = Example("tree.grf");
  const struct {
    const char* Name;
    int Days;
  } files[] = {{"a.GRF", 3}, {"b.GRF", 1}, {"c.GRF", RecoveryKeepDays + 1}, {"d.GRF", 29}};
  for (const auto& file : files) {
    ASSERT_TRUE(WriteGraphFile(*graph, dir.File(file.Name)));
    SetAge(dir.File(file.Name), now, file.Days);
  }
  WriteWholeFile(dir.Path() / "notes.txt", "not a graph of ours");
  SetAge(dir.File("notes.txt"), now, 100);
  EXPECT_EQ(RecoveredGraphs(dir.Path().string(), now),
            (std::vector<std::string>{dir.File("b.GRF"), dir.File("a.GRF"), dir.File("d.GRF")}));
  EXPECT_FALSE(fs::exists(dir.File("c.GRF")));
  EXPECT_TRUE(fs::exists(dir.File("notes.txt")));
  EXPECT_TRUE(RecoveredGraphs(dir.File("missing"), now).empty());
}

// The environment as a test sets it, put back afterwards.
class TEnvironment {
 public:
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    Saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~TEnvironment() {
    for (auto it = Saved.rbegin(); it != Saved.rend(); ++it) {
      if (it->second) setenv(it->first.c_str(), it->second->c_str(), 1);
      else unsetenv(it->first.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> Saved;
};

TEST(RecoveryDirectory, IsTheStateHomesOrTheHomesLocalState) {
  TEnvironment environment;
  environment.Set("HOME", "/home/ann");
  environment.Set("XDG_STATE_HOME", "/var/state/ann");
  EXPECT_EQ(RecoveryDirectory(), "/var/state/ann/vorna");
  environment.Set("XDG_STATE_HOME", "relative/state");  // not an absolute path: not used
  EXPECT_EQ(RecoveryDirectory(), "/home/ann/.local/state/vorna");
  environment.Set("XDG_STATE_HOME", nullptr);
  EXPECT_EQ(RecoveryDirectory(), "/home/ann/.local/state/vorna");
  EXPECT_EQ(PathForUser("/home/ann/.local/state/vorna/net.GRF"), "~/.local/state/vorna/net.GRF");
  EXPECT_EQ(PathForUser("/home/anne/net.GRF"), "/home/anne/net.GRF");
}

// The document ends unasked: kept when changed, as the editor left it;
// nothing kept for a clean one.
TEST(KeepForRecovery, KeepsAChangedDocumentAsTheEditorLeftItAndNothingElse) {
  for (const bool edit : {true, false}) {
    SCOPED_TRACE(edit ? "changed in the editor" : "clean");
    TTempDir dir;
    const std::string own = dir.File("net.grf");
    fs::copy_file(ExamplePath("weighted.grf"), own);
    const std::string ownBytes = ReadWholeFile(own);
    TMemoryTerminal term;
    TShellTestApp app(term, {own});
    app.RecoveryDir = dir.File("state");
    const std::optional<TInputEnded> end = app.ScriptUntilInputEnds(
        {[&] { app.Key(kbEnter); },
         [&] {
           app.Key(kbF4);
           if (edit) app.Key(kbIns);
           term.EndInput(TInputEnd::HangUp);
         }});
    ASSERT_TRUE(end);
    const std::string kept = app.KeepForRecovery();
    EXPECT_EQ(ReadWholeFile(own), ownBytes) << "the user's file as it was";
    if (!edit) {
      EXPECT_EQ(kept, "");
      EXPECT_FALSE(fs::exists(app.RecoveryDir));
      continue;
    }
    EXPECT_EQ(fs::path(kept).parent_path(), fs::path(app.RecoveryDir));
    EXPECT_EQ(fs::path(kept).filename().string().rfind("net-", 0), 0u) << kept;
    ASSERT_EQ(app.Graph->NodeCount, 8);
    EXPECT_TRUE(SameGraphAs(kept, *app.Graph));
  }
}

// The next start names the kept graph and offers it.
class RecoveredAtStart : public testing::Test {
 protected:
  void SetUp() override {
    Kept = Dir.File("state/net-20261101-143005.GRF");
    fs::create_directories(Dir.File("state"));
    fs::copy_file(ExamplePath("dag.grf"), Kept);
    App.RecoveryDir = Dir.File("state");
  }

  // Runs the start; `answers` close the questions, and what each question
  // said is kept.
  void Start(std::vector<std::function<void()>> answers) {
    std::vector<std::function<void()>> steps = {[&] { App.Key(kbEnter); }};
    for (auto& answer : answers)
      steps.push_back([this, answer] {
        Asked.push_back(Screen(Term));
        answer();
      });
    steps.push_back([this] { Asked.push_back(Screen(Term)); });
    App.Script(steps);
  }

  TTempDir Dir;
  std::string Kept;
  TMemoryTerminal Term;
  TShellTestApp App{Term};
  std::vector<std::string> Asked;
};

bool Says(const std::string& screen, const std::string& text) {
  return screen.find(text) != std::string::npos;
}

// The kept file's directory and name, each on a line of its own.
bool Names(const std::string& screen, const std::string& path) {
  const fs::path kept(path);
  std::string directory = kept.parent_path().string();
  directory.append("/ ");
  std::string name(1, ' ');
  name.append(kept.filename().string()).push_back(' ');
  return Says(screen, directory) && Says(screen, name);
}

TEST_F(RecoveredAtStart, YesOpensItAsAChangedUntitledGraphAndSavingItRemovesIt) {
  const std::string saved = Dir.File("back.grf");
  Start({[&] { App.Key('y'); },
         [&] {
           App.Key(kbF2);  // Save asks for a name
         },
         [&] {
           App.Paste(saved);
           App.Key(kbEnter);
         }});
  ASSERT_GE(Asked.size(), 2u);
  EXPECT_TRUE(Says(Asked[0], "A changed graph was recovered when VORNA last ended:"));
  EXPECT_TRUE(Names(Asked[0], Kept)) << Asked[0];
  EXPECT_TRUE(Says(Asked[0], "Open it?"));
  EXPECT_TRUE(Says(Asked[1], "<untitled>")) << Asked[1];
  const std::unique_ptr<TGraph> dag = Example("dag.grf");
  EXPECT_TRUE(SameGraphAs(saved, *dag));
  EXPECT_FALSE(fs::exists(Kept)) << "saved elsewhere, the kept file went";
  EXPECT_FALSE(App.Modified);
}

TEST_F(RecoveredAtStart, NoAsksWhetherToDeleteIt) {
  for (const bool remove : {true, false}) {
    SCOPED_TRACE(remove ? "deleted" : "kept");
    if (!fs::exists(Kept)) fs::copy_file(ExamplePath("dag.grf"), Kept);
    TMemoryTerminal term;
    TShellTestApp app(term);
    app.RecoveryDir = Dir.File("state");
    std::string question;
    app.Script({[&] { app.Key(kbEnter); },
                [&] { app.Key('n'); },
                [&] {
                  question = Screen(term);
                  app.Key(remove ? 'y' : 'n');
                }});
    EXPECT_TRUE(Says(question, "Delete the recovered graph?")) << question;
    EXPECT_TRUE(Names(question, Kept)) << question;
    EXPECT_EQ(fs::exists(Kept), !remove);
    EXPECT_EQ(app.Graph->NodeCount, 0) << "nothing opened";
  }
}

TEST_F(RecoveredAtStart, EscKeepsItForTheNextStart) {
  Start({[&] { App.Key(kbEsc); }});
  EXPECT_TRUE(Names(Asked[0], Kept));
  EXPECT_FALSE(Says(Asked[1], "Delete the recovered graph?"));
  EXPECT_TRUE(fs::exists(Kept));
  EXPECT_FALSE(App.Modified);
}

}  // namespace
