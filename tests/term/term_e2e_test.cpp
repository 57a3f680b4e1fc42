// The real terminal in a real terminal: the demo program runs in a tmux
// pane, keys and mouse reports are sent with send-keys, and the screen is
// read back with capture-pane. After the demo ends, by itself or by a
// signal, the shell's terminal modes must be as before and its screen back.
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "test_support/files.h"
#include "test_support/tmux_session.h"

namespace {

// Every SGR parameter in a capture made with escape sequences (-e).
std::set<int> SgrCodes(const std::string& screen) {
  std::set<int> codes;
  for (size_t at = screen.find("\x1b["); at != std::string::npos; at = screen.find("\x1b[", at + 1)) {
    const size_t end = screen.find_first_not_of("0123456789;", at + 2);
    if (end == std::string::npos || screen[end] != 'm') continue;
    std::stringstream params(screen.substr(at + 2, end - at - 2));
    std::string code;
    while (std::getline(params, code, ';')) codes.insert(code.empty() ? 0 : std::stoi(code));
  }
  return codes;
}

bool IsColourCode(int code) {
  return (code >= 30 && code <= 37) || (code >= 40 && code <= 47) || (code >= 90 && code <= 97);
}

// The tmux session with what the demo's tests add: the demo started with a
// pid file, and the shell's terminal modes recorded.
class TTmuxPane : public TTmuxSession {
 public:
  // The variables that change what the demo does are the tests' to set.
  TTmuxPane() : TTmuxSession({"XTERM_VERSION", "NO_COLOR"}) {}

  // Records the shell's `stty -a` in a file; "MARK" is echoed split so that
  // the command line itself does not match.
  std::string Stty(const std::string& name) {
    TypeLine("stty -a > " + File(name) + "; echo MA''RK-" + name);
    WaitFor("\nMARK-" + name);
    return ReadWholeFile(File(name));
  }

  void StartDemo(const std::string& environment = "") {
    TypeLine(environment + TERM_DEMO + " --pid-file " + File("pid") + "; echo EX''IT=$?");
    WaitFor("term_demo ready");
  }
  pid_t DemoPid() const { return static_cast<pid_t>(std::stoi(ReadWholeFile(File("pid")))); }

 private:
  std::string File(const std::string& name) const { return (Dir() / name).string(); }
};

class TermEndToEnd : public testing::Test {
 protected:
  void SetUp() override {
    if (!TTmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
    Pane = std::make_unique<TTmuxPane>();
    ASSERT_TRUE(Pane->WaitFor("$"));  // the prompt (capture drops trailing blanks)
    Before = Pane->Stty("before");
    ASSERT_NE(Before.find("icanon"), std::string::npos);
  }

  // The demo, showing its first key, was stopped: the shell has the
  // terminal as before; fg brings the demo back, redrawn and answering.
  void ExpectStoppedThenContinued() {
    ASSERT_TRUE(Pane->WaitFor("Stopped"));
    EXPECT_EQ(Pane->Stty("stopped"), Before);
    Pane->TypeLine("fg");
    EXPECT_TRUE(Pane->WaitFor("#2 redraw"));
    EXPECT_TRUE(Pane->WaitFor("#1 key 3C00"));
    Pane->Keys({"F3"});
    EXPECT_TRUE(Pane->WaitFor("#3 key 3D00"));
    Pane->Type("q");
    // The shell reported the stop as the command's end already.
    ExpectShellRestored("\nEXIT=148");
  }

  // The demo is gone: the shell's screen and modes are back.
  void ExpectShellRestored(const std::string& exitLine) {
    ASSERT_TRUE(Pane->WaitFor(exitLine));
    ASSERT_TRUE(Pane->WaitGone("term_demo ready"));
    const std::string screen = Pane->Capture();
    EXPECT_NE(screen.find("MARK-before"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("term_demo ready"), std::string::npos) << screen;
    EXPECT_EQ(Pane->Stty("after"), Before);
  }

  std::unique_ptr<TTmuxPane> Pane;
  std::string Before;
};

TEST_F(TermEndToEnd, KeysMouseAndPasteAreDecodedAndQuitRestoresTheShell) {
  Pane->StartDemo();
  EXPECT_TRUE(Pane->WaitFor("\xe2\x95\x94\xe2\x95\x90\xe2\x95\x90"));  // box corner in UTF-8
  struct TStep {
    std::string Send;  // tmux key names, or raw bytes when Raw
    bool Raw;
    std::string Expect;
  };
  const TStep steps[] = {
      {"F1", false, "#1 key 3B00 shift 00"},
      {"C-Right", false, "#2 key 7400 shift 04"},
      {"M-x", false, "#3 key 2D00 shift 08"},
      {"S-F6", false, "#4 key 5900 shift 02"},
      {"C-F5", false, "#5 key 6200 shift 04"},
      {"M-F3", false, "#6 key 6A00 shift 08"},
      {"Escape", false, "#7 key 011B shift 00"},
      {"\x1b[[A", true, "#8 key 3B00 shift 00"},
      {"\x1b[120;3u", true, "#9 key 2D00 shift 08"},
      {"\xc3\xa9", true, "#10 key 0082 shift 00"},
      {"\x1b[<0;11;6M", true, "#11 mouse down 1 at 10,5"},
      {"\x1b[<32;13;6M", true, "#12 mouse move 1 at 12,5"},
      {"\x1b[<0;13;6m", true, "#13 mouse up 0 at 12,5"},
      {"\x1b[<65;2;3M", true, "#14 wheel 1 at 1,2"},
      {"\x1b[200~hi there\x1b[201~", true, "#15 paste [hi there]"},
  };
  for (const TStep& step : steps) {
    if (step.Raw)
      Pane->Bytes(step.Send);
    else
      Pane->Keys({step.Send});
    ASSERT_TRUE(Pane->WaitFor(step.Expect));
  }
  // tmux pastes in brackets only because the demo asked for bracketed paste.
  Pane->PasteBuffer("from tmux");
  EXPECT_TRUE(Pane->WaitFor("#16 paste [from tmux]"));
  Pane->ResizeWindow(100, 30);
  EXPECT_TRUE(Pane->WaitFor("#17 resize 100x30"));
  EXPECT_TRUE(Pane->WaitFor("size 100x30"));
  Pane->ResizeWindow(80, 25);
  EXPECT_TRUE(Pane->WaitFor("#18 resize 80x25"));
  Pane->Type("q");
  ExpectShellRestored("\nEXIT=0");
}

// tmux sends Alt as an Esc prefix and is not asked for it: an accented
// letter is the letter typed, also the "ï" that mlterm would send for Alt+o
// had it not been asked, and Esc with a letter is Alt.
TEST_F(TermEndToEnd, AccentedLettersAreTypedAndAltComesAsEsc) {
  Pane->StartDemo("TERM=mlterm ");
  Pane->Bytes("\xc3\xa9");  // "é", code page byte 82
  EXPECT_TRUE(Pane->WaitFor("#1 key 0082"));
  Pane->Bytes("\xc3\xaf");  // "ï", code page byte 8B
  EXPECT_TRUE(Pane->WaitFor("#2 key 008B"));
  Pane->Bytes("\x1bx");
  EXPECT_TRUE(Pane->WaitFor("#3 key 2D00 shift 08"));
  Pane->Type("q");
  ExpectShellRestored("\nEXIT=0");
}

// In the C locale the box comes in the line-drawing set (capture-pane shows
// its letters, between SO and SI with -e), and a terminal without UTF-8
// sends an accented letter as one Latin-1 byte: it is typed as that letter.
TEST_F(TermEndToEnd, InTheCLocaleBoxesAreLineDrawingAndLatin1BytesAreLetters) {
  Pane->StartDemo("LANG=C LC_ALL=C ");
  EXPECT_TRUE(Pane->WaitFor("\nlqqqk box lqkaaaa"));
  const std::string escaped = Pane->CaptureEscaped();
  EXPECT_NE(escaped.find("\x0elqqqk \x0f" "box \x0elqk"), std::string::npos) << escaped;
  Pane->Bytes("\xe9");  // "é", code page byte 82
  EXPECT_TRUE(Pane->WaitFor("#1 key 0082"));
  Pane->Bytes("\xc4\xe4t");  // "Äät"
  EXPECT_TRUE(Pane->WaitFor("#2 key 008E"));
  EXPECT_TRUE(Pane->WaitFor("#3 key 0084"));
  EXPECT_TRUE(Pane->WaitFor("#4 key 1474"));
  Pane->Type("q");
  ExpectShellRestored("\nEXIT=0");
}

TEST_F(TermEndToEnd, PcColoursShowAsAnsiColours) {
  Pane->StartDemo();
  const std::set<int> codes = SgrCodes(Pane->CaptureEscaped());
  // Title bright white on blue, box yellow on blue, background blue on light grey.
  for (int code : {97, 44, 93, 34, 47}) EXPECT_TRUE(codes.count(code)) << code;
  Pane->Type("q");
  ExpectShellRestored("\nEXIT=0");
}

TEST_F(TermEndToEnd, NoColorShowsOnlyBoldAndReverse) {
  Pane->StartDemo("NO_COLOR= ");
  const std::set<int> codes = SgrCodes(Pane->CaptureEscaped());
  EXPECT_TRUE(codes.count(1));  // bright text
  EXPECT_TRUE(codes.count(7));  // light background
  for (int code : codes) EXPECT_FALSE(IsColourCode(code)) << code;
  Pane->Type("q");
  ExpectShellRestored("\nEXIT=0");
}

TEST_F(TermEndToEnd, TermSignalRestoresTheShell) {
  Pane->StartDemo();
  kill(Pane->DemoPid(), SIGTERM);
  ExpectShellRestored("\nEXIT=143");
}

TEST_F(TermEndToEnd, CrashRestoresTheShell) {
  Pane->StartDemo();
  Pane->Type("!");  // the demo aborts
  ExpectShellRestored("\nEXIT=134");
}

TEST_F(TermEndToEnd, StopGivesTheShellItsTerminalAndContinueRedraws) {
  Pane->StartDemo();
  Pane->Keys({"F2"});
  ASSERT_TRUE(Pane->WaitFor("#1 key 3C00"));
  kill(Pane->DemoPid(), SIGTSTP);
  ExpectStoppedThenContinued();
}

TEST_F(TermEndToEnd, CtrlZStopsAsInTheShell) {
  Pane->StartDemo();
  Pane->Keys({"F2"});
  ASSERT_TRUE(Pane->WaitFor("#1 key 3C00"));
  Pane->Keys({"C-z"});
  ExpectStoppedThenContinued();
}


}  // namespace
