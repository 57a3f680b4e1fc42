// The menu bar and its boxes driven by keys and mouse, with the status
// line showing the hint of the highlighted entry.
#include "tv/message_box.h"
#include "tv_test_app.h"

namespace {

// Each value is a text attribute with the background in the high digit and the foreground in the
// low one. The disabled colours share their background with the enabled ones, so a greyed entry
// under the highlight still shows as highlighted.
constexpr uint8_t MenuNormal = 0x70, MenuDisabled = 0x78, MenuHot = 0x74, MenuSelected = 0x20,
                  MenuSelectedDisabled = 0x28;

// The first seven rows and twenty columns of the screen with the File menu open. Its entries are
// on rows 2, 3 and 5, with the separator on row 4, which is why the tests look at those rows for
// the highlight.
const char* const FileBoxOpen =
    "  File  Window      \n"
    "▒┌───────────────┐▒▒\n"
    "▒│ Open...    F3 │▒▒\n"
    "▒│ Print      F9 │▒▒\n"
    "▒├───────────────┤▒▒\n"
    "▒│ Exit    Alt+X │▒▒\n"
    "▒└───────────────┘▒▒\n";

class MenuTest : public ::testing::Test {
protected:
  // Term is declared ahead of App, which holds on to it from construction.
  TMemoryTerminal Term;
  TTestApp App{Term};
  // Row 24 is the bottom one at 80 by 25, so this is for tests that leave the screen at that size.
  std::string Status() { return Term.Line(24); }
};

// F10 activates the bar without dropping a box: row 1 still shows the desktop. Column 1 is the
// blank before "File" and is part of the highlight, while column 8 is the W of "Window", which is
// not highlighted. The hint takes the place of the F3 key in the status line.
TEST_F(MenuTest, F10HighlightsTheFirstMenuAndShowsItsHint) {
  App.Script({[&] { App.Key(kbF10); },
              [&] {
                EXPECT_EQ(App.Region(0, 0, 20, 2), "  File  Window      \n"
                                                   "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒\n");
                EXPECT_EQ(Term.AttrAt(1, 0), MenuSelected);
                EXPECT_EQ(Term.AttrAt(2, 0), 0x24);  // the hot letter of the highlight
                EXPECT_EQ(Term.AttrAt(8, 0), MenuHot);
                EXPECT_EQ(Term.AttrAt(9, 0), MenuNormal);
                EXPECT_EQ(App.Region(0, 24, 36, 1), " F1 Help │ File management commands \n");
                App.Key(kbDown);
              },
              [&] {
                EXPECT_EQ(App.Region(0, 0, 20, 7), FileBoxOpen);
                App.Key(kbEsc);
                // After both presses the next step expects the ordinary status line again, and no
                // command may have been sent.
                App.Key(kbEsc);
              },
              [&] { EXPECT_EQ(App.Region(0, 24, 18, 1), " F1 Help  F3 Open \n"); }});
  EXPECT_TRUE(App.Commands.empty());
}

// Alt+F opens the box at once with its first entry highlighted. Each step checks the effect of the
// key pressed at the end of the step before, so the order of the steps is the path of the
// highlight: rows 2, 3, 5, then the Window menu.
TEST_F(MenuTest, AltLetterOpensTheMenuAndArrowsMoveTheHighlight) {
  App.Script({[&] { App.Key(kbAltF); },
              [&] {
                EXPECT_EQ(App.Region(0, 0, 20, 7), FileBoxOpen);
                EXPECT_EQ(Term.AttrAt(5, 2), MenuSelected);
                EXPECT_NE(Status().find("│ Open a file"), std::string::npos);
                App.Key(kbDown);
              },
              [&] {
                EXPECT_EQ(Term.AttrAt(5, 3), MenuSelected);
                EXPECT_EQ(Term.AttrAt(5, 2), MenuNormal);
                EXPECT_NE(Status().find("│ Print the file"), std::string::npos);
                App.Key(kbDown);  // over the separator
              },
              [&] {
                EXPECT_EQ(Term.AttrAt(5, 5), MenuSelected);
                EXPECT_NE(Status().find("│ Exit this program"), std::string::npos);
                App.Key(kbRight);  // the next menu drops down in its place
              },
              [&] {
                EXPECT_EQ(App.Region(7, 1, 24, 1), "┌──────────────────────┐\n");
                EXPECT_EQ(App.Region(7, 2, 24, 1), "│ Tile                 │\n");
                EXPECT_NE(Status().find("│ Tile the windows"), std::string::npos);
                App.Key(kbEsc);
                App.Key(kbEsc);
              }});
}

// The small screen cuts the box off after its first entry. Growing back must draw all of it, so
// the box has to keep its full size and not the clipped one.
TEST_F(MenuTest, OpenBoxComesBackWholeAfterTheScreenShrinksAndGrows) {
  App.Script({[&] { App.Key(kbAltF); },
              [&] { Term.Resize({20, 4}); },
              [&] {
                EXPECT_EQ(App.Region(0, 0, 20, 3), "  File  Window      \n"
                                                   "▒┌───────────────┐▒▒\n"
                                                   "▒│ Open...    F3 │▒▒\n");
                Term.Resize({80, 25});
              },
              [&] {
                EXPECT_EQ(App.Region(0, 0, 20, 7), FileBoxOpen);
                App.Key(kbEsc);
                App.Key(kbEsc);
              }});
}

// A box opened on a screen too small for it is pushed up and left; when the
// screen grows it hangs under its title again.
TEST_F(MenuTest, BoxOpenedOnASmallScreenIsPlacedAgainWhenTheScreenGrows) {
  // The order matters: the box must open while the screen is 12 by 3, where it cannot fit. Its
  // proper place is column 7, one to the left of the W in the bar.
  App.Script({[&] { Term.Resize({12, 3}); },
              [&] { App.Key(kbAltW); },
              [&] { Term.Resize({80, 25}); },
              [&] {
                EXPECT_EQ(App.Region(6, 1, 26, 2), "▒┌──────────────────────┐▒\n"
                                                   "▒│ Tile                 │▒\n");
                App.Key(kbEsc);
                App.Key(kbEsc);
              }});
}

// One key, one frame: moving from one open menu to the next never shows
// the picture in between, with no box open.
TEST_F(MenuTest, RightInAnOpenMenuSendsOneFrame) {
  int before = 0;
  App.Script({[&] { App.Key(kbAltF); },
              [&] {
                // The count is taken after the File box has been shown and before Right is
                // handled, so the difference is the frames of that one key.
                before = Term.FramesPresented();
                App.Key(kbRight);
              },
              [&] {
                EXPECT_EQ(Term.FramesPresented() - before, 1);
                App.Key(kbEsc);
                App.Key(kbEsc);
              }});
}

TEST_F(MenuTest, F10AgainClosesTheMenu) {
  bool open = false;
  App.Script({[&] { App.Key(kbAltF); },
              [&] { App.Key(kbF10); },
              [&] { open = TheTopView != nullptr; App.Key(kbF3); }});
  EXPECT_FALSE(open);
  EXPECT_EQ(App.Commands, (std::vector<uint16_t>{cmOpen}));
}

// Enter takes the entry highlighted on opening, which is Open, and the letter p takes Print
// without moving the highlight there first.
TEST_F(MenuTest, EnterAndHotLettersSelectEntries) {
  App.Script({[&] { App.Key(kbAltF); App.Key(kbEnter); },
              [&] { App.Key(kbAltF); App.Key('p'); }});
  EXPECT_EQ(App.Commands, (std::vector<uint16_t>{cmOpen, cmTestPrint}));
}

// The highlight can rest on a disabled entry, but Enter and its hot letter do nothing there: the
// box must still be open a step later. F9 is tried last, after the menu is left, to cover the
// route that bypasses it.
TEST_F(MenuTest, DisabledEntryIsGreyedAndCannotBeChosen) {
  TView::DisableCommand(cmTestPrint);
  App.Script({[&] { App.Key(kbAltF); },
              [&] {
                EXPECT_EQ(Term.AttrAt(5, 3), MenuDisabled);
                App.Key(kbDown);
              },
              [&] {
                EXPECT_EQ(Term.AttrAt(5, 3), MenuSelectedDisabled);
                App.Key(kbEnter);
                App.Key('p');
              },
              [&] {
                EXPECT_EQ(App.Region(0, 0, 20, 7), FileBoxOpen);
                App.Key(kbEsc);
                App.Key(kbEsc);
                App.Key(kbF9);  // its shortcut is dead too
              }});
  EXPECT_TRUE(App.Commands.empty());
}

// F9 is pressed twice, before the box and while it is up, and cmTestPrint must appear just once.
// Esc then closes the box, so its result is cmCancel.
TEST_F(MenuTest, ShortcutKeyWorksWithTheMenuClosedButNotInsideAModalDialog) {
  App.RunMessage = [] { return MessageBox("Busy", nullptr, mfError | mfOKButton); };
  App.Script({[&] { App.Key(kbF9); },
              [&] { TEvent e = TEvent::Command(evCommand, cmTestMessage); App.PutEvent(e); },
              [&] { App.Key(kbF9); },
              [&] { App.Key(kbEsc); }});
  EXPECT_EQ(App.Commands, (std::vector<uint16_t>{cmTestPrint, cmTestMessage}));
  EXPECT_EQ(App.LastMessageResult, cmCancel);
}

// Covers both ways of using the mouse: a click on a title leaves the box open for a second click,
// while a drag opens it and chooses the entry under the release, Print on row 3. The last two
// clicks open Window and then press far outside, which closes it and adds no command.
TEST_F(MenuTest, MouseClicksAndDragsChooseEntries) {
  App.Script({[&] { App.Click(3, 0); },
              [&] {
                EXPECT_EQ(App.Region(0, 0, 20, 7), FileBoxOpen);
                App.Click(4, 2);
              },
              [&] { App.Drag(3, 0, 5, 3); },
              [&] { App.Click(9, 0); },
              [&] { App.Click(60, 15); },
              [&] { EXPECT_EQ(App.Region(0, 1, 20, 1), "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒\n"); }});
  EXPECT_EQ(App.Commands, (std::vector<uint16_t>{cmOpen, cmTestPrint}));
}

// Leaving the menus, by a drag released outside them or a press on the bare
// part of the bar, closes them all and chooses nothing.
TEST_F(MenuTest, ReleaseOutsideOrPressOnTheBareBarClosesEveryMenu) {
  // Both start as true, so a step that never ran fails the test too.
  bool afterDrag = true, afterBarePress = true;
  App.Script({[&] {
                App.Mouse(TInputKind::MouseDown, 3, 0, mbLeftButton);
                // The pointer passes over Open on its way out, so an entry has been highlighted by
                // the time the button is released at (60, 15); it must not be chosen.
                App.Mouse(TInputKind::MouseMove, 4, 2, mbLeftButton);
                App.Mouse(TInputKind::MouseMove, 60, 15, mbLeftButton);
                App.Mouse(TInputKind::MouseUp, 60, 15, 0);
              },
              [&] {
                afterDrag = TheTopView != nullptr;
                App.Key(kbAltF);
              },
              [&] { App.Click(40, 0); },
              [&] {
                // TheTopView is the view running modally, so null means that no menu is active any
                // more, neither a box nor the bar.
                afterBarePress = TheTopView != nullptr;
                EXPECT_EQ(App.Region(0, 24, 18, 1), " F1 Help  F3 Open \n");
              }});
  EXPECT_FALSE(afterDrag) << "a menu stayed open after the drag left it";
  EXPECT_FALSE(afterBarePress) << "the bar stayed active after a press on its bare part";
  EXPECT_TRUE(App.Commands.empty());
}

// A shortcut typed straight after the key that opens a menu, before the
// program had a moment to look, still chooses its entry.
TEST_F(MenuTest, ShortcutTypedAheadIntoAnOpeningMenuChoosesItsEntry) {
  // Both keys are queued in one step, so F3 is already waiting when the menu opens. The menu has
  // to take it; it must be neither lost nor handled twice, as the single cmOpen shows.
  App.Script({[&] {
    App.Key(kbAltF);
    App.Key(kbF3);
  }});
  EXPECT_EQ(App.Commands, (std::vector<uint16_t>{cmOpen}));
}

}  // namespace
