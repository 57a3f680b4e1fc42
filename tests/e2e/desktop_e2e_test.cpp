// The real program in a real terminal (tmux): the start screen, keyboard
// and mouse on the menus, the colour dialog, a paste, a resize, and the
// shell's terminal handed back as it was after Exit and after SIGTERM.
#include <gtest/gtest.h>

#include <algorithm>
#include <signal.h>

#include <filesystem>
#include <string>
#include <vector>

#include "resources/program_codes.h"
#include "shell/program_start.h"
#include "test_support/files.h"
#include "desktop_start.h"
#include "test_support/tmux_session.h"
#include "tv/resource_file.h"
#include "tv/string_list.h"

namespace fs = std::filesystem;

namespace {

// The shell prints these once a command line has run; the command lines
// themselves show only the unexpanded arithmetic.
constexpr const char* ReadyCommand = "stty -a > before.txt; echo READY-$((1+1))";
constexpr const char* ReadyMark = "READY-2";
constexpr const char* DoneCommand = "echo STATUS-$?; stty -a > after.txt; echo DONE-$((2+2))";
constexpr const char* DoneMark = "DONE-4";

std::string SgrLeft(int x, int y, bool press) { return SgrMouse(0, x, y, press); }
std::string SgrRight(int x, int y, bool press) { return SgrMouse(2, x, y, press); }

// The row of the mouse dialog's delay bar, found by its left arrow.
std::string DelayBarRow(const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    if (line.find("◄") != std::string::npos) return line;
  return "";
}

// One row of the pane with the SGR sequences tmux gives back for it.
std::string EscapedRow(TTmuxSession& session, size_t row) {
  const std::string screen = session.CaptureEscaped();
  size_t start = 0;
  for (size_t i = 0; i < row && start != std::string::npos; ++i) {
    start = screen.find('\n', start);
    if (start != std::string::npos) ++start;
  }
  if (start == std::string::npos) return "";
  return screen.substr(start, screen.find('\n', start) - start);
}

class DesktopInTmux : public ::testing::Test {
protected:
  void SetUp() override {
    if (!TTmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
    Session = std::make_unique<TTmuxSession>();
    ASSERT_TRUE(Session->Started());
  }

  // Waits until the screen shows one text and no longer another, at once.
  bool WaitForInstead(const std::string& shown, const std::string& gone) {
    return Session->WaitUntil("showed \"" + shown + "\" without \"" + gone + "\"",
                              [&](const std::string& screen) {
                                return screen.find(shown) != std::string::npos &&
                                       screen.find(gone) == std::string::npos;
                              });
  }

  // Notes the terminal settings in the shell, then starts the program (with
  // the variables given first) and waits for its About box.
  void StartProgram(const std::string& environment = "", const std::string& graphFile = "") {
    Session->TypeLine(ReadyCommand);
    ASSERT_TRUE(Session->WaitFor(ReadyMark));
    Session->TypeLine(environment + VORNA_PATH + (graphFile.empty() ? "" : " " + graphFile));
    ASSERT_TRUE(Session->WaitFor("About Vorna"));
  }

  void CloseAbout(const std::string& indicator = "│ Graph: <untitled>") {
    Session->Keys({"Enter"});
    ASSERT_TRUE(WaitForInstead(indicator, "About Vorna"));
  }

  void Press(const std::string& key, const std::string& expected) {
    Session->Keys({key});
    EXPECT_TRUE(Session->WaitFor(expected)) << "after " << key;
  }

  // After the program ended with an exit status: the shell's screen is back
  // and its terminal settings are those it had before.
  void ExpectShellRestored(int status = 0) {
    ASSERT_TRUE(WaitForInstead(ReadyMark, "Graph:"));
    Session->TypeLine(DoneCommand);
    ASSERT_TRUE(Session->WaitFor(DoneMark));
    std::string screen = Session->Capture();
    EXPECT_NE(screen.find("STATUS-" + std::to_string(status) + "\n"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("Sanitizer"), std::string::npos) << screen;
    std::string before = ReadWholeFile(Session->Dir() / "before.txt");
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(ReadWholeFile(Session->Dir() / "after.txt"), before);
  }

  std::unique_ptr<TTmuxSession> Session;
};

}  // namespace

TEST_F(DesktopInTmux, MenusAnswerKeysAndMouseAndExitRestoresTheTerminal) {
  StartProgram();
  EXPECT_NE(Session->Capture().find("F1 Help │ Welcome to VORNA. Press Enter to close this dialog box"),
            std::string::npos);
  CloseAbout();
  EXPECT_NE(Session->Capture().find(DesktopStatus), std::string::npos);
  EXPECT_NE(Session->Capture().find("File  Graph  Options  Window  Help"), std::string::npos);

  Press("F10", "F1 Help │ File management commands");
  Press("Right", "F1 Help │ Graph management commands");
  Press("Down", "F1 Help │ Create a new, empty graph");
  Press("Escape", "F1 Help │ Graph management commands");
  Press("Escape", DesktopStatus);
  Press("M-g", "F1 Help │ Create a new, empty graph");
  for (int i = 0; i < 6; ++i) Session->Keys({"Down"});
  EXPECT_TRUE(Session->WaitFor("Analyse current graph and create a reportfile"));
  Press("Escape", "Graph management commands");
  Press("Escape", DesktopStatus);

  // The program asked for mouse reports, so tmux passes the clicks on.
  EXPECT_EQ(Session->Format("#{mouse_sgr_flag}"), "1");
  EXPECT_EQ(Session->Format("#{mouse_any_flag}"), "1");
  constexpr int HelpX = 33, AboutX = 36, AboutY = 5;
  Session->Bytes(SgrLeft(HelpX, 0, true) + SgrLeft(HelpX, 0, false));
  EXPECT_TRUE(Session->WaitFor("Show table of contents for online Help"));
  Session->Bytes(SgrLeft(AboutX, AboutY, true) + SgrLeft(AboutX, AboutY, false));
  EXPECT_TRUE(Session->WaitFor("About Vorna"));
  CloseAbout();

  Session->Keys({"M-x"});
  ExpectShellRestored();
}

// F1 on the Graph menu's Report entry shows its topic over the open menu;
// Enter follows the topic's first cross-reference, Esc goes back to the menu.
TEST_F(DesktopInTmux, HelpKeyOnTheReportEntryShowsItsTopic) {
  StartProgram();
  CloseAbout();
  Press("M-g", "F1 Help │ Create a new, empty graph");
  for (int i = 0; i < 6; ++i) Session->Keys({"Down"});
  ASSERT_TRUE(Session->WaitFor("Analyse current graph and create a reportfile"));
  Press("F1", "Analyses the current graph and creates a report");
  EXPECT_NE(Session->Capture().find("═ Help ═"), std::string::npos) << Session->Capture();
  Press("Enter", "Chooses what the report holds");
  Session->Keys({"Escape"});
  EXPECT_TRUE(WaitForInstead("F1 Help │ Analyse current graph and create a reportfile",
                             "Chooses what the report holds"));
  Press("Escape", "F1 Help │ Graph management commands");
  Press("Escape", DesktopStatus);
  Session->Keys({"M-x"});
  ExpectShellRestored();
}

// tmux pastes in brackets because the program asked for them. The paste
// holds Exit's hot letter and a line end, yet the File menu stays open as it
// was; the key after it, read only once the paste is done with, moves on.
TEST_F(DesktopInTmux, PasteIntoTheOpenFileMenuChoosesNothing) {
  StartProgram();
  CloseAbout();
  Press("M-f", "F1 Help │ Locate and open a textfile in a View window");
  const pid_t program = Session->ChildOfShell();
  ASSERT_GT(program, 0);
  Session->PasteBuffer("max exit\n");
  Press("Down", "F1 Help │ Print the contents of the active View window");
  EXPECT_EQ(Session->ChildOfShell(), program);
  const std::string screen = Session->Capture();
  EXPECT_NE(screen.find("│ Open Textfile...   │"), std::string::npos) << screen;
  EXPECT_NE(screen.find("│ Exit         Alt+X │"), std::string::npos) << screen;
  Press("Escape", "F1 Help │ File management commands");
  Press("Escape", DesktopStatus);
  Session->Keys({"M-x"});
  ExpectShellRestored();
}

TEST_F(DesktopInTmux, DosShellHandsTheTerminalOverAndTakesItBack) {
  Session->TypeLine(ReadyCommand);
  ASSERT_TRUE(Session->WaitFor(ReadyMark));
  Session->TypeLine(std::string("COMSPEC=/bin/sh ") + VORNA_PATH);
  ASSERT_TRUE(Session->WaitFor("About Vorna"));
  CloseAbout();
  Press("M-f", "Locate and open a textfile in a View window");
  Session->Keys({"d"});
  ASSERT_TRUE(WaitForInstead("Type EXIT to return to VORNA...", "Graph:"));
  Session->TypeLine("exit");
  EXPECT_TRUE(Session->WaitFor(DesktopStatus));
  EXPECT_NE(Session->Capture().find("│ Graph: <untitled>"), std::string::npos);
  Session->Keys({"M-x"});
  ExpectShellRestored();
}

// Started in the background, the program waits to be brought to the
// foreground before it touches the terminal, as full-screen programs do:
// meanwhile the shell's terminal is as it was; `fg` shows the desktop.
TEST_F(DesktopInTmux, StartedInTheBackgroundItWaitsForTheForeground) {
  Session->TypeLine(ReadyCommand);
  ASSERT_TRUE(Session->WaitFor(ReadyMark));
  Session->TypeLine(std::string(VORNA_PATH) + " &");
  Session->TypeLine("sleep 1; stty -a > meanwhile.txt; echo MEANWHILE-$((3+3))");
  ASSERT_TRUE(Session->WaitFor("MEANWHILE-6"));
  EXPECT_EQ(ReadWholeFile(Session->Dir() / "meanwhile.txt"),
            ReadWholeFile(Session->Dir() / "before.txt"));
  EXPECT_EQ(Session->Format("#{alternate_on}"), "0");
  EXPECT_EQ(Session->Capture().find("Graph:"), std::string::npos) << Session->Capture();
  Session->TypeLine("fg");
  ASSERT_TRUE(Session->WaitFor("About Vorna"));
  CloseAbout();
  Session->Keys({"M-x"});
  ExpectShellRestored();
}

// Under LANG=C (a server reached by ssh, an xterm of a Latin-1 locale) the
// terminal has no UTF-8: frames, the desktop's shade, the button's shadow and
// the status line's bar come in its line-drawing set. capture-pane gives that
// set's letters, and with escapes (-e) marks the set's runs with SO and SI.
// Stopped with Ctrl+Z or ended, the program leaves the shell writing text.
TEST_F(DesktopInTmux, InACLocaleFramesAndShadeComeInTheLineDrawingSet) {
  StartProgram("LANG=C LC_ALL=C ");
  const std::string shade(80, 'a');
  const std::vector<std::string> expected = {
      "  File  Graph  Options  Window  Help",
      shade, shade, shade, shade,
      "aaaaaaaaaaaaaaalq[`]qqqqqqqqqqqqq About Vorna qqqqqqqqqqqqqqqqqqkaaaaaaaaaaaaaaa",
      "aaaaaaaaaaaaaaax                                                xaaaaaaaaaaaaaaa",
      "aaaaaaaaaaaaaaax                   V O R N A                    xaaaaaaaaaaaaaaa",
  };
  std::vector<std::string> lines = Session->CaptureLines();
  ASSERT_EQ(lines.size(), 25u) << Session->Capture();
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 8), expected);
  EXPECT_EQ(lines[17], "aaaaaaaaaaaaaaax                      Ok    s                   xaaaaaaaaaaaaaaa");
  EXPECT_EQ(lines[18], "aaaaaaaaaaaaaaax                    ooooooooo                   xaaaaaaaaaaaaaaa");
  EXPECT_EQ(lines[19], "aaaaaaaaaaaaaaam" + std::string(48, 'q') + "jaaaaaaaaaaaaaaa");
  EXPECT_EQ(lines[24], " F1 Help x Welcome to VORNA. Press Enter to close this dialog box");
  const std::string escaped = Session->CaptureEscaped();
  EXPECT_NE(escaped.find("\x0e" "aaaa"), std::string::npos) << escaped;
  EXPECT_NE(escaped.find("A\x0f" "bout Vorna \x0e" "qqqq"), std::string::npos) << escaped;
  EXPECT_NE(escaped.find("\x0ex W\x0f" "elcome"), std::string::npos) << escaped;
  for (char c : escaped) ASSERT_LT(static_cast<unsigned char>(c), 0x80u) << "no UTF-8 at all";

  Session->Keys({"C-z"});
  ASSERT_TRUE(Session->WaitFor("Stopped"));
  Session->TypeLine("echo qqq-$((1+1))");
  ASSERT_TRUE(Session->WaitFor("\nqqq-2"));
  EXPECT_EQ(Session->CaptureEscaped().find('\x0e'), std::string::npos)
      << "the stopped program left the shell in the line-drawing set";
  Session->TypeLine("fg");
  ASSERT_TRUE(Session->WaitFor("lq[`]qqqqqqqqqqqqq About Vorna"));
  Session->Keys({"Enter"});
  ASSERT_TRUE(Session->WaitFor("x Graph: <untitled>"));
  Session->Keys({"M-x"});
  ExpectShellRestored();
  EXPECT_EQ(Session->CaptureEscaped().find('\x0e'), std::string::npos)
      << "the program left the shell in the line-drawing set";
}

// tmux takes an application program command for a title of its own: the
// pane's title stays the user's while the program asks the terminal what it
// offers, shows the graphics screen, and after it ends.
TEST_F(DesktopInTmux, ThePaneKeepsItsTitle) {
  const std::string title = Session->Format("#{pane_title}");
  StartProgram("", ExamplePath("dag.grf").string());
  EXPECT_EQ(Session->Format("#{pane_title}"), title);
  CloseAbout("│ Graph: ");
  Session->Keys({"F7"});
  ASSERT_TRUE(WaitForInstead("A", "F1 Help"));
  EXPECT_EQ(Session->Format("#{pane_title}"), title);
  Session->Keys({"Escape"});
  ASSERT_TRUE(Session->WaitFor(DesktopStatus));
  Session->Keys({"M-x"});
  ExpectShellRestored();
  EXPECT_EQ(Session->Format("#{pane_title}"), title);
}

// The characters the pane shows as text: the attribute sequences of
// capture-pane's escaped output left out, and the letters that mean lines
// within the line-drawing set's runs (between SO and SI; characters below
// 0x5F look the same in both sets and may stand in either).
std::string TextOutsideLineDrawing(const std::string& escaped) {
  std::string text;
  bool lineDrawing = false;
  for (size_t i = 0; i < escaped.size(); ++i) {
    const char c = escaped[i];
    if (c == '\x1b') {
      while (++i < escaped.size() && !(escaped[i] >= '@' && escaped[i] <= '~' && escaped[i] != '[')) {}
    } else if (c == '\x0e' || c == '\x0f') {
      lineDrawing = c == '\x0e';
    } else if (!lineDrawing || c < 0x5F) {
      text.push_back(c);
    }
  }
  return text;
}

// View under LANG=C: the example DAG in the characters a terminal without
// UTF-8 has, its letters, and its arrows as < > ^ v pointing each edge's
// way (two up, two down, four right); no UTF-8 byte, so no rows of "â".
TEST_F(DesktopInTmux, InACLocaleViewDrawsTheGraphInCharactersWithArrows) {
  StartProgram("LANG=C LC_ALL=C ", ExamplePath("dag.grf").string());
  CloseAbout("x Graph: ");
  Session->Keys({"F7"});
  ASSERT_TRUE(WaitForInstead("A", "F1 Help"));
  const std::string shown = Session->Capture();
  const std::string escaped = Session->CaptureEscaped();
  for (char c : escaped) ASSERT_LT(static_cast<unsigned char>(c), 0x80u) << shown;
  const std::string text = TextOutsideLineDrawing(escaped);
  for (const char* letter : {"A", "B", "C", "D", "E", "F"})
    EXPECT_NE(text.find(letter), std::string::npos) << letter << " in\n" << shown;
  EXPECT_EQ(std::count(text.begin(), text.end(), '>'), 4) << shown;
  EXPECT_EQ(std::count(text.begin(), text.end(), '^'), 2) << shown;
  EXPECT_EQ(std::count(text.begin(), text.end(), 'v'), 2) << shown;
  EXPECT_NE(escaped.find('\x0e'), std::string::npos) << "lines from the line-drawing set";
  Session->Keys({"Space"});
  ASSERT_TRUE(Session->WaitFor("x Graph: "));
  Session->Keys({"M-x"});
  ExpectShellRestored();
  EXPECT_EQ(Session->CaptureEscaped().find('\x0e'), std::string::npos)
      << "the program left the shell in the line-drawing set";
}

// View inside tmux shows the graph in block characters with its letters and
// weights as text; a key brings the desktop back whole, also after the
// window changed size while the graph was shown.
TEST_F(DesktopInTmux, ViewShowsTheGraphAndAKeyBringsTheDesktopBack) {
  StartProgram("", ExamplePath("weighted.grf").string());
  CloseAbout("│ Graph: ");
  const std::string desktop = Session->Capture();

  // The weighted example: nodes A to G, edge weights such as 15 (B-D),
  // 14 (A-F) and 11 (C-D).
  Session->Keys({"F7"});
  ASSERT_TRUE(WaitForInstead("15", "F1 Help"));
  const std::string shown = Session->Capture();
  for (const char* text : {"A", "B", "C", "D", "E", "F", "G", "14", "11", "10"})
    EXPECT_NE(shown.find(text), std::string::npos) << text << " in\n" << shown;
  EXPECT_EQ(shown.find("File  Graph"), std::string::npos) << "the desktop is gone:\n" << shown;
  Session->Keys({"Space"});
  // The name indicator's path may hold any digits: the desktop is told from
  // the picture by the whole screen.
  EXPECT_TRUE(Session->WaitUntil("the desktop as it was",
                                 [&desktop](const std::string& screen) { return screen == desktop; }));

  Session->Keys({"F7"});
  ASSERT_TRUE(WaitForInstead("15", "F1 Help"));
  Session->ResizeWindow(100, 30);
  ASSERT_TRUE(Session->WaitUntil("the graph drawn again at the new size",
                                 [&shown](const std::string& screen) {
                                   return screen.find("15") != std::string::npos &&
                                          screen != shown;
                                 }));
  Session->Keys({"Escape"});
  ASSERT_TRUE(Session->WaitFor(DesktopStatus));
  const std::vector<std::string> lines = Session->CaptureLines();
  ASSERT_EQ(lines.size(), 30u);
  EXPECT_NE(lines[0].find("File  Graph  Options  Window  Help"), std::string::npos) << lines[0];
  EXPECT_GT(lines[0].find("Graph: "), 50u) << "the name indicator at the new right edge";
  EXPECT_NE(lines[29].find(DesktopStatus), std::string::npos) << lines[29];
  Session->ResizeWindow(80, 25);  // the shell's settings are compared with its first ones
  ASSERT_TRUE(Session->WaitUntil("the desktop at 80 x 25", [&](const std::string&) {
    const std::vector<std::string> now = Session->CaptureLines();
    return now.size() == 25 && now[0].find("│ Graph: ") == 38;
  }));
  Session->Keys({"M-x"});
  ExpectShellRestored();
}

// A mouse click into the pane ends View as a key does, and the desktop
// comes back as it was: nothing of the click reaches it. tmux has no pixel
// reports, so the click comes in cells.
TEST_F(DesktopInTmux, AClickEndsTheViewAndTheDesktopComesBack) {
  StartProgram("", ExamplePath("weighted.grf").string());
  CloseAbout("│ Graph: ");
  const std::string desktop = Session->Capture();
  Session->Keys({"F7"});
  ASSERT_TRUE(WaitForInstead("15", "F1 Help"));
  Session->Bytes(SgrLeft(40, 12, true) + SgrLeft(40, 12, false));
  EXPECT_TRUE(Session->WaitUntil("the desktop as it was",
                                 [&desktop](const std::string& screen) { return screen == desktop; }));
  // A click where the status line has "F7 View": were it taken there too,
  // View would come again and F10 would only end it.
  Session->Keys({"F7"});
  ASSERT_TRUE(WaitForInstead("15", "F1 Help"));
  Session->Bytes(SgrLeft(40, 24, true) + SgrLeft(40, 24, false));
  EXPECT_TRUE(Session->WaitUntil("the desktop as it was again",
                                 [&desktop](const std::string& screen) { return screen == desktop; }));
  Press("F10", "F1 Help │ File management commands");
  Press("Escape", DesktopStatus);
  Session->Keys({"M-x"});
  ExpectShellRestored();
}

TEST_F(DesktopInTmux, MouseOptionsChangedAndConfirmedLastForTheRun) {
  StartProgram();
  CloseAbout();
  Press("M-o", "Specify mouse settings");
  Press("m", "Mouse options");
  const std::string barBefore = DelayBarRow(Session->CaptureLines());
  Session->Keys({"Right", "Right"});
  ASSERT_TRUE(Session->WaitUntil("the delay bar moved", [&](const std::string&) {
    return DelayBarRow(Session->CaptureLines()) != barBefore;
  }));
  const std::string barMoved = DelayBarRow(Session->CaptureLines());
  Session->Keys({"Tab", "Space"});
  ASSERT_TRUE(Session->WaitFor("[X] Reverse mouse buttons"));
  Session->Keys({"Enter"});
  ASSERT_TRUE(WaitForInstead(DesktopStatus, "Mouse options"));

  // Opened again, the dialog shows both settings as they were confirmed.
  Press("M-o", "Specify mouse settings");
  Press("m", "Mouse options");
  EXPECT_TRUE(Session->WaitFor("[X] Reverse mouse buttons"));
  EXPECT_EQ(DelayBarRow(Session->CaptureLines()), barMoved);
  Session->Keys({"Escape"});
  ASSERT_TRUE(WaitForInstead(DesktopStatus, "Mouse options"));

  // The buttons are swapped: the physical right button opens a menu.
  constexpr int FileX = 3;
  Session->Bytes(SgrRight(FileX, 0, true) + SgrRight(FileX, 0, false));
  EXPECT_TRUE(Session->WaitFor("Locate and open a textfile in a View window"));
  EXPECT_TRUE(Session->WaitFor("Exit"));
  Session->Keys({"Escape", "Escape"});
  ASSERT_TRUE(Session->WaitFor(DesktopStatus));
  Session->Keys({"M-x"});
  ExpectShellRestored();
}

// Options, Colors in a real terminal: the desktop's colour changed in the
// foreground picker by keys and confirmed by a click on OK shows on the
// whole desktop at once, as the SGR colours tmux holds for the pane (a row
// names its colour only where it differs from the cell before).
TEST_F(DesktopInTmux, ColorsChangesTheDesktopColourAfterOk) {
  constexpr const char* BlueShade = "\x1b[34m\xe2\x96\x92";   // blue ▒
  constexpr const char* GreenShade = "\x1b[32m\xe2\x96\x92";  // green ▒
  constexpr int OkX = 48, OkRow = 18;
  StartProgram();
  CloseAbout();
  const std::string before = EscapedRow(*Session, 1);
  EXPECT_NE(before.find(BlueShade), std::string::npos) << before;
  Press("M-o", "Specify mouse settings");
  Press("c", "Foreground");
  // The group list has the focus on Desktop, Color; two Tabs reach the
  // foreground picker, and Right goes from blue to green.
  Session->Keys({"Tab", "Tab", "Right"});
  ASSERT_TRUE(Session->WaitUntil("the sample turned green", [&](const std::string&) {
    return EscapedRow(*Session, 15).find("\x1b[32mText") != std::string::npos;
  }));
  EXPECT_EQ(EscapedRow(*Session, 1), before) << "the desktop changed before OK";
  Session->Bytes(SgrLeft(OkX, OkRow, true) + SgrLeft(OkX, OkRow, false));
  ASSERT_TRUE(WaitForInstead(DesktopStatus, "Foreground"));
  ASSERT_TRUE(Session->WaitUntil("the desktop turned green", [&](const std::string&) {
    const std::string row = EscapedRow(*Session, 1);
    return row.find(GreenShade) != std::string::npos && row.find(BlueShade) == std::string::npos;
  }));
  EXPECT_EQ(Session->CaptureEscaped().find(BlueShade), std::string::npos) << "blue left somewhere";
  Session->Keys({"M-x"});
  ExpectShellRestored();
}

// Under NO_COLOR the colour dialog offers the monochrome attributes in
// place of the colour grids.
TEST_F(DesktopInTmux, ColorsUnderNoColorOffersTheMonochromeAttributes) {
  StartProgram("NO_COLOR=1 ");
  CloseAbout();
  Press("M-o", "Specify mouse settings");
  Press("c", "Highlight");
  const std::string screen = Session->Capture();
  for (const char* button : {"( ) Normal", "( ) Highlight", "( ) Underline", "(•) Inverse"})
    EXPECT_NE(screen.find(button), std::string::npos) << button << "\n" << screen;
  EXPECT_EQ(screen.find("Foreground"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("Background"), std::string::npos) << screen;
  Session->Keys({"Escape"});
  ASSERT_TRUE(WaitForInstead(DesktopStatus, "Highlight"));
  Session->Keys({"M-x"});
  ExpectShellRestored();
}

TEST_F(DesktopInTmux, TermSignalRestoresTheTerminal) {
  StartProgram();
  pid_t program = Session->ChildOfShell();
  ASSERT_GT(program, 0);
  ASSERT_EQ(kill(program, SIGTERM), 0);
  ExpectShellRestored(128 + SIGTERM);
}

TEST_F(DesktopInTmux, ResizedWindowIsRedrawnAtItsNewSize) {
  StartProgram();
  CloseAbout();
  Session->ResizeWindow(100, 30);
  std::string desktopRow;
  for (int i = 0; i < 100; ++i) desktopRow += "▒";
  bool redrawn = Session->WaitUntil("showed the desktop at 100 x 30", [&](const std::string&) {
    std::vector<std::string> lines = Session->CaptureLines();
    return lines.size() == 30 && lines[0].find("│ Graph: <untitled>") == 58 &&
           lines[28] == desktopRow && lines[29].find(DesktopStatus) == 1;
  });
  EXPECT_TRUE(redrawn);
  Session->ResizeWindow(80, 25);
  EXPECT_TRUE(Session->WaitUntil("showed the desktop at 80 x 25", [&](const std::string&) {
    std::vector<std::string> lines = Session->CaptureLines();
    return lines.size() == 25 && lines[0].find("│ Graph: <untitled>") == 38;
  }));
  Session->Keys({"M-x"});
  ExpectShellRestored();
}

TEST_F(DesktopInTmux, StoreFileInTheCurrentDirectoryProvidesTheTexts) {
  RegisterShellTypes();
  TResourceFile compiled;
  ASSERT_TRUE(compiled.Open((fs::path(VORNA_PATH).parent_path() / "VORNA.TVR").string()));
  auto strings = compiled.GetAs<TStringList>(rkStrings);
  ASSERT_NE(strings, nullptr);
  TStrListMaker changed;
  for (uint16_t key : strings->Keys())
    ASSERT_TRUE(changed.Put(key, key == sidUntitled ? "<nameless>" : strings->Get(key)));
  TResourceFile store;
  for (const std::string& key : compiled.Keys()) {
    if (key == rkStrings) continue;
    auto object = compiled.Get(key);
    ASSERT_NE(object, nullptr) << key;
    ASSERT_TRUE(store.Put(*object, key));
  }
  ASSERT_TRUE(store.Put(changed, rkStrings));
  ASSERT_TRUE(store.Save((Session->Dir() / "VORNA.TVR").string()));

  StartProgram();
  Session->Keys({"Enter"});
  EXPECT_TRUE(Session->WaitFor("│ Graph: <nameless>"));
  Session->Keys({"M-x"});
  ExpectShellRestored();
}

// File, Change dir as a new user would: the tree of the directory the
// program was started in, down by keys into a subdirectory with a blank in
// its name, Chdir, OK. A shell started from the program afterwards runs in
// the new directory.
TEST_F(DesktopInTmux, ChangeDirMakesTheChosenDirectoryCurrent) {
  std::filesystem::create_directory(Session->Dir() / "Graph Files");
  StartProgram("COMSPEC=/bin/sh ");
  CloseAbout();
  Press("M-f", "Locate and open a textfile in a View window");
  Press("c", "Change Directory");
  const std::string leaf = Session->Dir().filename().string();
  EXPECT_NE(Session->Capture().find("└─┬" + leaf), std::string::npos) << Session->Capture();
  EXPECT_NE(Session->Capture().find("└──Graph Files"), std::string::npos) << Session->Capture();
  Session->Keys({"Tab", "Down", "Space"});
  ASSERT_TRUE(Session->WaitFor("└─┬Graph Files"));
  Session->Keys({"Enter"});
  ASSERT_TRUE(WaitForInstead(DesktopStatus, "Change Directory"));
  Session->Keys({"M-f", "d"});
  ASSERT_TRUE(WaitForInstead("Type EXIT to return to VORNA...", "Graph:"));
  Session->TypeLine("pwd > where.txt; exit");
  EXPECT_TRUE(Session->WaitFor(DesktopStatus));
  EXPECT_EQ(ReadWholeFile(Session->Dir() / "Graph Files" / "where.txt"),
            (Session->Dir() / "Graph Files").string() + "\n");
  Session->Keys({"M-x"});
  ExpectShellRestored();
}
