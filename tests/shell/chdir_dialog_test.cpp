// File, Change dir: the stored change-directory dialog on a real directory
// tree. The tree goes from the root to the current directory and lists its
// subdirectories; Chdir by keys or mouse shows a subdirectory's tree, Revert
// the current one again; OK makes the named directory current, Cancel
// leaves it; a directory that cannot be read shows no subdirectories.
#include <unistd.h>

#include <filesystem>
#include <ostream>

#include "shell_test_app.h"
#include "test_support/files.h"
#include "tv/dir_list_box.h"

namespace fs = std::filesystem;

namespace {

// The dialog, 48 by 18, centred on the 80 by 25 screen's desktop.
constexpr int DialogX = 16, DialogY = 3, DialogWidth = 48, DialogHeight = 18;
// The tree's first row and the buttons' text, on the screen.
constexpr int TreeX = DialogX + 4, TreeY = DialogY + 6;
constexpr int ButtonX = DialogX + 38;
constexpr int OkRow = DialogY + 6, ChdirRow = DialogY + 9, RevertRow = DialogY + 12;
constexpr int FileMenuX = 3;

// Puts the process back in the directory it was in, whatever the test did.
class TKeepCurrentDirectory {
public:
  TKeepCurrentDirectory() : Saved(fs::current_path()) {}
  ~TKeepCurrentDirectory() { fs::current_path(Saved); }

private:
  fs::path Saved;
};

// A temporary tree, the process's current directory while the test runs:
//   My Projects/ (with inner/), alpha/, a name longer than the tree is wide,
//   a plain file; and, for the tests that want it, an unreadable locked/.
class ChDirCommand : public ::testing::Test {
protected:
  void SetUp() override {
    fs::create_directories(Tree.Path() / "My Projects" / "inner");
    fs::create_directory(Tree.Path() / "alpha");
    fs::create_directory(Tree.Path() / LongName);
    WriteWholeFile(Tree.Path() / "notes.txt", "not a directory\n");
    fs::current_path(Tree.Path());
  }
  std::function<void()> CloseAbout() {
    return [this] { App.Key(kbEnter); };
  }
  std::function<void()> OpenChDirDialog() {
    return [this] {
      App.Key(kbAltF);
      App.Key('c');
    };
  }
  // The dialog as shown, with the temporary directory's random letters
  // masked so that the picture is the same on every run.
  std::string DialogText() const {
    std::string text = ScreenRegion(Term, DialogX, DialogY, DialogWidth, DialogHeight);
    const std::string leaf = Tree.Path().filename().string();
    for (size_t at = text.find(leaf); at != std::string::npos; at = text.find(leaf, at))
      text.replace(at, leaf.size(), "vorna-test-XXXXXX");
    return text;
  }
  // The tree's rows as shown, without the blanks after them.
  std::vector<std::string> TreeRows() const {
    std::vector<std::string> rows;
    for (int row = TreeY; row < TreeY + 10; ++row) {
      std::string line = TrimRight(LineSlice(Term.Line(row), TreeX, 28));
      if (!line.empty()) rows.push_back(line);
    }
    return rows;
  }

  static constexpr const char* LongName = "a directory name far longer than the tree is wide";
  TKeepCurrentDirectory KeepDirectory;
  TTempDir Tree;
  TMemoryTerminal Term;
  TShellTestApp App{Term};
};

}  // namespace

TEST_F(ChDirCommand, OpensCentredOnTheCurrentDirectoryWithTheNameLineFocused) {
  if (fs::temp_directory_path() != "/tmp") GTEST_SKIP() << "the picture shows /tmp";
  std::string dialog, typed;
  App.Script({CloseAbout(), OpenChDirDialog(),
              [&] {
                dialog = DialogText();
                // The focused name line has its text selected: a key replaces it.
                App.Key('x');
              },
              [&] {
                typed = TrimRight(LineSlice(Term.Line(DialogY + 3), DialogX + 4, 26));
                App.Key(kbEsc);
              }});
  EXPECT_EQ(dialog, R"(
╔═[■]══════════ Change Directory ══════════════╗
║                                              ║
║  Directory name                              ║
║   /tmp/vorna-test-XXXXXX    ▐↓▌              ║
║                                              ║
║  Directory tree                              ║
║   └─┬/                        ▲     OK    ▄  ║
║     └─┬tmp                    ▒   ▀▀▀▀▀▀▀▀▀  ║
║       └─┬vorna-test-XXXXXX    ▒              ║
║         ├──My Projects        ▒    Chdir  ▄  ║
║         ├──a directory name fa■   ▀▀▀▀▀▀▀▀▀  ║
║         └──alpha              ▒              ║
║                               ▒   Revert  ▄  ║
║                               ▒   ▀▀▀▀▀▀▀▀▀  ║
║                               ▒              ║
║                               ▼    Help   ▄  ║
║                                   ▀▀▀▀▀▀▀▀▀  ║
╚══════════════════════════════════════════════╝
)");
  EXPECT_EQ(typed, "x");
}

namespace {

// One way of going into "My Projects", the fourth entry of the tree.
struct TChdirWay {
  const char* Name;
  void (*Go)(TShellTestApp& app);
};

void PrintTo(const TChdirWay& way, std::ostream* out) { *out << way.Name; }

constexpr int MyProjectsRow = TreeY + 3;

const TChdirWay ChdirWays[] = {
    {"Tab to the tree, Down, Alt+C",
     [](TShellTestApp& app) {
       app.Key(kbTab);
       app.Key(kbDown);
       app.Key(kbAltC);
     }},
    {"Tab to the tree, Down, Space",
     [](TShellTestApp& app) {
       app.Key(kbTab);
       app.Key(kbDown);
       app.Key(' ');
     }},
    {"the name typed, Alt+C",
     [](TShellTestApp& app) {
       app.Type("My Projects");
       app.Key(kbAltC);
     }},
    {"a double click on the entry",
     [](TShellTestApp& app) {
       app.Click(TreeX + 8, MyProjectsRow);
       app.Click(TreeX + 8, MyProjectsRow);
     }},
    {"a click on the entry, a click on Chdir",
     [](TShellTestApp& app) {
       app.Click(TreeX + 8, MyProjectsRow);
       app.Click(ButtonX, ChdirRow);
     }},
};

class ChdirWay : public ChDirCommand, public ::testing::WithParamInterface<TChdirWay> {};

}  // namespace

TEST_P(ChdirWay, ShowsTheSubdirectoryTreeAndNamesIt) {
  std::vector<std::string> rows;
  std::string named;
  App.Script({CloseAbout(), OpenChDirDialog(), [&] { GetParam().Go(App); },
              [&] {
                rows = TreeRows();
                named = TrimRight(LineSlice(Term.Line(DialogY + 3), DialogX + 4, 26));
                App.Key(kbEsc);
              }});
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[3], "      └─┬My Projects");
  EXPECT_EQ(rows[4], "        └──inner");
  // The name line shows the end of the long path, where the cursor is.
  EXPECT_NE(named.find("My Projects"), std::string::npos) << named;
  EXPECT_EQ(fs::current_path(), Tree.Path()) << "changed before OK";
}

INSTANTIATE_TEST_SUITE_P(Ways, ChdirWay, ::testing::ValuesIn(ChdirWays));

namespace {

// One way of ending the dialog after going into "alpha", the last entry,
// and the directory the process is in afterwards.
struct TEnding {
  const char* Name;
  bool Changes;
  void (*End)(TShellTestApp& app);
};

void PrintTo(const TEnding& ending, std::ostream* out) { *out << ending.Name; }

constexpr int CloseIconX = DialogX + 3;

const TEnding Endings[] = {
    {"Enter in the tree", true, [](TShellTestApp& app) { app.Key(kbEnter); }},
    {"OK clicked", true, [](TShellTestApp& app) { app.Click(ButtonX, OkRow); }},
    {"Esc", false, [](TShellTestApp& app) { app.Key(kbEsc); }},
    {"close icon clicked", false, [](TShellTestApp& app) { app.Click(CloseIconX, DialogY); }},
};

class ChDirEnding : public ChDirCommand, public ::testing::WithParamInterface<TEnding> {};

}  // namespace

TEST_P(ChDirEnding, OnlyOkMakesTheChosenDirectoryCurrent) {
  App.Script({CloseAbout(), OpenChDirDialog(),
              [&] {
                App.Key(kbTab);
                App.Key(kbEnd);
                App.Key(' ');
              },
              [&] { GetParam().End(App); },
              [&] { EXPECT_FALSE(Shows(Term, "Change Directory")); }});
  EXPECT_EQ(fs::current_path(), GetParam().Changes ? Tree.Path() / "alpha" : Tree.Path());
}

INSTANTIATE_TEST_SUITE_P(Endings, ChDirEnding, ::testing::ValuesIn(Endings));

namespace {

struct TRevertWay {
  const char* Name;
  void (*Revert)(TShellTestApp& app);
};

void PrintTo(const TRevertWay& way, std::ostream* out) { *out << way.Name; }

const TRevertWay RevertWays[] = {
    {"Alt+R", [](TShellTestApp& app) { app.Key(kbAltR); }},
    {"Revert clicked", [](TShellTestApp& app) { app.Click(ButtonX, RevertRow); }},
};

class ChDirRevert : public ChDirCommand, public ::testing::WithParamInterface<TRevertWay> {};

}  // namespace

TEST_P(ChDirRevert, ShowsTheCurrentDirectoryAgain) {
  std::vector<std::string> opened, inside, reverted;
  App.Script({CloseAbout(), OpenChDirDialog(),
              [&] {
                opened = TreeRows();
                App.Type("My Projects/inner");
                App.Key(kbAltC);
              },
              [&] {
                inside = TreeRows();
                GetParam().Revert(App);
              },
              [&] {
                reverted = TreeRows();
                App.Click(ButtonX, OkRow);
              }});
  ASSERT_EQ(inside.size(), 5u);
  EXPECT_EQ(inside.back(), "        └─┬inner");
  EXPECT_EQ(reverted, opened);
  EXPECT_EQ(opened.size(), 6u);
  // OK after Revert stays where the process was.
  EXPECT_EQ(fs::current_path(), Tree.Path());
}

INSTANTIATE_TEST_SUITE_P(Ways, ChDirRevert, ::testing::ValuesIn(RevertWays));

namespace {

// Takes away root's right to read any directory, for as long as it lives,
// by acting as the unprivileged user; an ordinary user needs nothing.
class TWithoutRootRights {
public:
  TWithoutRootRights() { Dropped = geteuid() != 0 || seteuid(NobodyId) == 0; }
  ~TWithoutRootRights() {
    if (geteuid() == NobodyId) (void)!seteuid(0);
  }
  bool Dropped = false;

private:
  static constexpr uid_t NobodyId = 65534;
};

}  // namespace

TEST_F(ChDirCommand, AnUnreadableDirectoryShowsNoSubdirectoriesAndCannotBeEntered) {
  fs::create_directories(Tree.Path() / "locked" / "hidden inside");
  // The unprivileged user keeps root's group, so the group may search too.
  fs::permissions(Tree.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(Tree.Path() / "locked", fs::perms::none);
  std::vector<std::string> rows;
  bool refused = false;
  {
    TWithoutRootRights unprivileged;
    if (!unprivileged.Dropped) GTEST_SKIP() << "cannot act as an unprivileged user";
    App.Script({CloseAbout(), OpenChDirDialog(),
                [&] {
                  App.Type("locked");
                  App.Key(kbAltC);
                },
                [&] {
                  rows = TreeRows();
                  App.Key(kbEnter);
                },
                [&] {
                  refused = Shows(Term, "Invalid directory.");
                  App.Key(kbEnter);
                },
                [&] { App.Key(kbEsc); }});
  }
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows.back(), "      └─┬locked");
  EXPECT_TRUE(refused);
  EXPECT_EQ(fs::current_path(), Tree.Path());
}

namespace {

// Names are UTF-8 on disk and code page 437 on the screen: an accented
// directory shows its letters, and the path kept for Chdir stays the disk's.
TEST(DirectoryTree, AccentedNamesShowTheirLettersAndKeepTheirPath) {
  TTempDir dir;
  fs::create_directory(dir.Path() / "\xC3\xA1rv\xC3\xADz");  // "árvíz"
  TDirListBox tree(TRect(0, 0, 40, 10), nullptr);
  tree.NewDirectory(dir.Path().string());
  const std::string last = tree.GetText(tree.Range - 1, 255);
  EXPECT_NE(last.find("\xA0rv\xA1z"), std::string::npos) << last;  // code page 437
  EXPECT_EQ(last.find("\xC3"), std::string::npos) << "no UTF-8 bytes shown";
}

}  // namespace
