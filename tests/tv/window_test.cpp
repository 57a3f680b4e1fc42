// Windows on the desktop: moved, resized, zoomed and closed by keyboard and
// mouse, cycled, tiled and cascaded, and kept inside a shrinking screen.
#include "tv/dialog.h"
#include "tv/frame.h"
#include "tv/window.h"
#include "tv_test_app.h"

namespace {

class WindowTest : public ::testing::Test {
protected:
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
                during = App.TopView()->GetHelpCtx();
                App.Key(kbEnter);
              }});
  EXPECT_EQ(during, hcDragging);
}

TEST_F(WindowTest, MovedByDraggingTheTitleAndResizedByTheCorner) {
  TWindow* w = AddWindow(TRect(10, 3, 40, 13), "A", 1);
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
  App.Script({[&] { App.Key(kbAltF3); },
              [&] {
                EXPECT_FALSE(OnDesk(second));
                EXPECT_EQ(DeskTop->Current, first);
                App.Click(13, 4);  // [■] of the first window
              },
              [&] {
                EXPECT_FALSE(OnDesk(first));
                EXPECT_FALSE(TView::CommandEnabled(cmClose));
              }});
}

TEST_F(WindowTest, ZoomedByKeyAndByTheZoomIcon) {
  TWindow* w = AddWindow(TRect(10, 3, 40, 13), "A", 1);
  App.Script({[&] { App.Key(kbF5); },
              [&] {
                EXPECT_EQ(w->GetBounds(), TRect(0, 0, 80, 23));
                EXPECT_EQ(App.Region(74, 1, 6, 1), "═[↕]═╗\n");
                App.Click(76, 1);
              },
              [&] { EXPECT_EQ(w->GetBounds(), TRect(10, 3, 40, 13)); }});
}

TEST_F(WindowTest, NextAndPrevCycleTheWindows) {
  TWindow* a = AddWindow(TRect(0, 0, 30, 10), "A", 1);
  TWindow* b = AddWindow(TRect(5, 2, 35, 12), "B", 2);
  TWindow* c = AddWindow(TRect(10, 4, 40, 14), "C", 3);
  std::vector<TView*> fronts;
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
  App.Tile();
  // Three windows: one column of one, one of two; the front one first.
  EXPECT_EQ(c->GetBounds(), TRect(0, 0, 40, 23));
  EXPECT_EQ(b->GetBounds(), TRect(40, 0, 80, 11));
  EXPECT_EQ(a->GetBounds(), TRect(40, 11, 80, 23));
  EXPECT_EQ(fixed->GetBounds(), TRect(1, 1, 21, 7));
  App.Cascade();
  EXPECT_EQ(a->GetBounds(), TRect(0, 0, 80, 23));
  EXPECT_EQ(b->GetBounds(), TRect(1, 1, 80, 23));
  EXPECT_EQ(c->GetBounds(), TRect(2, 2, 80, 23));
}

TEST_F(WindowTest, ShrinkingScreenKeepsWindowsInsideAndNeverCrashes) {
  TWindow* w = AddWindow(TRect(40, 10, 75, 20), "A", 1);
  App.Script({[&] { Term.Resize({60, 20}); },
              [&] {
                TRect r = w->GetBounds();
                EXPECT_LE(r.B.X, DeskTop->Size.X);
                EXPECT_LE(r.B.Y, DeskTop->Size.Y);
                EXPECT_EQ(DeskTop->Size, (TPoint{60, 18}));
                EXPECT_EQ(StatusLine->Origin.Y, 19);
                Term.Resize({12, 3});
              },
              [&] {
                EXPECT_EQ(Term.Line(0).size(), std::string("  File  Wind").size());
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
                EXPECT_EQ(dialog->Origin, (TPoint{0, 0}));
                EXPECT_LE(window->GetBounds().B.X, DeskTop->Size.X);
                Term.Resize({80, 25});
              },
              [&] {
                EXPECT_EQ(dialog->Size, (TPoint{50, 15}));
                EXPECT_EQ(App.Region(0, 1, 1, 1), "╔\n");
                EXPECT_EQ(App.Region(49, 15, 1, 1), "╝\n");
              }});
}

}  // namespace
