// The file dialogs as the program runs them: Open Textfile showing the
// current directory among "*.TXT", a real directory walked by typed names,
// wildcards and the list, the history of names across runs, Cancel, and
// the chosen text file opening in a window.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "resources/program_codes.h"
#include "shell/text_window.h"
#include "shell_test_app.h"
#include "test_support/files.h"
#include "tv/desktop.h"
#include "tv/file_dialog.h"
#include "tv/file_input_line.h"
#include "tv/file_list.h"
#include "tv/globals.h"
#include "tv/history.h"

namespace {

// 2026-01-02 03:04 UTC, the time every file of the directory is given.
constexpr std::time_t FileTime = 1767323040;
// The dialog, 49 by 19, centred on the desktop of the 80 x 25 screen.
constexpr int DialogX = 15, DialogY = 3;

void SetFileTime(const std::string& path) {
  // The pair holds access and modification time, each as seconds and nanoseconds. Both get the
  // same value, so the date in the information pane can be compared as fixed text.
  const struct timespec times[2] = {{FileTime, 0}, {FileTime, 0}};
  utimensat(AT_FDCWD, path.c_str(), times, 0);
}

class FileDialogTest : public ::testing::Test {
protected:
  void SetUp() override {
    // File times are shown as local time, so the zone is fixed to get 03:04 on any machine. tzset
    // makes the C library read the changed variable.
    setenv("TZ", "UTC", 1);
    tzset();
    // The history is kept outside the application object, so names typed in an earlier test of the
    // same process would otherwise show up here.
    ClearHistory();
    SavedDirectory = std::filesystem::current_path();
    std::filesystem::current_path(Dir.Path());
  }
  // TearDown runs before the members are destroyed, so the process has left the scratch directory
  // by the time Dir goes away.
  void TearDown() override { std::filesystem::current_path(SavedDirectory); }

  std::string Make(const std::string& name, const std::string& bytes = "text\n") {
    WriteWholeFile(Dir.File(name), bytes);
    // The time is set after the write, since writing would move it again. A directory in the name,
    // as in "sub/inner.grf", must already exist.
    SetFileTime(Dir.File(name));
    return Dir.File(name);
  }
  std::string MakeDirectory(const std::string& name) {
    std::filesystem::create_directory(Dir.File(name));
    // Making a file inside the directory later moves its time again, so a test that compares a
    // directory's time has to set it last.
    SetFileTime(Dir.File(name));
    return Dir.File(name);
  }
  // The 6 letters that make the scratch directory's name its own.
  std::string DirSuffix() const { return Dir.Path().string().substr(Dir.Path().string().size() - 6); }

  // The file dialog running, if it is the modal view.
  static TFileDialog* Running() { return dynamic_cast<TFileDialog*>(TheTopView); }
  // The names the running dialog lists, in its order.
  static std::vector<std::string> Listed() {
    std::vector<std::string> names;
    if (!Running()) return names;
    for (const TFileEntry& entry : Running()->FileList->Entries) names.push_back(DisplayName(entry));
    return names;
  }
  // A step that runs a stored file dialog with the data, noting the result.
  std::function<void()> Run(std::string_view key, std::string& data, uint16_t& result) {
    return [this, key, &data, &result] { result = ExecuteResourceDialog(key, &data); };
  }
  std::string DialogRows() const { return ScreenRegion(Term, DialogX, DialogY, 49, 19); }

  std::filesystem::path SavedDirectory;
  TTempDir Dir;
  TMemoryTerminal Term;
  TShellTestApp App{Term};
};

}  // namespace

TEST_F(FileDialogTest, OpenTextfileOpensTheOpenDialogOnTheCurrentDirectoryAmongTextFiles) {
  // These names fix three rules of the list: the wildcard ignores case, names sort without regard
  // to case, so alpha.txt precedes Beta.TXT, and directories are listed whatever the wildcard.
  Make("alpha.txt");
  Make("Beta.TXT", "0123456789");
  Make("graph.grf");
  MakeDirectory("notes dir");
  std::string shown, pane;
  App.Script({[&] { App.Key(kbEnter); },
              [&] {
                // The command is put in as an event, which keeps the test free of the menu's
                // layout.
                TEvent open = TEvent::Command(evCommand, cmOpenText);
                App.PutEvent(open);
              },
              [&] {
                shown = DialogRows();
                ASSERT_NE(Running(), nullptr);
                // The dialog opens with the name line focused, so a user can type at once.
                EXPECT_EQ(Running()->Current, Running()->FileName);
                // Alt+F moves to the list with "../" focused. Two Downs pass alpha.txt and stop on
                // Beta.TXT, whose ten bytes give the size 10 expected below.
                App.Key(kbAltF);
                App.Key(kbDown);
                App.Key(kbDown);
              },
              [&] {
                // The pane is the two rows above the bottom frame, taken without the side frames:
                // 47 of the dialog's 49 columns.
                pane = ScreenRegion(Term, DialogX + 1, DialogY + 16, 47, 2);
                App.Key(kbEsc);
              }});
  // The pane tells the focused file's name, size, date and time.
  EXPECT_EQ(pane, "\n /tmp/vorna-test-" + DirSuffix() +
                      "/*.TXT                  \n Beta.TXT                10  2026-01-02  03:04 \n");
  std::string expected = R"screen(
╔═[■]═════════════ Open a File ═════════════════╗
║                                               ║
║  Name                                         ║
║   *.TXT                      ▐↓▌    Open   ▄  ║
║                                   ▀▀▀▀▀▀▀▀▀▀  ║
║  Files                                        ║
║   ../           │                  Cancel  ▄  ║
║   alpha.txt     │                 ▀▀▀▀▀▀▀▀▀▀  ║
║   Beta.TXT      │                             ║
║   notes dir/    │                   Help   ▄  ║
║                 │                 ▀▀▀▀▀▀▀▀▀▀  ║
║                 │                             ║
║                 │                             ║
║                 │                             ║
║  ◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►              ║
║                                               ║
║ /tmp/vorna-test-XXXXXX/*.TXT                  ║
║ ../              Directory                    ║
╚═══════════════════════════════════════════════╝
)screen";
  const size_t at = expected.find("XXXXXX");
  // Six letters replace six, so the frame's columns stay aligned.
  if (at != std::string::npos) expected.replace(at, 6, DirSuffix());
  EXPECT_EQ(shown, expected);
}

TEST_F(FileDialogTest, SaveAsDialogOpensWithItsTitleAndOkButton) {
  Make("net.grf");
  // The data goes in as the wildcard the dialog starts with and, when a name is accepted, comes
  // back as the path.
  std::string data = "*.GRF", shown;
  uint16_t result = 0;
  App.Script({[&] { App.Key(kbEnter); }, Run(rkSaveAsDialog, data, result),
              [&] {
                shown = DialogRows();
                App.Key(kbEsc);
              }});
  std::string expected = R"screen(
╔═[■]════════════ Save File As ═════════════════╗
║                                               ║
║  Name                                         ║
║   *.GRF                      ▐↓▌     OK    ▄  ║
║                                   ▀▀▀▀▀▀▀▀▀▀  ║
║  Files                                        ║
║   ../           │                  Cancel  ▄  ║
║   net.grf       │                 ▀▀▀▀▀▀▀▀▀▀  ║
║                 │                             ║
║                 │                   Help   ▄  ║
║                 │                 ▀▀▀▀▀▀▀▀▀▀  ║
║                 │                             ║
║                 │                             ║
║                 │                             ║
║  ◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►              ║
║                                               ║
║ /tmp/vorna-test-XXXXXX/*.GRF                  ║
║ ../              Directory                    ║
╚═══════════════════════════════════════════════╝
)screen";
  expected.replace(expected.find("XXXXXX"), 6, DirSuffix());
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(result, cmCancel);
}

// A name typed into the line (code page 437 bytes, as the keys give them)
// and the path the dialog hands back, relative to the scratch directory.
struct TTypedName {
  // May hold the mark "{dir}" for the scratch directory, whose name is not known yet when the
  // parameters are built.
  std::string Typed;
  // Written in UTF-8 as the disk has it, while Typed uses code page bytes: "\xA0" is typed for
  // "á".
  std::string Result;
};

// GoogleTest finds this function through the type's namespace and uses it to name the parameter in
// failure messages.
void PrintTo(const TTypedName& name, std::ostream* out) { *out << '"' << name.Typed << '"'; }

class TypedNameTest : public FileDialogTest, public ::testing::WithParamInterface<TTypedName> {};

TEST_P(TypedNameTest, GivesTheAbsolutePathWithTheWildcardsExtensionWhenTheNameHasNone) {
  MakeDirectory("sub");
  std::string data = "*.GRF";
  uint16_t result = 0;
  std::string typed = GetParam().Typed;
  const size_t mark = typed.find("{dir}");
  if (mark != std::string::npos) typed.replace(mark, 5, Dir.Path().string());
  App.Script({[&] { App.Key(kbEnter); }, Run(rkOpenDialog, data, result),
              [&] {
                App.Type(typed);
                App.Key(kbEnter);
              }});
  EXPECT_EQ(result, cmFileOpen);
  EXPECT_EQ(data, Dir.File(GetParam().Result));
}

// The added extension follows the name's case: "net" gets ".grf", while "NET" and even "Net" get
// ".GRF". A name with an extension, like "net.old", is left alone, and "sub/../x" is reduced to
// "x.grf". In the typed bytes, a hex escape ends at the first character that is no hex digit, so a
// letter from a to f right after one would be swallowed into it.
INSTANTIATE_TEST_SUITE_P(
    Names, TypedNameTest,
    ::testing::Values(TTypedName{"net", "net.grf"}, TTypedName{"NET", "NET.GRF"},
                      TTypedName{"Net", "Net.GRF"}, TTypedName{"net.old", "net.old"},
                      TTypedName{"read me", "read me.grf"},
                      TTypedName{"\xA0rv\xA1z", "árvíz.grf"}, TTypedName{"\x90S", "ÉS.GRF"},
                      TTypedName{"sub/inner", "sub/inner.grf"}, TTypedName{"sub/../x", "x.grf"},
                      TTypedName{"{dir}/sub/Deep", "sub/Deep.GRF"}));

// At 94 characters the name is far wider than a list column and than the name line.
const std::string LongName = std::string(90, 'l') + ".grf";

// A directory made to try the list: names in mixed case, one too long for its column, one with
// letters code page 437 lacks, a file the wildcard leaves out, and two directories.
class DirectoryTest : public FileDialogTest {
protected:
  void SetUp() override {
    // The base step comes first: it enters the scratch directory and clears the history, which
    // these tests need as well.
    FileDialogTest::SetUp();
    for (const char* name : {"net.grf", "NET2.GRF", "Mixed.Grf", "notes.txt", "árvíztűrő.grf"}) Make(name);
    Make(LongName);
    // Must precede "sub/inner.grf", which is written into it.
    MakeDirectory("sub");
    Make("sub/inner.grf");
    MakeDirectory("locked");
  }
};

TEST_F(DirectoryTest, ListsDirectoriesAndTheFilesTheWildcardTakesInAnyCase) {
  std::string data = "*.GRF";
  uint16_t result = 0;
  std::vector<std::vector<std::string>> seen;
  std::string longShown;
  const auto note = [&] { seen.push_back(Listed()); };
  App.Script({[&] { App.Key(kbEnter); }, Run(rkOpenDialog, data, result),
              [&] {
                note();
                longShown = ScreenRegion(Term, DialogX + 4, DialogY + 7, 14, 1);
                App.Type("*.txt");
                App.Key(kbEnter);
              },
              [&] {
                note();
                App.Type("sub/*.GRF");
                App.Key(kbEnter);
              },
              [&] {
                note();
                App.Type("..");
                App.Key(kbEnter);
              },
              [&] {
                note();
                App.Type(Dir.Path().string() + "/sub");
                App.Key(kbEnter);
              },
              [&] {
                note();
                App.Key(kbEsc);
              }});
  const std::string& shortened = LongName;
  const std::vector<std::vector<std::string>> expected = {
      {"../", shortened, "locked/", "Mixed.Grf", "net.grf", "NET2.GRF", "sub/", "\xA0rv\xA1zt?r?.grf"},
      {"../", "locked/", "notes.txt", "sub/"},
      {"../", "inner.grf"},
      {"../", shortened, "locked/", "Mixed.Grf", "net.grf", "NET2.GRF", "sub/", "\xA0rv\xA1zt?r?.grf"},
      {"../", "inner.grf"},
  };
  EXPECT_EQ(seen, expected);
  // Too long for its column, the name is shown shortened in the middle.
  EXPECT_EQ(longShown, "\nlllllll~ll.grf\n");
  EXPECT_EQ(result, cmCancel);
  EXPECT_EQ(data, "*.GRF");
}

// The list is reached by its label's letter; Down then Enter opens the
// focused entry, whose name is taken whole however long and whatever its
// letters.
TEST_F(DirectoryTest, AnEntryChosenInTheListGivesItsWholeName) {
  std::string first = "*.GRF", last = "*.GRF";
  uint16_t result = 0;
  App.Script({[&] { App.Key(kbEnter); }, Run(rkOpenDialog, first, result),
              [&] {
                App.Key(kbAltF);
                // "../" is focused on arrival, so one Down reaches the long name.
                App.Key(kbDown);
                App.Key(kbEnter);
              },
              Run(rkOpenDialog, last, result),
              [&] {
                App.Key(kbAltF);
                // End goes to the last entry, the accented name.
                App.Key(kbEnd);
                App.Key(kbEnter);
              }});
  EXPECT_EQ(first, Dir.File(LongName));
  // The list shows this name with "?" for two letters, so the path cannot be rebuilt from the
  // shown text; it has to come from the entry itself.
  EXPECT_EQ(last, Dir.File("árvíztűrő.grf"));
}

TEST_F(DirectoryTest, ADoubleClickEntersADirectoryAndOpensAFile) {
  std::string data = "*.GRF";
  uint16_t result = 0;
  std::vector<std::string> inSub;
  App.Script({[&] { App.Key(kbEnter); }, Run(rkOpenDialog, data, result),
              [&] {
                // "sub/" is the seventh entry, on the first column's seventh row.
                for (int i = 0; i < 2; ++i) App.Click(DialogX + 5, DialogY + 12);
              },
              [&] {
                inSub = Listed();
                // Row 7 is the second entry, now inner.grf under "../". The first double click
                // changed the directory and left the dialog open, the second closes it.
                for (int i = 0; i < 2; ++i) App.Click(DialogX + 5, DialogY + 7);
              }});
  EXPECT_EQ(inSub, (std::vector<std::string>{"../", "inner.grf"}));
  EXPECT_EQ(result, cmFileOpen);
  EXPECT_EQ(data, Dir.File("sub/inner.grf"));
}

TEST_F(FileDialogTest, CancelLeavesTheDataAsItWas) {
  Make("net.grf");
  std::vector<std::string> after;
  std::string byEsc = "*.GRF", byButton = "*.GRF";
  uint16_t result = 0;
  std::vector<uint16_t> results;
  App.Script({[&] { App.Key(kbEnter); }, Run(rkOpenDialog, byEsc, result),
              [&] {
                App.Type("changed");
                App.Key(kbEsc);
              },
              [&] { results.push_back(result); }, Run(rkSaveAsDialog, byButton, result),
              [&] {
                App.Key(kbAltF);
                App.Key(kbDown);
                App.Click(DialogX + 40, DialogY + 6);
              },
              [&] { results.push_back(result); }});
  EXPECT_EQ(results, (std::vector<uint16_t>{cmCancel, cmCancel}));
  EXPECT_EQ(byEsc, "*.GRF");
  EXPECT_EQ(byButton, "*.GRF");
}

// What was typed comes back in the next run through the history button;
// the Save-as dialog keeps a list of its own.
TEST_F(FileDialogTest, TheHistoryKeepsTypedNamesAcrossRuns) {
  std::string first = "*.TXT", second = "*.TXT", saved = "*.TXT";
  uint16_t result = 0;
  std::string byKey, popup;
  App.Script({[&] { App.Key(kbEnter); }, Run(rkOpenDialog, first, result),
              [&] {
                App.Type("report");
                App.Key(kbEnter);
              },
              Run(rkSaveAsDialog, saved, result),
              [&] {
                App.Type("other");
                App.Key(kbEnter);
              },
              Run(rkOpenDialog, second, result),
              [&] { App.Key(kbDown); },
              [&] {
                byKey = ScreenRegion(Term, DialogX + 2, DialogY + 4, 33, 3);
                App.Key(kbEsc);
              },
              // The history button opens the same list by mouse.
              [&] { App.Click(DialogX + 32, DialogY + 3); },
              [&] {
                popup = ScreenRegion(Term, DialogX + 2, DialogY + 4, 33, 3);
                App.Key(kbEnter);
              },
              [&] { App.Key(kbEnter); }});
  EXPECT_EQ(first, Dir.File("report.txt"));
  EXPECT_EQ(second, Dir.File("report.txt"));
  EXPECT_EQ(HistoryEntries(hiOpenName), (std::vector<std::string>{"report"}));
  EXPECT_EQ(HistoryEntries(hiSaveAsName), (std::vector<std::string>{"other"}));
  EXPECT_EQ(byKey, popup);
  EXPECT_EQ(popup, R"screen(
╔═[■]═══════════════════════════╗
║ report                        ▼
╚═══════════════════════════════╝
)screen");
}

TEST_F(FileDialogTest, OpenTextfileShowsTheChosenFileInAWindow) {
  const std::string path = Make("shown.txt", "the text of the file\n");
  std::string title, row;
  App.Script({[&] { App.Key(kbEnter); },
              [&] {
                TEvent open = TEvent::Command(evCommand, cmOpenText);
                App.PutEvent(open);
              },
              [&] {
                App.Key(kbAltF);
                // The file is the second entry, after "../".
                App.Key(kbDown);
                App.Key(kbEnter);
              },
              [&] {
                auto* window = dynamic_cast<TTextWindow*>(DeskTop->Current);
                ASSERT_NE(window, nullptr);
                title = window->Title;
                // Row 2 is the first line inside the window, below the menu bar and the window's
                // top frame. Columns 1 to 78 leave out the side frames.
                row = TrimRight(LineSlice(Term.Line(2), 1, 78));
              }});
  EXPECT_EQ(title, path);
  EXPECT_EQ(row, "the text of the file");
}

// Reaching the list puts its focused entry into the name line, so Enter
// opens what the list shows focused: here "..", the directory above.
TEST_F(FileDialogTest, ReachingTheListShowsItsFocusedEntryInTheNameLine) {
  Make("net.grf");
  std::string data = "*.GRF", line, directory;
  uint16_t result = 0;
  App.Script({[&] { App.Key(kbEnter); }, Run(rkOpenDialog, data, result),
              [&] { App.Key(kbAltF); },
              [&] {
                line = Running()->FileName->Data;
                // Enter on a directory moves the dialog there instead of closing it, so the next
                // step still finds it running.
                App.Key(kbEnter);
              },
              [&] {
                directory = Running()->Directory;
                App.Key(kbEsc);
              }});
  EXPECT_EQ(line, "../");
  EXPECT_EQ(directory, Dir.Path().parent_path().string());
}
