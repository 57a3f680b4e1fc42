// Tile, Cascade, Close all and Print are usable only while a tileable
// (text) window is on the desktop; the menus grey them otherwise.
#include "resources/program_codes.h"
#include "shell_test_app.h"
#include "tv/desktop.h"
#include "tv/globals.h"
#include "tv/window.h"

namespace {

// The menu colours of the colour palette: normal, disabled, and the
// highlighted disabled entry.
constexpr uint8_t MenuNormal = 0x70;
constexpr uint8_t MenuDisabled = 0x78;
constexpr uint8_t MenuSelectedDisabled = 0x28;

// Columns inside the entry texts of the File and Window menu boxes, clear of
// the hot letters, and the rows of the entries.
constexpr int FileTextX = 4;
constexpr int WindowTextX = 28;
constexpr int OpenTextRow = 2, PrintRow = 3, ChangeDirRow = 5;
constexpr int TileRow = 2, CascadeRow = 3, CloseAllRow = 4, SizeMoveRow = 6, CloseRow = 10;

// A text window stand-in: tileable, and counting the print broadcasts.
class TTileableWindow : public TWindow {
public:
  // Setting ofTileable is what makes the four list commands usable once this window is on the
  // desktop.
  TTileableWindow() : TWindow(TRect(0, 0, 30, 10), "Text", wnNoNumber) {
    Options |= ofTileable;
    EventMask |= evBroadcast;
  }
  void HandleEvent(TEvent& event) override {
    // Counted before the base class sees the event, so nothing it does with the broadcast can hide
    // it from the count.
    if (event.What == evBroadcast && event.Message.Command == cmPrintViewer) ++Prints;
    TWindow::HandleEvent(event);
  }
  int Prints = 0;
};

class WindowCommands : public ::testing::Test {
protected:
  // True only when all four commands are in the asked state. A mixture gives false for either
  // argument, so expecting true for `false` proves that each one is off, not just that some are.
  bool ListCommandsEnabled(bool enabled) const {
    for (uint16_t command : {cmTile, cmCascade, cmCloseAll, cmPrint})
      if (TView::CommandEnabled(command) != enabled) return false;
    return true;
  }
  // Needs the background to be present: the size is unsigned, so an empty desktop would give a
  // huge number instead of -1.
  size_t DeskTopWindows() const { return DeskTop->Views().size() - 1; }  // less the background
  TMemoryTerminal Term;
  // Declared after Term because members are built in that order and the application takes the
  // terminal by reference; it is also destroyed first.
  TShellTestApp App{Term};
};

}  // namespace

TEST_F(WindowCommands, AreGreyedInTheMenusWhileNoTextWindowExists) {
  App.Script({[&] { App.Key(kbEnter); },
              [&] {
                EXPECT_TRUE(ListCommandsEnabled(false));
                App.Key(kbAltF);
              },
              [&] {
                EXPECT_EQ(Term.AttrAt(FileTextX, PrintRow), MenuDisabled);
                EXPECT_EQ(Term.AttrAt(FileTextX, ChangeDirRow), MenuNormal);
                // Three steps right lead from the File menu to the Window menu, where Tile is the
                // highlighted entry.
                App.Key(kbRight);
                App.Key(kbRight);
                App.Key(kbRight);
              },
              [&] {
                // The status line still explains the highlighted entry although it is disabled.
                EXPECT_EQ(TrimRight(Term.Line(24)),
                          " F1 Help │ Arrange all windows on desktop without overlap");
                EXPECT_EQ(Term.AttrAt(WindowTextX, TileRow), MenuSelectedDisabled);
                for (int row : {CascadeRow, CloseAllRow, SizeMoveRow, CloseRow})
                  EXPECT_EQ(Term.AttrAt(WindowTextX, row), MenuDisabled) << "row " << row;
                App.Key(kbEsc);
              },
              [&] { App.Key(kbEsc); }});
}

// The window is hidden at the end, not removed, which shows that a tileable window has to be
// visible to keep the commands enabled.
TEST_F(WindowCommands, AreEnabledWhileATileableWindowIsOnTheDesktop) {
  auto* window = new TTileableWindow;
  App.Script({[&] { App.Key(kbEnter); },
              [&] { DeskTop->Insert(window); },
              [&] {
                EXPECT_TRUE(ListCommandsEnabled(true));
                App.Key(kbAltF);
              },
              [&] {
                EXPECT_EQ(Term.AttrAt(FileTextX, PrintRow), MenuNormal);
                EXPECT_NE(Term.AttrAt(FileTextX, OpenTextRow), MenuDisabled);
                App.Key(kbEsc);
              },
              [&] { App.Key(kbEsc); },
              [&] { window->Hide(); },
              [&] { EXPECT_TRUE(ListCommandsEnabled(false)); }});
}

TEST_F(WindowCommands, PrintPostsTheBroadcastToTheWindows) {
  // The last step reads the counter through this pointer, so the window must still exist then.
  auto* window = new TTileableWindow;
  App.Script({[&] { App.Key(kbEnter); },
              [&] { DeskTop->Insert(window); },
              [&] {
                // Both keys are queued in one step: Alt-F opens the menu and the letter picks
                // Print. The broadcast has arrived by the next step.
                App.Key(kbAltF);
                App.Key('p');
              },
              [&] { EXPECT_EQ(window->Prints, 1); }});
}

TEST_F(WindowCommands, CloseAllClosesEveryWindowAndGreysTheCommandsAgain) {
  App.Script({[&] { App.Key(kbEnter); },
              [&] {
                DeskTop->Insert(new TTileableWindow);
                DeskTop->Insert(new TTileableWindow);
              },
              [&] {
                // Starting from two windows shows that the zero below comes from the command.
                EXPECT_EQ(DeskTopWindows(), 2u);
                App.Key(kbAltW);
                App.Key('o');
              },
              [&] {
                EXPECT_EQ(DeskTopWindows(), 0u);
                EXPECT_TRUE(ListCommandsEnabled(false));
              }});
}
