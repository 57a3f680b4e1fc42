// The help window over the program's compiled help file: it opens at the
// context in use, follows cross-references by keyboard and mouse, scrolls,
// closes with Esc, opens only once, and a broken help file is refused.
#include <filesystem>
#include <ostream>

#include "shell/shell_globals.h"
#include "shell_test_app.h"
#include "test_files.h"
#include "test_support/test_names.h"
#include "tv/globals.h"
#include "tv/help_viewer.h"
#include "tv/help_window.h"

namespace {

// Each of these strings must match the displayed wording exactly, and ContentsText must also stay
// on a single row, because Find searches the screen one row at a time.
constexpr const char* NoHelpText = "Could not open help file.";
constexpr const char* ContentsText = "VORNA help: contents";
constexpr const char* DesktopText = "The desktop is VORNA's main screen";

// The help window open now, or null.
THelpWindow* OpenHelp() { return dynamic_cast<THelpWindow*>(TheTopView); }

// Returns 0xFFFF when the top view is not a help window, so a step can record the context without
// touching a null pointer. Zero could not serve as that mark, since 0 is the desktop's own
// context.
uint16_t ShownContext() {
  THelpWindow* help = OpenHelp();
  return help ? help->Viewer->Context() : 0xFFFF;
}

// The screen cell where a text first stands, or {-1, -1}.
TPoint Find(const TMemoryTerminal& term, const std::string& text) {
  // Rows are searched from the top down, each on its own, so a text broken over two rows is not
  // found. The byte offset from find is used directly as the column, which relies on RawLine
  // giving one byte for each cell.
  for (int y = 0; y < term.Size().Rows; ++y) {
    size_t x = term.RawLine(y).find(text);
    if (x != std::string::npos) return {static_cast<int>(x), y};
  }
  return {-1, -1};
}

// One way to ask for help: Keys are sent after start-up, then the window must show Context, with
// Text somewhere on the screen.
struct TContextCase {
  const char* Name;
  std::vector<uint16_t> Keys;  // after the About box; kbF1 among them
  uint16_t Context;
  const char* Text;  // a line of the topic's text
};

// GoogleTest finds PrintTo through the argument's namespace, so it has to stay in the same
// namespace as the struct. It makes a failure report show the case's name.
void PrintTo(const TContextCase& c, std::ostream* os) { *os << c.Name; }

class HelpAtContext : public testing::TestWithParam<TContextCase> {};

TEST_P(HelpAtContext, ShowsTheTopicOfWhatIsInUse) {
  const TContextCase& c = GetParam();
  TMemoryTerminal term;
  TShellTestApp app(term);
  // The starting values differ from every expected result, so the test also fails if the recording
  // step never runs.
  uint16_t shown = 0xFFFF;
  bool textShown = false;
  std::vector<std::function<void()>> steps;
  // Each key gets a step of its own, so that the menu or dialog it opens is there for the next
  // key. The key is captured by value because the loop variable is gone by the time Script runs
  // the steps.
  for (uint16_t key : c.Keys) steps.push_back([&app, key] { app.Key(key); });
  steps.push_back([&] {
    shown = ShownContext();
    textShown = Shows(term, c.Text);
    // The context and the text are recorded before this Esc, since both are read from the open
    // window.
    app.Key(kbEsc);
  });
  // Whatever was open under the help closes too: a dialog, or a menu box
  // and then the menu bar.
  steps.push_back([&app] { app.Key(kbEsc); });
  steps.push_back([&app] { app.Key(kbEsc); });
  app.Script(steps);
  EXPECT_EQ(shown, c.Context);
  EXPECT_TRUE(textShown) << c.Text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpAtContext,
    testing::Values(
        TContextCase{"the About dialog at start", {kbF1}, 2007, "The About box shows"},
        TContextCase{"the bare desktop", {kbEnter, kbF1}, 0, DesktopText},
        TContextCase{"the Graph menu's Report entry",
                     {kbEnter, kbAltG, kbDown, kbDown, kbDown, kbDown, kbDown, kbDown, kbF1}, 1203,
                     "Analyses the current graph"},
        TContextCase{"the Graph menu's Analyses entry",
                     {kbEnter, kbAltG, kbEnd, kbUp, kbUp, kbUp, kbF1}, 1205, "Runs further analyses"},
        TContextCase{"the Graph menu's Show more entry",
                     {kbEnter, kbAltG, kbEnd, kbUp, kbUp, kbF1}, 1206, "Draws a further analysis result"},
        TContextCase{"the Graph menu's Step through entry",
                     {kbEnter, kbAltG, kbEnd, kbUp, kbF1}, 1207, "Runs a classic algorithm on the graph"},
        TContextCase{"the Graph menu's Generate entry", {kbEnter, kbAltG, kbEnd, kbF1}, 1208,
                     "Makes a new graph of a well-known family"},
        TContextCase{"the Generate Graph dialog", {kbEnter, kbAltG, 'g', kbF1}, 2011,
                     "Chooses what Generate makes."},
        TContextCase{"the Step through dialog", {kbEnter, kbAltG, 'p', kbF1}, 2010,
                     "Chooses what Step through runs."},
        TContextCase{"the Show Result dialog", {kbEnter, kbAltG, 'm', kbF1}, 2009,
                     "Chooses what Show more draws on the graph."},
        TContextCase{"the More Analyses dialog", {kbEnter, kbAltG, 'l', kbF1}, 2008,
                     "Chooses what Analyses runs."},
        TContextCase{"the File menu's Import graph entry",
                     {kbEnter, kbAltF, kbEnd, kbUp, kbUp, kbUp, kbUp, kbF1}, 1103,
                     "Reads a graph from a file another tool wrote"},
        TContextCase{"the File menu's Export graph entry",
                     {kbEnter, kbAltF, kbEnd, kbUp, kbUp, kbUp, kbF1}, 1104,
                     "Writes the current graph into a file for"},
        TContextCase{"the Import Graph dialog", {kbEnter, kbAltF, 'i', kbF1}, 2015,
                     "Chooses the file Import graph reads."},
        TContextCase{"the Export Format dialog", {kbEnter, kbAltF, 'e', kbF1}, 2014,
                     "Chooses the format Export graph writes."},
        TContextCase{"the Export Graph dialog", {kbEnter, kbAltF, 'e', kbEnter, kbF1}, 2016,
                     "Chooses the file Export graph writes."},
        TContextCase{"Help Contents", {kbEnter, kbAltH, 'c'}, 1000, ContentsText},
        TContextCase{"Using help", {kbEnter, kbAltH, 'h'}, 1001, "select the next cross-reference"},
        TContextCase{"the Open a File dialog", {kbEnter, kbAltF, 'o', kbF1}, 2000,
                     "The file dialog chooses a file to open."},
        TContextCase{"the Change Directory dialog", {kbEnter, kbAltF, 'c', kbF1}, 2002,
                     "Chooses the current directory."},
        TContextCase{"the Mouse options dialog", {kbEnter, kbAltO, 'm', kbF1}, 2005,
                     "Sets the mouse for the rest of the run."},
        TContextCase{"the Colors dialog", {kbEnter, kbAltO, 'c', kbF1}, 2006,
                     "Chooses the colours of the screen"}),
    TPrintedName());

class HelpWindowTest : public ::testing::Test {
protected:
  // Opens Help Contents after the About box, then runs the steps.
  void RunInContents(std::vector<std::function<void()>> steps) {
    // Two steps go in front of the caller's: one closes the About box, the next chooses Contents
    // from the Help menu. Three steps passed in thus become five, and the first of them already
    // finds the contents topic open.
    steps.insert(steps.begin(), {[&] { App.Key(kbEnter); }, [&] {
                                   App.Key(kbAltH);
                                   App.Key('c');
                                 }});
    App.Script(std::move(steps));
  }
  // Term must be declared before App: members are constructed in this order and destroyed in
  // reverse, so the terminal exists for the app's whole life.
  TMemoryTerminal Term;
  TShellTestApp App{Term};
};

TEST_F(HelpWindowTest, TabAndEnterFollowACrossReference) {
  std::vector<uint16_t> contexts;
  RunInContents({[&] {
                   // The first cross-reference (Using help) is selected;
                   // Tab goes on to the second (The desktop).
                   App.Key(kbTab);
                   // Enter follows the selected link, and the new topic is examined only in the
                   // next step, once the key has been handled.
                   App.Key(kbEnter);
                 },
                 [&] {
                   contexts.push_back(ShownContext());
                   EXPECT_TRUE(Shows(Term, DesktopText));
                   // The contents heading must be gone, which shows that the new topic replaced
                   // the old one in the viewer.
                   EXPECT_FALSE(Shows(Term, ContentsText));
                   // Shift+Tab from the first link of the desktop topic
                   // wraps to its last one, Exit.
                   App.Key(kbShiftTab);
                   App.Key(kbEnter);
                 },
                 [&] {
                   contexts.push_back(ShownContext());
                   App.Key(kbEsc);
                 }});
  // Comparing the whole vector checks the order of the visits and also that both recording steps
  // ran.
  EXPECT_EQ(contexts, (std::vector<uint16_t>{0, 0xFF08}));
}

// In the colour palette: the text black on cyan, a cross-reference yellow on
// cyan, the selected one yellow on blue.
TEST_F(HelpWindowTest, CrossReferencesStandOutAndTheSelectedOneMost) {
  // The high four bits of an attribute are the background and the low four the foreground: 0x3E is
  // yellow (14) on cyan (3), 0x1E is yellow on blue (1), and 0x30 is black (0) on cyan.
  constexpr uint8_t Text = 0x30, Link = 0x3E, Selected = 0x1E;
  std::vector<uint8_t> before, after;
  // Looks the three texts up again at each call and reads the colour of each one's first cell, in
  // the order heading, first link, second link.
  const auto colours = [&] {
    const TPoint heading = Find(Term, ContentsText), using_ = Find(Term, "Using help"),
                 desktop = Find(Term, "The desktop");
    return std::vector<uint8_t>{Term.AttrAt(heading.X, heading.Y), Term.AttrAt(using_.X, using_.Y),
                                Term.AttrAt(desktop.X, desktop.Y)};
  };
  RunInContents({[&] {
                   before = colours();
                   App.Key(kbTab);
                 },
                 [&] {
                   after = colours();
                   App.Key(kbEsc);
                 }});
  EXPECT_EQ(before, (std::vector<uint8_t>{Text, Selected, Link}));
  // Tab swaps the colours of the two links and leaves the heading alone, so just one of them is
  // marked as selected at a time.
  EXPECT_EQ(after, (std::vector<uint8_t>{Text, Link, Selected}));
}

TEST_F(HelpWindowTest, AClickOnACrossReferenceFollowsIt) {
  uint16_t shown = 0;
  TPoint link;
  RunInContents({[&] {
                   link = Find(Term, "The menus and the status line");
                   // A failed ASSERT leaves only this lambda, not the test. The click is then
                   // skipped, but the next step still runs and sends the Esc that closes the help.
                   ASSERT_GE(link.Y, 0);
                   // Three cells to the right lands inside the link's text, so the whole link and
                   // not just its first cell has to react.
                   App.Click(link.X + 3, link.Y);
                 },
                 [&] {
                   shown = ShownContext();
                   EXPECT_TRUE(Shows(Term, "The menu bar holds five menus"));
                   App.Key(kbEsc);
                 }});
  EXPECT_EQ(shown, 5001);
}

TEST_F(HelpWindowTest, AClickBesideTheCrossReferencesStaysOnTheTopic) {
  uint16_t shown = 0;
  RunInContents({[&] {
                   const TPoint heading = Find(Term, ContentsText);
                   ASSERT_GE(heading.Y, 0);
                   // The heading is plain text, so the click hits the viewer without hitting a
                   // link, and the context must still be 1000 afterwards.
                   App.Click(heading.X, heading.Y);
                 },
                 [&] {
                   shown = ShownContext();
                   App.Key(kbEsc);
                 }});
  EXPECT_EQ(shown, 1000);
}

TEST_F(HelpWindowTest, KeysScrollTheTopic) {
  int afterDown = -1, afterPage = -1, afterUp = -1;
  RunInContents({[&] { App.Key(kbDown); },
                 [&] {
                   afterDown = OpenHelp()->Viewer->Delta.Y;
                   // Scrolling by a single row already hides the heading, because it stands on the
                   // topic's first line.
                   EXPECT_FALSE(Shows(Term, ContentsText));
                   App.Key(kbPgDn);
                 },
                 [&] {
                   afterPage = OpenHelp()->Viewer->Delta.Y;
                   // Ctrl+PgUp returns to the top in one go, here from row 16 to row 0.
                   App.Key(kbCtrlPgUp);
                 },
                 [&] {
                   afterUp = OpenHelp()->Viewer->Delta.Y;
                   EXPECT_TRUE(Shows(Term, ContentsText));
                   App.Key(kbEsc);
                 }});
  EXPECT_EQ(afterDown, 1);
  EXPECT_EQ(afterPage, 1 + 15);  // a page is the 16 rows of text less one
  EXPECT_EQ(afterUp, 0);
}

// Keys carry a shift state because resizing from the keyboard needs Shift held down with the
// arrows.
struct TResizeCase {
  const char* Name;
  std::vector<std::pair<uint16_t, uint8_t>> Keys;  // key codes with their shift state
  int Width;                                       // of the window afterwards
};

void PrintTo(const TResizeCase& c, std::ostream* os) { *os << c.Name; }

class HelpWindowResize : public testing::TestWithParam<TResizeCase> {};

// The topic is laid out anew for the viewer's new width: its longest wrapped
// line fills the new width, never more.
TEST_P(HelpWindowResize, LaysTheTopicOutForTheNewWidth) {
  TMemoryTerminal term;
  TShellTestApp app(term);
  int width = 0, viewerWidth = 0;
  size_t widest = 0;
  app.Script({[&] { app.Key(kbEnter); },
              [&] {
                app.Key(kbAltH);
                app.Key('c');
              },
              [&] {
                // The whole key sequence is sent in one step, and the window is measured only in
                // the following one.
                for (const auto& [key, shift] : GetParam().Keys) app.Key(key, shift);
              },
              [&] {
                THelpWindow* help = OpenHelp();
                ASSERT_NE(help, nullptr);
                width = help->Size.X;
                viewerWidth = help->Viewer->Size.X;
                for (const std::string& line : help->Viewer->Page().Lines)
                  widest = std::max(widest, line.size());
                app.Key(kbEsc);
              }});
  EXPECT_EQ(width, GetParam().Width);
  // The frame takes one column on each side: a window 80 wide leaves 78 for the viewer, and one 46
  // wide leaves 44.
  EXPECT_EQ(viewerWidth, GetParam().Width - 2);
  // Equality catches both errors: a layout kept from before would be too narrow after zooming and
  // too wide after shrinking.
  EXPECT_EQ(static_cast<int>(widest), viewerWidth);
}

// In the second case Ctrl+F5 starts the keyboard move and resize mode, and the final kbEnter ends
// it, keeping the new size.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpWindowResize,
    testing::Values(TResizeCase{"zoomed with F5", {{kbF5, 0}}, 80},
                    TResizeCase{"narrowed with Ctrl F5 and Shift Left",
                                {{kbCtrlF5, 0},
                                 {kbLeft, ShiftLeft},
                                 {kbLeft, ShiftLeft},
                                 {kbLeft, ShiftLeft},
                                 {kbLeft, ShiftLeft},
                                 {kbEnter, 0}},
                                46}),
    TPrintedName());

TEST_F(HelpWindowTest, HelpKeyInsideHelpOpensNothingMore) {
  bool stillHelp = true;
  RunInContents({[&] { App.Key(kbF1); },
                 [&] {
                   EXPECT_EQ(ShownContext(), 1000);
                   EXPECT_FALSE(Shows(Term, NoHelpText));
                   App.Key(kbEsc);
                 },
                 [&] {
                   // One Esc has been sent by now, so a second window under the first would be
                   // uncovered here, as the top view or by its text.
                   stillHelp = OpenHelp() != nullptr || Shows(Term, ContentsText);
                   EXPECT_FALSE(HelpInUse);
                 }});
  EXPECT_FALSE(stillHelp) << "a second help window was open under the first";
}

TEST_F(HelpWindowTest, TheCloseIconClosesIt) {
  bool closed = false;
  RunInContents({[&] {
                   THelpWindow* help = OpenHelp();
                   ASSERT_NE(help, nullptr);
                   // The close icon stands at columns 2..4 of the frame's top row.
                   App.Click(help->Origin.X + 3, help->Origin.Y);
                 },
                 [&] { closed = OpenHelp() == nullptr && !Shows(Term, ContentsText); }});
  EXPECT_TRUE(closed);
}

// Contents turns the real file's bytes into the damaged ones, so the cases follow the compiled
// help file whenever it changes.
struct TBrokenFileCase {
  const char* Name;
  std::function<std::string(const std::string&)> Contents;  // of the real file
};

void PrintTo(const TBrokenFileCase& c, std::ostream* os) { *os << c.Name; }

class BrokenHelpFile : public testing::TestWithParam<TBrokenFileCase> {};

TEST_P(BrokenHelpFile, ShowsTheMessageAndNoWindow) {
  TTempDir dir;
  TMemoryTerminal term;
  TShellTestApp app(term);
  // The global file name must point to the damaged copy before the script sends kbF1.
  HelpFileName = (dir.Path() / "VORNA.TVH").string();
  WriteWholeFile(HelpFileName, GetParam().Contents(ReadWholeFile(CompiledHelpFile())));
  // Both start as the opposite of what is expected, so a script that stops early cannot pass.
  bool message = false, window = true;
  app.Script({[&] { app.Key(kbEnter); },
              [&] { app.Key(kbF1); },
              [&] {
                message = Shows(term, NoHelpText);
                window = OpenHelp() != nullptr;
                app.Key(kbEnter);
              }});
  EXPECT_TRUE(message);
  EXPECT_FALSE(window);
}

// The last case keeps the file's length and changes only its first byte, so it is the content that
// must be refused there and not the size.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenHelpFile,
    testing::Values(
        TBrokenFileCase{"empty", [](const std::string&) { return std::string(); }},
        TBrokenFileCase{"cut in half",
                        [](const std::string& real) { return real.substr(0, real.size() / 2); }},
        TBrokenFileCase{"one byte short",
                        [](const std::string& real) { return real.substr(0, real.size() - 1); }},
        TBrokenFileCase{"text", [](const std::string&) { return std::string("help\n"); }},
        TBrokenFileCase{"another magic",
                        [](const std::string& real) {
                          std::string changed = real;
                          if (!changed.empty()) changed[0] = 'X';
                          return changed;
                        }}),
    TPrintedName());

}  // namespace
