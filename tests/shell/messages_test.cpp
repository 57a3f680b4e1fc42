// Messages by string id: the error box, the question before a graph is
// dropped, and the messages the application shows by itself.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "shell/messages.h"
#include "shell_test_app.h"
#include "test_support/files.h"
#include "tv/globals.h"

namespace {

// The raw string starts and ends with a line break, and the text from ScreenRegion must do the
// same to compare equal. The box is 32 columns by 7 rows, which centred on an 80 by 25 screen puts
// it at column 24, row 9.
const char* const ReadErrorBox =
R"screen(
╔═[■]═══════ Error ════════════╗
║                              ║
║     Error reading file.      ║
║                              ║
║             OK    ▄          ║
║           ▀▀▀▀▀▀▀▀▀          ║
╚══════════════════════════════╝
)screen";

const char* const WriteErrorBox =
R"screen(
╔═[■]═══════ Error ════════════╗
║                              ║
║     Error writing file.      ║
║                              ║
║             OK    ▄          ║
║           ▀▀▀▀▀▀▀▀▀          ║
╚══════════════════════════════╝
)screen";

const char* const WriteErrorWithCopyBox =
R"screen(
╔═[■]══════════════════════ Error ═══════════════════════════╗
║                                                            ║
║                    Error writing file.                     ║
║                 The old content is kept in                 ║
║        /home/ann/.local/state/vorna/net.txt.Ab12Cd         ║
║                                                            ║
║                            OK    ▄                         ║
║                          ▀▀▀▀▀▀▀▀▀                         ║
╚════════════════════════════════════════════════════════════╝
)screen";

// This box is 40 columns wide, so centring puts it at column 20, on the same rows as the error
// box.
const char* const SaveQuestionBox =
R"screen(
╔═[■]════════ Information ═════════════╗
║                                      ║
║         Save current graph?          ║
║                                      ║
║     Yes   ▄     No    ▄   Cancel  ▄  ║
║   ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀  ║
╚══════════════════════════════════════╝
)screen";

class Messages : public ::testing::Test {
protected:

  // Shows a message on the bare desktop, then runs the steps while it is
  // open; the result is the command that closed it.
  uint16_t ShowWhile(uint16_t id, uint16_t flags, std::vector<std::function<void()>> steps) {
    // The steps hold a reference to this local, which works because Script runs them all before
    // the function returns.
    uint16_t result = 0;
    // MessageById returns only when the box closes, so the caller's steps run while this second
    // step is still waiting inside the call. One of them has to close the box, and the command
    // that did so becomes the result.
    std::vector<std::function<void()>> all = {[&] { App.Key(kbEnter); },
                                              [&, id, flags] { result = MessageById(id, nullptr, flags); }};
    all.insert(all.end(), steps.begin(), steps.end());
    App.Script(all);
    return result;
  }

  TMemoryTerminal Term;
  TShellTestApp App{Term};
};

}  // namespace

// Enter presses OK, the only button, so the call ends with cmOK.
TEST_F(Messages, ErrorBoxShowsTheTextUnderTheTitleErrorWithAnOkButton) {
  uint16_t result = ShowWhile(3002, ErrorBoxFlags, {[&] {
                                EXPECT_EQ(ScreenRegion(Term, 24, 9, 32, 7), ReadErrorBox);
                                App.Key(kbEnter);
                              }});
  EXPECT_EQ(result, cmOK);
}

TEST_F(Messages, SaveQuestionIsAnInformationBoxWithYesNoAndCancel) {
  uint16_t result = ShowWhile(3101, SaveQuestionFlags, {[&] {
                                EXPECT_EQ(ScreenRegion(Term, 20, 9, 40, 7), SaveQuestionBox);
                                App.Key(kbEnter);
                              }});
  EXPECT_EQ(result, cmYes);
}

// Each key runs in a fresh terminal and app, so no case depends on how the previous one ended.
// Enter and 'y' must give the same answer, as Yes is the default button.
TEST_F(Messages, SaveQuestionAnswersWithTheButtonChosen) {
  struct TCase {
    uint16_t Key;
    uint16_t Result;
  };
  const TCase cases[] = {{kbEnter, cmYes}, {'y', cmYes}, {'n', cmNo}, {kbEsc, cmCancel}};
  for (const TCase& c : cases) {
    TMemoryTerminal term;
    TShellTestApp app(term);
    uint16_t result = 0;
    app.Script({[&] { app.Key(kbEnter); },
                [&] { result = MessageById(3101, nullptr, SaveQuestionFlags); },
                [&] { app.Key(c.Key); }});
    EXPECT_EQ(result, c.Result) << "key " << std::hex << c.Key;
  }
}

// A file rewritten in place that kept neither version: the box names the
// copy that holds the old content, below the usual message.
TEST_F(Messages, AWriteErrorNamesTheCopyOfTheOldContentWhereOneIsKept) {
  const TWriteFailure failure{std::make_error_code(std::errc::io_error),
                              "/home/ann/.local/state/vorna/net.txt.Ab12Cd"};
  std::string box;
  App.Script({[&] { App.Key(kbEnter); },
              [&] { ShowWriteError(failure); },
              [&] {
                box = ScreenRegion(Term, 9, 8, 62, 9);
                App.Key(kbEnter);
              }});
  EXPECT_EQ(box, WriteErrorWithCopyBox);
}

TEST_F(Messages, AWriteErrorWithoutACopyIsTheUsualBox) {
  std::string box;
  App.Script({[&] { App.Key(kbEnter); },
              [&] { ShowWriteError({std::make_error_code(std::errc::io_error), ""}); },
              [&] {
                box = ScreenRegion(Term, 24, 9, 32, 7);
                App.Key(kbEnter);
              }});
  EXPECT_EQ(box, WriteErrorBox);
}

TEST_F(Messages, UnknownIdShowsABoxWithoutText) {
  ShowWhile(9999, ErrorBoxFlags, {[&] {
              // Row 9 is the top frame and row 11 the row where the text would stand, as in the
              // box for id 3002. Here it must be blank between the borders.
              EXPECT_EQ(TrimRight(LineSlice(Term.Line(9), 24, 32)), "╔═[■]═══════ Error ════════════╗");
              EXPECT_EQ(LineSlice(Term.Line(11), 24, 32), "║                              ║");
              App.Key(kbEnter);
            }});
}

TEST_F(Messages, OutOfMemoryShowsTheMemoryMessage) {
  App.Script({[&] { App.Key(kbEnter); },
              [&] { App.OutOfMemory(); },
              [&] {
                EXPECT_NE(Term.Text().find("Not enough free memory to complete operation."),
                          std::string::npos);
                EXPECT_NE(Term.Text().find(" Error "), std::string::npos);
                App.Key(kbEnter);
              },
              [&] { EXPECT_EQ(Term.Text().find("Not enough free memory"), std::string::npos); }});
}

TEST(ShellMessage, GoesToStandardOutputWithCrLf) {
  TMemoryTerminal term;
  TGraphApp app(term, {});
  TTempDir dir;
  const std::filesystem::path capture = dir.Path() / "stdout";
  // Flushing first sends output that is already buffered to the real standard output instead of
  // the capture file.
  std::fflush(stdout);
  // Keeps a second descriptor for the real standard output, because dup2 below replaces the first.
  int saved = dup(STDOUT_FILENO);
  int file = open(capture.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(file, 0);
  dup2(file, STDOUT_FILENO);
  close(file);
  app.WriteShellMsg();
  // The message may still sit in the stdio buffer, so it has to be flushed while descriptor 1
  // still leads to the file. The comparison waits until the output is restored, so a failure
  // report does not end up in the capture.
  std::fflush(stdout);
  dup2(saved, STDOUT_FILENO);
  close(saved);
  EXPECT_EQ(ReadWholeFile(capture), "Type EXIT to return to VORNA...\r\n");
}

TEST_F(Messages, DialogMissingFromTheStoreIsCancelledWithoutAMessage) {
  uint16_t result = 0;
  App.Script({[&] { App.Key(kbEnter); },
              [&] {
                // With no such dialog there is nothing to wait for: the call returns at once, and
                // the checks can follow in the same step. The result is cmCancel, so a caller sees
                // the same as when the user cancels.
                result = ExecuteResourceDialog("NoSuchDialog", nullptr);
                EXPECT_EQ(TheTopView, nullptr);
                EXPECT_EQ(Term.Text().find("Not enough free memory"), std::string::npos);
              }});
  EXPECT_EQ(result, cmCancel);
}
