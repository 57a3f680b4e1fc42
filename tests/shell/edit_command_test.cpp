// The Edit command in the application: F4 edits the current graph on the
// graphics screen, the desktop comes back as it was, and the document counts
// as changed when its graph does; when graphics cannot start, a message says
// so and nothing changes.
#include "bgi/graphics.h"
#include "shell_test_app.h"
#include "tv/globals.h"

namespace {

// The document counts as changed only while its graph differs from the one
// last opened, saved or made new, so leaving the editor at once leaves it
// unchanged (every run of the editor used to mark it).
TEST(EditCommand, EscAtOnceLeavesTheDocumentUnchanged) {
  TMemoryTerminal term;
  TShellTestApp app(term);
  std::string desktop;
  app.Script({[&] { app.Key(kbEnter); },
              [&] {
                desktop = Screen(term);
                app.Key(kbF4);
                app.Key(kbEsc);  // read by the editor, not the desktop
              },
              [&] { EXPECT_EQ(Screen(term), desktop); }});
  EXPECT_FALSE(app.Modified);
  EXPECT_EQ(app.Graph->NodeCount, 0);
  EXPECT_FALSE(app.Graph->Adjacency || app.Graph->NodeX) << "the new graph as it was";
}

TEST(EditCommand, KeysChangeTheCurrentGraph) {
  TMemoryTerminal term;
  TShellTestApp app(term);
  app.Script({[&] { app.Key(kbEnter); },
              [&] {
                for (TKeyCode key : {kbF4, kbIns, kbRight, kbIns, uint16_t{'S'}, kbTab, kbSpace, kbEsc}) app.Key(key);
              },
              [&] { EXPECT_TRUE(Shows(term, "F4 Edit")); }});
  ASSERT_EQ(app.Graph->NodeCount, 2);
  EXPECT_EQ(app.Graph->Adjacency->At(1, 2), 1);
  EXPECT_EQ((*app.Graph->NodeX)[2], 231);
  EXPECT_TRUE(app.Modified);
}

// The graphics screen reads the mouse by the desktop's mouse options, on
// the desktop's clock (which stands still here, so that two presses at one
// place are a double click): with the buttons swapped, a double click of
// the physical right button puts a node on the empty area and one of the
// physical left, now the right button, puts none. On the blocks of 80 x 25
// cell (50, 5) shows area point (229, 101), cell (30, 20) (69, 389).
TEST(EditCommand, TheMouseOnTheGraphicsScreenFollowsTheDesktopsMouseOptions) {
  const char* rightDouble = "\x1b[<2;51;6M\x1b[<2;51;6m\x1b[<2;51;6M\x1b[<2;51;6m";
  const char* leftDouble = "\x1b[<0;31;21M\x1b[<0;31;21m\x1b[<0;31;21M\x1b[<0;31;21m";
  for (const bool reverse : {false, true}) {
    SCOPED_TRACE(reverse ? "swapped" : "as they are");
    MouseReverse = reverse;
    TMemoryTerminal term;
    TShellTestApp app(term);
    app.Script({[&] { app.Key(kbEnter); },
                [&] {
                  app.Key(kbF4);
                  term.FeedBytes(rightDouble);
                  term.FeedBytes(leftDouble);
                  app.Key(kbEsc);
                }});
    ASSERT_EQ(app.Graph->NodeCount, 1);
    EXPECT_EQ(NodePosition(*app.Graph, 1), (reverse ? TAreaPoint{229, 101} : TAreaPoint{69, 389}));
  }
  MouseReverse = false;
}

TEST(EditCommand, WhenGraphicsCannotStartSaysSoAndChangesNothing) {
  TMemoryTerminal term;
  TShellTestApp app(term);
  SetInitGraphFailure(grNotDetected);
  app.Script({[&] { app.Key(kbEnter); },
              [&] { app.Key(kbF4); },
              [&] {
                EXPECT_TRUE(Shows(term, "Could not init VGA graphics."));
                app.Key(kbEnter);
              }});
  SetInitGraphFailure(grOk);
  EXPECT_FALSE(app.Modified);
  EXPECT_FALSE(app.Graph->Adjacency);
}

}  // namespace
