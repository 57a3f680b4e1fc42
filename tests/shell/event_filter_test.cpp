// The application's event filter: help requests from anywhere, and mouse
// presses of any button but the left one dropped, dialogs included.
#include <algorithm>
#include <filesystem>

#include "shell/shell_globals.h"
#include "shell_test_app.h"
#include "test_files.h"
#include "tv/globals.h"

namespace {

// The tests take this text as the sign that a help request was acted on: without a help file, each
// request ends in this message box.
constexpr const char* NoHelpText = "Could not open help file.";

// Members are built in the order Dir, Term, App and destroyed in reverse, so App goes before the
// terminal it holds. Tests that need several runs make local applications and leave App unused.
class EventFilter : public ::testing::Test {
protected:
  // SetUp runs after App has been constructed, so this assignment is the one in force when a test
  // starts. The name points into an empty directory until a test puts something there.
  void SetUp() override { HelpFileName = MissingHelpFile(); }
  std::string MissingHelpFile() const { return (Dir.Path() / "VORNA.TVH").string(); }
  // The copy goes to the name SetUp chose, and must be made before the script presses F1.
  void MakeHelpFile() { std::filesystem::copy_file(CompiledHelpFile(), HelpFileName); }
  TTempDir Dir;
  TMemoryTerminal Term;
  TShellTestApp App{Term};
};

}  // namespace

TEST_F(EventFilter, OnlyTheLeftButtonOpensAMenu) {
  struct TCase {
    uint8_t Buttons;
    bool Opens;
  };
  // The third row holds the left button together with the right one and must still open nothing,
  // so testing the left bit alone would not be enough: the whole mask has to match.
  const TCase cases[] = {{MouseButtonRight, false},
                         {MouseButtonMiddle, false},
                         {MouseButtonLeft | MouseButtonRight, false},
                         {MouseButtonLeft, true}};
  for (const TCase& c : cases) {
    // Each row gets its own terminal and application, so no menu or dialog from one row reaches
    // the next.
    TMemoryTerminal term;
    TShellTestApp app(term);
    bool opened = false;
    app.Script({[&] { app.Key(kbEnter); },
                [&] { app.Click(3, 0, c.Buttons); },
                [&] {
                  opened = TheTopView != nullptr;
                  if (opened) app.Key(kbEsc);
                },
                [&] {
                  if (opened) app.Key(kbEsc);
                }});
    EXPECT_EQ(opened, c.Opens) << "buttons " << int(c.Buttons);
  }
}

// A menu opened from the keyboard takes any release over an entry as a
// choice, so the whole right-button gesture must go, not just its press.
TEST_F(EventFilter, RightClickAndDragInAnOpenMenuChooseNothing) {
  int exitRow = -1;
  // The last step sets this flag. If the program ends earlier, that step is not run and the flag
  // stays false.
  bool stillRunning = false;
  bool menuStayed = false;
  App.Script({[&] { App.Key(kbEnter); },
              [&] { App.Key(kbAltF); },
              [&] {
                const std::string screen = Screen(Term);
                // The row is the count of line breaks before "Exit", less one because the screen
                // text itself begins with a line break. Nine breaks before the word give row 8.
                exitRow = static_cast<int>(std::count(
                              screen.begin(), screen.begin() + screen.find("Exit"), '\n')) - 1;
                // Press two rows above Exit, drag down to it, release there. The release carries
                // button mask 0, so by itself it does not tell that the right button began the
                // gesture.
                App.Mouse(TInputKind::MouseDown, 4, exitRow - 2, MouseButtonRight);
                App.Mouse(TInputKind::MouseMove, 4, exitRow, MouseButtonRight);
                App.Mouse(TInputKind::MouseUp, 4, exitRow, 0);
              },
              [&] {
                menuStayed = TheTopView != nullptr;
                EXPECT_TRUE(Shows(Term, "Exit"));
                App.Key(kbEsc);
              },
              [&] {
                // A left click after the dropped gesture still chooses.
                App.Key(kbAltF);
                // This hits the cell where the dropped gesture ended. That it ends the program
                // also proves that exitRow was right.
                App.Click(4, exitRow);
              },
              [&] { stillRunning = true; }});
  EXPECT_GT(exitRow, 0);
  EXPECT_TRUE(menuStayed) << "the right-button gesture closed the File menu";
  EXPECT_FALSE(stillRunning) << "a left click on Exit did not end the program";
}

TEST_F(EventFilter, RightClickOnADialogButtonDoesNothing) {
  constexpr int OkX = 38, OkY = 17;  // the About box's button
  // No Enter is sent first, so the About box is still open and is the dialog under test. The left
  // click on the same cell then closes it, which shows that the right click did hit the button.
  App.Script({[&] { App.Click(OkX, OkY, MouseButtonRight); },
              [&] {
                EXPECT_TRUE(Shows(Term, "About Vorna"));
                App.Click(OkX, OkY, MouseButtonLeft);
              },
              [&] { EXPECT_FALSE(Shows(Term, "About Vorna")); }});
}

// The status line takes its clicks before the application sees them, so the
// filter must act first there too: a right click on "F1 Help" asks nothing.
TEST_F(EventFilter, OnlyTheLeftButtonRunsAStatusLineItem) {
  // Rows count from 0, so 24 is the bottom row of the 25-line screen.
  constexpr int HelpItemX = 2, StatusRow = 24;
  App.Script({[&] { App.Key(kbEnter); },
              [&] { App.Click(HelpItemX, StatusRow, MouseButtonRight); },
              [&] {
                EXPECT_FALSE(Shows(Term, NoHelpText));
                App.Click(HelpItemX, StatusRow, MouseButtonLeft);
              },
              [&] {
                EXPECT_TRUE(Shows(Term, NoHelpText));
                App.Key(kbEnter);
              }});
}

TEST_F(EventFilter, HelpKeyWithoutAHelpFileShowsTheMessageEachTime) {
  // The second F1 checks that closing the message leaves help ready to be asked for again.
  App.Script({[&] { App.Key(kbEnter); },
              [&] { App.Key(kbF1); },
              [&] {
                EXPECT_TRUE(Shows(Term, NoHelpText));
                App.Key(kbEnter);
              },
              [&] {
                EXPECT_FALSE(Shows(Term, NoHelpText));
                App.Key(kbF1);
              },
              [&] {
                EXPECT_TRUE(Shows(Term, NoHelpText));
                App.Key(kbEnter);
              }});
}

TEST_F(EventFilter, HelpKeyInsideTheHelpMessageDoesNotOpenASecondOne) {
  // F1 is pressed twice but Enter once before the last check. A second message would still be open
  // there.
  App.Script({[&] { App.Key(kbEnter); },
              [&] { App.Key(kbF1); },
              [&] { App.Key(kbF1); },
              [&] { App.Key(kbEnter); },
              [&] {
                EXPECT_EQ(TheTopView, nullptr);
                EXPECT_FALSE(Shows(Term, NoHelpText));
              }});
}

TEST_F(EventFilter, HelpKeyWorksInsideADialog) {
  // F1 comes while the About box is open. The message lies over the box, and closing it must leave
  // the box in place.
  App.Script({[&] { App.Key(kbF1); },
              [&] {
                EXPECT_TRUE(Shows(Term, NoHelpText));
                EXPECT_TRUE(Shows(Term, "About Vorna"));
                App.Key(kbEnter);
              },
              [&] {
                EXPECT_FALSE(Shows(Term, NoHelpText));
                EXPECT_TRUE(Shows(Term, "About Vorna"));
                App.Key(kbEnter);
              }});
}

TEST_F(EventFilter, HelpMenuEntriesAskForHelpToo) {
  for (char entry : {'c', 'h'}) {
    TMemoryTerminal term;
    TShellTestApp app(term);
    // Set again for each new application, after it is constructed, as SetUp does for App.
    HelpFileName = MissingHelpFile();
    bool shown = false;
    app.Script({[&] { app.Key(kbEnter); },
                [&] {
                  app.Key(kbAltH);
                  // Both keys are queued in one step: Alt+H opens the menu, which then reads the
                  // letter as its choice.
                  app.Key(static_cast<uint16_t>(entry));
                },
                [&] {
                  shown = Shows(term, NoHelpText);
                  app.Key(kbEnter);
                }});
    EXPECT_TRUE(shown) << "entry " << entry;
  }
}

TEST_F(EventFilter, HelpFileThatIsADirectoryShowsTheMessage) {
  // The name exists but cannot be read as a file, so a mere check for existence would not be
  // enough to bring up the message.
  std::filesystem::create_directory(HelpFileName);
  bool shown = false;
  App.Script({[&] { App.Key(kbEnter); },
              [&] { App.Key(kbF1); },
              [&] {
                shown = Shows(Term, NoHelpText);
                App.Key(kbEnter);
              }});
  EXPECT_TRUE(shown);
}

TEST_F(EventFilter, ReadableHelpFileOpensTheHelpWindowWithoutAMessage) {
  MakeHelpFile();
  App.Script({[&] { App.Key(kbEnter); },
              [&] { App.Key(kbF1); },
              [&] {
                EXPECT_TRUE(Shows(Term, "Help"));
                // The word "Help" also stands in the status line, so this sentence from the help
                // text is the check that proves the window opened.
                EXPECT_TRUE(Shows(Term, "The desktop is VORNA's main screen"));
                EXPECT_FALSE(Shows(Term, NoHelpText));
                App.Key(kbEsc);
              },
              [&] { EXPECT_EQ(TheTopView, nullptr); }});
}
