// Windows on the desktop: moved, resized, zoomed and closed by keyboard and
// mouse, cycled, tiled and cascaded, and kept inside a shrinking screen.
#include "tv/dialog.h"
#include "tv/frame.h"
#include "tv/window.h"
#include "tv_test_app.h"

namespace {

class WindowTest : public ::testing::Test {
protected:
  // The tests rely on the last window inserted being in front and current. The number is the digit
  // that selects the window with Alt, and a window is left out of tiling unless tileable is set.
  TWindow* AddWindow(TRect r, const char* title, int16_t number, bool tileable = false) {
    auto* w = new TWindow(r, title, number);
    if (tileable) w->Options |= ofTileable;
    DeskTop->Insert(w);
    return w;
  }
  bool OnDesk(TView* v) { return DeskTop->Contains(v); }

  TMemoryTerminal Term;
  TTestApp App{Term};
};

TEST_F(WindowTest, ActiveWindowFrameShowsTitleNumberAndIcons) {
  AddWindow(TRect(10, 3, 34, 8), "Notes", 2);
  App.Script({[&] {
    // The desktop starts at screen row 1, so the window's top is row 4.
    EXPECT_EQ(App.Region(9, 3, 27, 7),
              "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒\n"
              "▒╔═[■]═══ Notes ══2═[↑]═╗▒▒\n"
              "▒║                      ║▒▒\n"
              "▒║                      ║▒▒\n"
              "▒║                      ║▒▒\n"
              "▒╚══════════════════════╝▒▒\n"
              "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒\n");
    EXPECT_EQ(Term.AttrAt(10, 4), 0x1F);  // active frame: white on blue
    EXPECT_EQ(Term.AttrAt(13, 4), 0x1A);  // close icon
  }});
}

TEST_F(WindowTest, MovedAndResizedByKeyboard) {
  TWindow* w = AddWindow(TRect(10, 3, 40, 13), "A", 1);
  App.Script({[&] {
                // Keys pushed in a step are read only after it returns, so results are checked in
                // the next step. Plain arrows move the window by 2 and 1, to (12, 4, 42, 14);
                // arrows with Shift then move only its lower right corner, to (43, 15).
                App.Key(kbCtrlF5);
                App.Key(kbRight);
                App.Key(kbRight);
                App.Key(kbDown);
                App.Key(kbRight, ShiftLeft);
                App.Key(kbDown, ShiftLeft);
                App.Key(kbEnter);
              },
              [&] {
                EXPECT_EQ(w->GetBounds(), TRect(12, 4, 43, 15));
                App.Key(kbCtrlF5);
                App.Key(kbLeft);
                App.Key(kbEsc);  // Esc puts it back where it was
              },
              [&] { EXPECT_EQ(w->GetBounds(), TRect(12, 4, 43, 15)); }});
}

TEST_F(WindowTest, StatusLineShowsTheDraggingContextWhileSizing) {
  AddWindow(TRect(10, 3, 40, 13), "A", 1);
  uint16_t during = 0;
  App.Script({[&] { App.Key(kbCtrlF5); },
              [&] {
                // The sizing loop waits for input too, so this step runs in the middle of it and
                // can see the context. Enter must follow, or the loop would still be open when the
                // steps run out.
                during = App.TopView()->GetHelpCtx();
                App.Key(kbEnter);
              }});
  EXPECT_EQ(during, hcDragging);
}

TEST_F(WindowTest, MovedByDraggingTheTitleAndResizedByTheCorner) {
  TWindow* w = AddWindow(TRect(10, 3, 40, 13), "A", 1);
  // Row 3 of the desktop is row 4 of the screen, so this grabs the title row and moves the window
  // by 5 columns and 2 rows.
  App.Script({[&] { App.Drag(20, 4, 25, 6); },
              [&] {
                EXPECT_EQ(w->GetBounds(), TRect(15, 5, 45, 15));
                // The lower right corner is at screen (44, 15).
                App.Drag(44, 15, 49, 17);
              },
              [&] { EXPECT_EQ(w->GetBounds(), TRect(15, 5, 50, 17)); }});
}

TEST_F(WindowTest, ClosedByKeyboardAndByTheCloseIcon) {
  TWindow* first = AddWindow(TRect(10, 3, 40, 13), "A", 1);
  TWindow* second = AddWindow(TRect(20, 5, 50, 15), "B", 2);
  // The second window was inserted last, so it is the one Alt+F3 closes.
  App.Script({[&] { App.Key(kbAltF3); },
              [&] {
                EXPECT_FALSE(OnDesk(second));
                EXPECT_EQ(DeskTop->Current, first);
                App.Click(13, 4);  // [■] of the first window
              },
              [&] {
                EXPECT_FALSE(OnDesk(first));
                // With no window left to close, the command is disabled again.
                EXPECT_FALSE(TView::CommandEnabled(cmClose));
              }});
}

TEST_F(WindowTest, ZoomedByKeyAndByTheZoomIcon) {
  TWindow* w = AddWindow(TRect(10, 3, 40, 13), "A", 1);
  App.Script({[&] { App.Key(kbF5); },
              [&] {
                EXPECT_EQ(w->GetBounds(), TRect(0, 0, 80, 23));
                EXPECT_EQ(App.Region(74, 1, 6, 1), "═[↕]═╗\n");
                // The zoomed window ends in column 79, which puts the middle of its zoom icon in
                // column 76; the desktop's top row is screen row 1. A second zoom brings back the
                // bounds from before the first.
                App.Click(76, 1);
              },
              [&] { EXPECT_EQ(w->GetBounds(), TRect(10, 3, 40, 13)); }});
}

TEST_F(WindowTest, NextAndPrevCycleTheWindows) {
  TWindow* a = AddWindow(TRect(0, 0, 30, 10), "A", 1);
  TWindow* b = AddWindow(TRect(5, 2, 35, 12), "B", 2);
  TWindow* c = AddWindow(TRect(10, 4, 40, 14), "C", 3);
  std::vector<TView*> fronts;
  // C is in front at the start. F6 goes on to A and then B, Shift+F6 goes back to A, and Alt+3
  // picks C by its number. Each step records the effect of the key pushed by the step before it.
  App.Script({[&] { App.Key(kbF6); },
              [&] { fronts.push_back(DeskTop->Current); App.Key(kbF6); },
              [&] { fronts.push_back(DeskTop->Current); App.Key(kbShiftF6); },
              [&] { fronts.push_back(DeskTop->Current); App.Key(kbAlt3); },
              [&] { fronts.push_back(DeskTop->Current); }});
  EXPECT_EQ(fronts, (std::vector<TView*>{a, b, a, c}));
  EXPECT_EQ(DeskTop->First(), c);
}

TEST_F(WindowTest, TileAndCascadeArrangeTileableWindows) {
  TWindow* a = AddWindow(TRect(0, 0, 30, 10), "A", 1, true);
  TWindow* b = AddWindow(TRect(5, 2, 35, 12), "B", 2, true);
  TWindow* c = AddWindow(TRect(10, 4, 40, 14), "C", 3, true);
  TWindow* fixed = AddWindow(TRect(1, 1, 21, 7), "D", 4);
  // The window named fixed is in front but not tileable, so it is passed over and C counts as the
  // front one. The 23 rows of the second column are split into 11 and 12.
  App.Tile();
  // Three windows: one column of one, one of two; the front one first.
  EXPECT_EQ(c->GetBounds(), TRect(0, 0, 40, 23));
  EXPECT_EQ(b->GetBounds(), TRect(40, 0, 80, 11));
  EXPECT_EQ(a->GetBounds(), TRect(40, 11, 80, 23));
  EXPECT_EQ(fixed->GetBounds(), TRect(1, 1, 21, 7));
  // Cascading runs from back to front: each window starts one cell further right and down, and all
  // reach the desktop's lower right corner.
  App.Cascade();
  EXPECT_EQ(a->GetBounds(), TRect(0, 0, 80, 23));
  EXPECT_EQ(b->GetBounds(), TRect(1, 1, 80, 23));
  EXPECT_EQ(c->GetBounds(), TRect(2, 2, 80, 23));
}

// Windows held to their minimum size by many neighbours are moved back
// onto the desktop, the front one included.
TEST_F(WindowTest, TileAndCascadeOfManyWindowsKeepEveryOneOnTheDesktop) {
  std::vector<TWindow*> windows;
  // One cell per window would start the last of the 26 at (25, 25), below a desktop of 23 rows, so
  // plain cascading cannot keep them all inside.
  for (int i = 0; i < 26; ++i) windows.push_back(AddWindow(TRect(0, 0, 30, 10), "W", 0, true));
  const TRect desk = DeskTop->GetExtent();
  for (const char* arrangement : {"tile", "cascade"}) {
    if (arrangement[0] == 't') App.Tile(); else App.Cascade();
    for (TWindow* w : windows) {
      const TRect b = w->GetBounds();
      EXPECT_TRUE(b.A.X >= desk.A.X && b.A.Y >= desk.A.Y && b.B.X <= desk.B.X &&
                  b.B.Y <= desk.B.Y)
          << arrangement << ": " << b.A.X << "," << b.A.Y << " to " << b.B.X << "," << b.B.Y;
    }
  }
  // This runs after both arrangements, so it checks the cascade; the window inserted last is the
  // front one.
  EXPECT_EQ(windows.back()->GetBounds().B, desk.B) << "the front window ends in the corner";
}

TEST_F(WindowTest, ShrinkingScreenKeepsWindowsInsideAndNeverCrashes) {
  TWindow* w = AddWindow(TRect(40, 10, 75, 20), "A", 1);
  App.Script({[&] { Term.Resize({60, 20}); },
              [&] {
                TRect r = w->GetBounds();
                EXPECT_LE(r.B.X, DeskTop->Size.X);
                EXPECT_LE(r.B.Y, DeskTop->Size.Y);
                // Two of the 20 rows go to the menu bar and the status line, which takes the last
                // row, 19.
                EXPECT_EQ(DeskTop->Size, (TPoint{60, 18}));
                EXPECT_EQ(StatusLine->Origin.Y, 19);
                Term.Resize({12, 3});
              },
              [&] {
                EXPECT_EQ(Term.Line(0).size(), std::string("  File  Wind").size());
                // Opens a menu although the desktop has only one row left, and the next step
                // leaves it again.
                App.Key(kbAltF);
              },
              [&] { App.Key(kbEsc); App.Key(kbEsc); }});
}

TEST_F(WindowTest, ADialogKeepsItsSizeWhileTheScreenShrinksAndGrows) {
  TWindow* window = AddWindow(TRect(10, 2, 50, 12), "Sizable", 1);
  window->Flags |= wfGrow;
  auto* dialog = new TDialog(TRect(15, 4, 65, 19), "Fixed");
  DeskTop->Insert(dialog);
  App.Script({[&] { Term.Resize({20, 5}); },
              [&] {
                EXPECT_EQ(dialog->Size, (TPoint{50, 15}));
                // The dialog cannot fit in 20 columns and 3 rows, so it moves to the desktop's
                // corner and sticks out, while the growable window is made to fit.
                EXPECT_EQ(dialog->Origin, (TPoint{0, 0}));
                EXPECT_LE(window->GetBounds().B.X, DeskTop->Size.X);
                Term.Resize({80, 25});
              },
              [&] {
                EXPECT_EQ(dialog->Size, (TPoint{50, 15}));
                // The dialog stays in the corner instead of returning to (15, 4). Its 50 columns
                // and 15 rows end at desktop cell (49, 14), which is screen (49, 15).
                EXPECT_EQ(App.Region(0, 1, 1, 1), "╔\n");
                EXPECT_EQ(App.Region(49, 15, 1, 1), "╝\n");
              }});
}

// A screen squeezed to nothing (or to one row) and back has its menu bar,
// status line and desktop in their rows again; a zoomed window then fills
// the desktop exactly.
TEST(ScreenSqueezed, ToNothingAndBackPutsBarLineAndDesktopBack) {
  for (TTermSize squeezed : {TTermSize{0, 0}, TTermSize{80, 1}, TTermSize{10, 3}}) {
    SCOPED_TRACE(std::to_string(squeezed.Columns) + "x" + std::to_string(squeezed.Rows));
    TMemoryTerminal term;
    TTestApp app{term};
    auto* window = new TWindow(TRect(10, 3, 40, 13), "A", 1);
    DeskTop->Insert(window);
    // The two resizes are separate steps so that the program lays itself out at the squeezed size
    // before it grows back.
    app.Script({[&] { term.Resize(squeezed); },
                [&] { term.Resize({80, 25}); },
                [&] {
                  EXPECT_EQ(static_cast<TView*>(MenuBar)->GetBounds(), TRect(0, 0, 80, 1));
                  EXPECT_EQ(static_cast<TView*>(StatusLine)->GetBounds(), TRect(0, 24, 80, 25));
                  EXPECT_EQ(static_cast<TView*>(DeskTop)->GetBounds(), TRect(0, 1, 80, 24));
                  // Zoomed, unless growing back has made it as large already.
                  if (window->Size != DeskTop->Size) app.Key(kbF5);
                },
                [&] {
                  EXPECT_EQ(window->GetBounds(), TRect(0, 0, 80, 23));
                  EXPECT_EQ(app.Region(0, 0, 8, 1), "  File  \n");
                  EXPECT_EQ(app.Region(0, 23, 3, 1), "╚══\n");
                  EXPECT_EQ(app.Region(0, 24, 8, 1), " F1 Help\n");
                }});
  }
}

// Moving a dialog keeps its size, by mouse or keyboard, even a size beyond
// what the desktop allows; Esc puts it back exactly.
TEST(DialogMoved, KeepsItsSizeEvenWhenLargerThanTheDesktop) {
  // Twelve rows leave a desktop of 10, too few for the 15 rows of the tall dialog.
  TMemoryTerminal term({60, 12});
  TTestApp app{term};
  auto* tall = new TDialog(TRect(5, 0, 55, 15), "Tall");
  DeskTop->Insert(tall);
  auto* small = new TDialog(TRect(30, 2, 42, 6), "S");
  DeskTop->Insert(small);
  TPoint smallAfterDrag;
  app.Script({[&] { app.Drag(36, 3, 38, 3); },
              [&] {
                smallAfterDrag = small->Size;
                EXPECT_EQ(small->Origin, (TPoint{32, 2}));
                // The small dialog was inserted last and is current, so the tall one must be
                // selected before the mouse and Ctrl+F5 are used on it.
                tall->Select();
                app.Drag(30, 1, 29, 1);
              },
              [&] {
                EXPECT_EQ(tall->Size, (TPoint{50, 15}));
                EXPECT_EQ(tall->Origin, (TPoint{4, 0}));
                app.Key(kbCtrlF5);
                app.Key(kbRight);
                app.Key(kbEnter);
              },
              [&] {
                EXPECT_EQ(tall->Size, (TPoint{50, 15}));
                EXPECT_EQ(tall->Origin, (TPoint{5, 0}));
                app.Key(kbCtrlF5);
                app.Key(kbLeft);
                app.Key(kbLeft);
                // The two moves to the left had brought it to column 3; Esc returns it to column 5
                // with all 15 rows.
                app.Key(kbEsc);
              },
              [&] { EXPECT_EQ(tall->GetBounds(), TRect(5, 0, 55, 15)); }});
  EXPECT_EQ(smallAfterDrag, (TPoint{12, 4}));
}

}  // namespace
