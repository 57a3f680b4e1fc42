// The Show command in the application: F8 runs the stored Show dialog over
// the choices kept for the run, the typed letters choose the path shown on
// the graphics screen, Cancel keeps the last choices, and what cannot be
// shown is said in an error box.
#include "display/graphics_mode.h"
#include "shell_test_app.h"
#include "test_files.h"
#include "test_support/lent_screen.h"

namespace {

// The dialog, 35 by 13, centred on the 80 by 25 screen's desktop.
constexpr int DialogX = 22, DialogY = 6;

constexpr int Mark = 5, Edge = 3;

// Screen pixels of the drawing area's point (x, y).
constexpr TPixelPoint Area(int x, int y) { return {175 + x, 4 + y}; }

// The application with an example graph named on the command line.
class ShowInApp : public ::testing::Test {
protected:
  explicit ShowInApp(const char* example) : App(Term, {ExamplePath(example).string()}) {}
  std::function<void()> CloseAbout() {
    return [this] { App.Key(kbEnter); };
  }
  // F8, with the graphics screen lent from the test (the application sets
  // its own opener once the About box is closed).
  void PressShow() {
    SetGraphicsScreenOpener(LendScreen(Graphics, Opened));
    App.Key(kbF8);
  }
  std::string Dialog() const { return ScreenRegion(Term, DialogX, DialogY, 35, 13); }

  TMemoryTerminal Term;
  TMemoryPresenter Graphics;
  int Opened = 0;
  TShellTestApp App;
};

class ShowOnWeighted : public ShowInApp {
protected:
  ShowOnWeighted() : ShowInApp("weighted.grf") {}
};

TEST_F(ShowOnWeighted, StartValuesAskForAToAAndCannotBeShown) {
  std::string dialog;
  App.Script({CloseAbout(),
              [&] {
                PressShow();
              },
              [&] {
                dialog = Dialog();
                App.Key(kbEnter);
              },
              [&] {
                EXPECT_TRUE(Shows(Term, "Cannot show requested info.")) << Screen(Term);
                EXPECT_TRUE(Shows(Term, " Error ")) << Screen(Term);
                EXPECT_FALSE(InGraphics()) << "the desktop is back before the message";
                App.Key(kbEnter);
              }});
  EXPECT_EQ(dialog, R"(
╔═[■]═════════ Show ══════════════╗
║                                 ║
║   From node  A                  ║
║                                 ║
║   To node    A                  ║
║                                 ║
║   Show                          ║
║   (•) Min. cost path            ║
║   ( ) Min. cost spanning tree   ║
║                                 ║
║       OK    ▄   Cancel  ▄       ║
║     ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀       ║
╚═════════════════════════════════╝
)");
  EXPECT_EQ(Opened, 1);
  EXPECT_EQ(Graphics.Frames(), 0) << "nothing was drawn";
  EXPECT_FALSE(App.Modified);
}

// The weighted example's cheapest path from A to G is A C F E G (9 + 2 +
// 9 + 3); its weights stand 4 pixels below each edge's middle.
TEST_F(ShowOnWeighted, TypedLowerCaseLettersShowThePathAndStayForTheNextRun) {
  std::string again;
  App.Script({CloseAbout(),
              [&] {
                PressShow();
                App.Type("a");
                App.Key(kbTab);
                App.Type("g");
                App.Key(kbEnter);
              },
              [&] {
                EXPECT_TRUE(Shows(Term, "F8 Show")) << "the desktop is back";
                PressShow();
              },
              [&] {
                again = Dialog();
                App.Key(kbEsc);
              }});
  ASSERT_EQ(Graphics.Frames(), 1);
  const TFrameBuffer& frame = Graphics.Shown();
  EXPECT_EQ(TextColourAt(frame, Area(116, 249), "9"), Mark) << "A-C";
  EXPECT_EQ(TextColourAt(frame, Area(201, 339), "2"), Mark) << "C-F";
  EXPECT_EQ(TextColourAt(frame, Area(311, 354), "9"), Mark) << "F-E";
  EXPECT_EQ(TextColourAt(frame, Area(406, 364), "3"), Mark) << "E-G";
  EXPECT_EQ(TextColourAt(frame, Area(101, 154), "7"), Edge) << "A-B";
  EXPECT_EQ(TextColourAt(frame, Area(48, 228), "A"), Mark) << "the path's first node";
  EXPECT_EQ(App.ShowOptions.FromNode.Letter, 'a');
  EXPECT_EQ(App.ShowOptions.ToNode.Letter, 'g');
  EXPECT_NE(again.find("From node  a"), std::string::npos) << again;
  EXPECT_NE(again.find("To node    g"), std::string::npos) << again;
  EXPECT_FALSE(App.Modified);
}

TEST_F(ShowOnWeighted, CancelShowsNothingAndKeepsTheLastChoices) {
  std::string again;
  App.Script({CloseAbout(),
              [&] {
                PressShow();
                App.Type("b");
                App.Key(kbEsc);
              },
              [&] {
                EXPECT_FALSE(Shows(Term, " Error ")) << Screen(Term);
                PressShow();
              },
              [&] {
                again = Dialog();
                App.Key(kbEsc);
              }});
  EXPECT_EQ(Opened, 0) << "graphics never started";
  EXPECT_EQ(App.ShowOptions.FromNode.Letter, 'A');
  EXPECT_NE(again.find("From node  A"), std::string::npos) << again;
}

TEST_F(ShowOnWeighted, WithoutAGraphicsScreenItSaysGraphicsCannotStart) {
  App.Script({CloseAbout(),
              [&] {
                PressShow();
                SetGraphicsScreenOpener([]() -> std::unique_ptr<TPresenter> { return nullptr; });
                App.Type("A");
                App.Key(kbTab);
                App.Type("G");
                App.Key(kbEnter);
              },
              [&] {
                EXPECT_TRUE(Shows(Term, "Could not init VGA graphics.")) << Screen(Term);
                App.Key(kbEnter);
              }});
  EXPECT_FALSE(App.Graph->PathVia) << "no analysis ran";
}

// The tree example is a tree: every edge is part of its spanning tree.
class ShowOnTree : public ShowInApp {
protected:
  ShowOnTree() : ShowInApp("tree.grf") {}
};

TEST_F(ShowOnTree, TheSpanningTreeIsChosenByItsRadioButton) {
  App.Script({CloseAbout(), [&] {
                PressShow();
                App.Key(kbTab);
                App.Key(kbTab);
                App.Key(kbDown);
                App.Key(kbEnter);
              }});
  EXPECT_EQ(App.ShowOptions.ShowWhat, 1);
  ASSERT_EQ(Graphics.Frames(), 1);
  const TFrameBuffer& frame = Graphics.Shown();
  // A (230, 40) to C (350, 160), weight 1; G (420, 300) to H (420, 440), 2.
  EXPECT_EQ(TextColourAt(frame, Area(286, 104), "1"), Mark);
  EXPECT_EQ(TextColourAt(frame, Area(416, 374), "2"), Mark);
  EXPECT_EQ(TextColourAt(frame, Area(218, 28), "A"), 7) << "no node marked";
}

}  // namespace
