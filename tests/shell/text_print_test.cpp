// Print sends the active text window's lines to the printer command, which
// VORNA_PRINTER names here: stand-in spoolers that record what they got or
// fail in their own ways.
#include <sys/stat.h>

#include <cstdlib>

#include "shell/text_printer.h"
#include "shell/text_viewer.h"
#include "shell/text_window.h"
#include "shell_test_app.h"
#include "test_support/files.h"
#include "tv/desktop.h"
#include "tv/globals.h"

namespace {

// VORNA_PRINTER for the time of one test.
class TPrinterSetting {
public:
  // The last argument, 1, replaces a value already set in the environment.
  explicit TPrinterSetting(const std::string& command) { ::setenv("VORNA_PRINTER", command.c_str(), 1); }
  // The variable is removed, not put back to an earlier value, so two of these must not overlap in
  // one test.
  ~TPrinterSetting() { ::unsetenv("VORNA_PRINTER"); }
  // Copying is barred because the copy's destructor would unset the variable while the first
  // object still needs it.
  TPrinterSetting(const TPrinterSetting&) = delete;
  TPrinterSetting& operator=(const TPrinterSetting&) = delete;
};

class TextPrint : public ::testing::Test {
protected:
  std::string WriteFile(const std::string& name, const std::string& bytes) {
    const std::string path = Dir.File(name);
    WriteWholeFile(path, bytes);
    return path;
  }
  // A shell script that stands in for the spooler.
  std::string WriteSpooler(const std::string& body) {
    const std::string path = WriteFile("spooler.sh", "#!/bin/sh\n" + body + "\n");
    // The execute permission is needed because the setting names the script itself as the command.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
  }
  // Returns the first text window in the desktop's view list, which runs front first, or null if
  // there is none. The desktop keeps ownership.
  TTextWindow* Front() const {
    for (TView* view : DeskTop->Views())
      if (auto* window = dynamic_cast<TTextWindow*>(view)) return window;
    return nullptr;
  }
  void Print() {
    App.Key(kbAltF);
    App.Key('p');
  }

  TTempDir Dir;
  TMemoryTerminal Term;
  TShellTestApp App{Term};
};

TEST_F(TextPrint, SendsTheActiveWindowsLinesEachEndedByCrLf) {
  const std::string received = Dir.File("received");
  // The setting becomes two words, the script and the path of received, which the script sees as
  // $1. The setting is split at blanks with no quoting, so neither path may contain one.
  TPrinterSetting printer(WriteSpooler("cat > \"$1\"") + "  " + received);
  const std::string other = WriteFile("other.txt", "not this one\n");
  // Covers an LF end, a CR LF end, an empty line, a line over 255 characters and text after
  // Ctrl-Z. The printer must get the lines as the window holds them: 255 x's, no tail, and CR LF
  // after each line.
  const std::string shown = WriteFile("shown.txt", "one\ntwo\r\n\r\n" + std::string(300, 'x') + "\x1atail");
  App.Script({[&] { App.Key(kbEnter); },
              [&] {
                App.OpenTextWindow(other);
                // Opened last, this window is in front and is therefore the one Print takes.
                App.OpenTextWindow(shown);
              },
              [&] { Print(); },
              [&] {
                EXPECT_FALSE(Shows(Term, "Error during printing."));
                EXPECT_EQ(ReadWholeFile(received), "one\r\ntwo\r\n\r\n" + std::string(255, 'x') + "\r\n");
              }});
}

TEST_F(TextPrint, EmptyFileRunsThePrinterWithNothingToPrint) {
  const std::string received = Dir.File("received");
  TPrinterSetting printer(WriteSpooler("cat > \"$1\"") + " " + received);
  const std::string empty = WriteFile("empty.txt", "");
  App.Script({[&] { App.Key(kbEnter); },
              [&] {
                App.OpenTextWindow(empty);
              },
              [&] { Print(); },
              [&] {
                EXPECT_FALSE(Shows(Term, "Error during printing."));
                // The shell creates the file for its redirection even when cat reads nothing, so
                // its existence proves that the command ran.
                ASSERT_TRUE(std::filesystem::exists(received));
                EXPECT_EQ(ReadWholeFile(received), "");
              }});
}

// A spooler that cannot print: the error box, and the window as it was.
struct TFailingCase {
  const char* Name;
  const char* Script;  // null: a command that does not exist
};

void PrintTo(const TFailingCase& testCase, std::ostream* os) { *os << testCase.Name; }

class TextPrintFailing : public TextPrint, public testing::WithParamInterface<TFailingCase> {};

TEST_P(TextPrintFailing, SaysErrorDuringPrintingAndLeavesTheWindowAlone) {
  const char* script = GetParam().Script;
  TPrinterSetting printer(script ? WriteSpooler(script) : Dir.File("no-such-spooler"));
  std::string text;
  // This makes about 369,000 bytes, far more than the 64 KiB a Linux pipe holds by default, so a
  // spooler that ends without reading cannot leave the whole text waiting in a pipe.
  for (int i = 0; i < 20000; ++i) text += "printed line " + std::to_string(i) + "\n";
  const std::string path = WriteFile("report.txt", text);
  App.Script({[&] { App.Key(kbEnter); },
              [&] {
                App.OpenTextWindow(path);
              },
              [&] { Print(); },
              [&] {
                EXPECT_TRUE(Shows(Term, "Error during printing."));
                App.Key(kbEnter);
              },
              [&] {
                ASSERT_NE(Front(), nullptr);
                EXPECT_EQ(Front()->Viewer->Lines->Count(), 20000u);
                EXPECT_EQ(Front()->Viewer->Lines->At(19999), "printed line 19999");
                EXPECT_TRUE(Shows(Term, "printed line 0 "));
                EXPECT_FALSE(Shows(Term, "Error during printing."));
              }});
}

// Printing has failed if the command cannot be started, if it exits with a status other than 0, or
// if it exits with 0 but has not taken the text.
INSTANTIATE_TEST_SUITE_P(
    Spoolers, TextPrintFailing,
    testing::Values(TFailingCase{"Missing", nullptr},
                    TFailingCase{"RefusesAfterReading", "cat > /dev/null; exit 1"},
                    TFailingCase{"EndsWithoutReading", "exit 0"}),
    [](const testing::TestParamInfo<TFailingCase>& testInfo) { return std::string(testInfo.param.Name); });

struct TCommandCase {
  const char* Name;
  const char* Setting;  // null: unset
  std::vector<std::string> Words;
};

void PrintTo(const TCommandCase& testCase, std::ostream* os) { *os << testCase.Name; }

class PrinterCommandTable : public testing::TestWithParam<TCommandCase> {};

TEST_P(PrinterCommandTable, SplitsTheSettingIntoWords) {
  if (GetParam().Setting) ::setenv("VORNA_PRINTER", GetParam().Setting, 1);
  else ::unsetenv("VORNA_PRINTER");
  EXPECT_EQ(PrinterCommand(), GetParam().Words);
  ::unsetenv("VORNA_PRINTER");
}

// A blank setting counts as unset and gives lp. Runs of blanks and tabs separate words and add no
// empty ones; quotes and $HOME stay as typed, since no shell reads them.
INSTANTIATE_TEST_SUITE_P(
    Settings, PrinterCommandTable,
    testing::Values(TCommandCase{"Unset", nullptr, {"lp"}},
                    TCommandCase{"Blank", " \t ", {"lp"}},
                    TCommandCase{"OneWord", "lpr", {"lpr"}},
                    TCommandCase{"WordsWithoutAShell", " lp  -d 'office' $HOME\t-o x ",
                                 {"lp", "-d", "'office'", "$HOME", "-o", "x"}}),
    [](const testing::TestParamInfo<TCommandCase>& testInfo) { return std::string(testInfo.param.Name); });

}  // namespace
