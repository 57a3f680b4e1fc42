// Text windows on the desktop: what they show of a file, how they scroll
// and resize, the files they refuse, and the window commands over them.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "resources/program_codes.h"
#include "shell/text_viewer.h"
#include "shell/text_window.h"
#include "shell_test_app.h"
#include "test_support/files.h"
#include "tv/desktop.h"
#include "tv/globals.h"
#include "tv/scroll_bar.h"

namespace {

// The viewer's rows and columns on the 80 x 25 screen: inside the frame of
// a window that covers the desktop.
constexpr int TopRow = 2, BottomRow = 22, LeftColumn = 1, ViewWidth = 78;
// The vertical scroll bar stands on the window's right frame, the last of the 80 columns.
constexpr int VerticalBarColumn = 79;

class TextWindow : public ::testing::Test {
protected:
  std::string WriteFile(const std::string& name, const std::string& bytes) {
    const std::string path = Dir.File(name);
    WriteWholeFile(path, bytes);
    return path;
  }
  // The text windows on the desktop, front first.
  std::vector<TTextWindow*> Windows() const {
    // The order of the desktop's list is kept, so index 0 is the front window. The pointers are
    // borrowed and go stale once a window closes, which is why the steps ask again each time.
    std::vector<TTextWindow*> windows;
    for (TView* view : DeskTop->Views())
      if (auto* window = dynamic_cast<TTextWindow*>(view)) windows.push_back(window);
    return windows;
  }
  TTextWindow* Front() const { return Windows().empty() ? nullptr : Windows().front(); }
  // What the viewer shows on a screen row, without the trailing blanks.
  std::string Row(int y) const { return TrimRight(LineSlice(Term.Line(y), LeftColumn, ViewWidth)); }

  // Members are destroyed from the last to the first, so App goes before the terminal it draws on
  // and the directory that holds its files.
  TTempDir Dir;
  TMemoryTerminal Term;
  TShellTestApp App{Term};
};

// Each row is the left frame, 78 cells of text and one cell of the scroll bar, whose up arrow is
// on the first. In the second row the tab shows as ○, byte 01 as ☺, B0 as ░ and the lone CR as ♪,
// one cell for each byte.
const char* const FirstRows =
R"screen(
║first line                                                                    ▲
║○A☺░ ♪ end                                                                    ▒
║                                                                              ▒
)screen";

TEST_F(TextWindow, CoversTheDesktopUnderTheNameAsGivenAndShowsBytesAsTheirGlyphs) {
  const std::string path = WriteFile("shown.txt", "first line\r\n\tA\x01\xb0 \r end\n");
  App.Script({[&] { App.Key(kbEnter); },
              [&] { App.OpenTextWindow(path); },
              [&] {
                // An ASSERT leaves this step at once, so Front() is not used as a null pointer
                // when no window opened.
                ASSERT_EQ(Windows().size(), 1u);
                EXPECT_EQ(Front()->GetBounds(), DeskTop->GetExtent());
                EXPECT_EQ(Front()->Title, path);
                EXPECT_TRUE(Front()->Options & ofTileable);
                EXPECT_EQ(Front()->HelpCtx, hcTextWindow);
                EXPECT_TRUE(Shows(Term, path));
                EXPECT_EQ(ScreenRegion(Term, 0, TopRow, 80, 3), FirstRows);
              }});
}

TEST_F(TextWindow, TitleShowsTheLettersOfANonAsciiName) {
  // The literal is split because a \x escape takes every hex digit that follows; joined, the b and
  // e of "ber" would become part of \xBC.
  const std::string path = WriteFile("\xC3\xBC" "ber notes.txt", "text\r\n");  // über
  App.Script({[&] { App.Key(kbEnter); },
              [&] { App.OpenTextWindow(path); },
              [&] {
                ASSERT_EQ(Windows().size(), 1u);
                EXPECT_TRUE(Shows(Term, "/\xC3\xBC" "ber notes.txt"));
                EXPECT_EQ(Row(TopRow), "text") << "the file is read under its name on disk";
              }});
}

TEST_F(TextWindow, EmptyFileOpensABlankWindowWithEmptyScrollRanges) {
  const std::string path = WriteFile("empty.txt", "");
  App.Script({[&] { App.Key(kbEnter); },
              [&] { App.OpenTextWindow(path); },
              [&] {
                ASSERT_EQ(Windows().size(), 1u);
                TTextViewer* viewer = Front()->Viewer;
                EXPECT_EQ(viewer->Lines->Count(), 0u);
                EXPECT_EQ(viewer->HScrollBar->Max, 0);
                // The range is 0 and not negative, although the viewer has more rows than the file
                // has lines.
                EXPECT_EQ(viewer->VScrollBar->Max, 0);
                for (int y = TopRow; y <= BottomRow; ++y) EXPECT_EQ(Row(y), "") << "row " << y;
              }});
}

TEST_F(TextWindow, LineOf300CharactersShowsItsFirst255AndScrollsToThem) {
  const std::string path =
      WriteFile("long.txt", std::string(255, 'a') + std::string(45, 'b') + "\r\nnext\r\n");
  App.Script({[&] { App.Key(kbEnter); },
              [&] { App.OpenTextWindow(path); },
              [&] {
                EXPECT_EQ(Front()->Viewer->Limit.X, 255);
                // The range ends where the last column reaches the right edge: 255 - 78 = 177.
                EXPECT_EQ(Front()->Viewer->HScrollBar->Max, 255 - ViewWidth);
                App.Key(kbEnd);
              },
              [&] {
                EXPECT_EQ(Front()->Viewer->Delta.X, 255 - ViewWidth);
                // Columns 177 to 254 are all a's; the 45 b's were cut off and cannot be scrolled
                // to.
                EXPECT_EQ(Row(TopRow), std::string(ViewWidth, 'a'));
                // The second line, "next", has only 4 characters and now lies wholly to the left
                // of the view.
                EXPECT_EQ(Row(TopRow + 1), "");
              }});
}

TEST_F(TextWindow, CtrlZEndsTheTextAndLfAloneEndsALine) {
  // The literal is split after \x1a because the a and f of "after" are hex digits and would be
  // read into the escape.
  const std::string path = WriteFile("dos.txt", "alpha\nbeta\r\ngamma\x1a" "after\r\n");
  App.Script({[&] { App.Key(kbEnter); },
              [&] { App.OpenTextWindow(path); },
              [&] {
                EXPECT_EQ(Row(TopRow), "alpha");
                EXPECT_EQ(Row(TopRow + 1), "beta");
                EXPECT_EQ(Row(TopRow + 2), "gamma");
                EXPECT_EQ(Row(TopRow + 3), "");
                EXPECT_FALSE(Shows(Term, "after"));
                EXPECT_EQ(Front()->Viewer->Limit.Y, 3);
              }});
}

// A file of 100,000 numbered lines, scrolled one way and another from its
// start: the line then on the viewer's top row.
struct TScrollCase {
  const char* Name;
  std::function<void(TShellTestApp&)> Scroll;
  int TopLine;
};

void PrintTo(const TScrollCase& testCase, std::ostream* os) { *os << testCase.Name; }

// Cell (40, 10) lies inside the viewer, so the wheel turns over the text. A positive delta scrolls
// down, 3 lines for a delta of 1 in the table below.
void PushWheel(TMemoryTerminal& terminal, int delta) {
  TInputEvent wheel;
  wheel.Kind = TInputKind::MouseWheel;
  wheel.Cell = {40, 10};
  wheel.WheelDelta = delta;
  terminal.PushEvent(wheel);
}

class TextWindowScroll : public TextWindow, public testing::WithParamInterface<TScrollCase> {};

TEST_P(TextWindowScroll, BringsTheLineToTheTop) {
  std::string text;
  for (int i = 0; i < 100000; ++i) text += "line " + std::to_string(i) + "\n";
  const std::string path = WriteFile("many.txt", text);
  App.Script({[&] { App.Key(kbEnter); },
              [&] { App.OpenTextWindow(path); },
              [&] {
                // The viewer has 22 - 2 + 1 = 21 rows, so the last possible top line is 100000 -
                // 21 = 99979, the same value that Ctrl+PgDn must reach in the table.
                EXPECT_EQ(Front()->Viewer->VScrollBar->Max, 100000 - (BottomRow - TopRow + 1));
                GetParam().Scroll(App);
              },
              [&] {
                EXPECT_EQ(Front()->Viewer->Delta.Y, GetParam().TopLine);
                EXPECT_EQ(Row(TopRow), "line " + std::to_string(GetParam().TopLine));
              }});
}

// A page is 20 lines, one less than the 21 rows, so the old bottom line stays in view at the top.
// Two pages down and one up give 20 + 20 - 20 = 20. On the bar, the cell in the bottom row is the
// arrow and moves one line; two rows higher the click falls between thumb and arrow and moves a
// page.
INSTANTIATE_TEST_SUITE_P(
    ByKeysBarAndWheel, TextWindowScroll,
    testing::Values(
        TScrollCase{"DownKey", [](TShellTestApp& app) { app.Key(kbDown); }, 1},
        TScrollCase{"PageDown", [](TShellTestApp& app) { app.Key(kbPgDn); }, 20},
        TScrollCase{"TwoPagesDownOneUp",
                    [](TShellTestApp& app) {
                      app.Key(kbPgDn);
                      app.Key(kbPgDn);
                      app.Key(kbPgUp);
                    },
                    20},
        TScrollCase{"CtrlPageDownToTheEnd", [](TShellTestApp& app) { app.Key(kbCtrlPgDn); }, 99979},
        TScrollCase{"WheelDown", [](TShellTestApp& app) { PushWheel(app.Term, 1); }, 3},
        TScrollCase{"ClickOnTheDownArrow",
                    [](TShellTestApp& app) { app.Click(VerticalBarColumn, BottomRow); }, 1},
        TScrollCase{"ClickInTheBarBelowTheThumb",
                    [](TShellTestApp& app) { app.Click(VerticalBarColumn, BottomRow - 2); }, 20}),
    [](const testing::TestParamInfo<TScrollCase>& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(TextWindow, ViewerFollowsTheWindowWhenItIsResized) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "row " + std::to_string(i) + "\n";
  const std::string path = WriteFile("hundred.txt", text);
  App.Script({[&] { App.Key(kbEnter); },
              [&] { App.OpenTextWindow(path); },
              [&] { Front()->Locate(TRect(0, 0, 40, 12)); },
              [&] {
                TTextViewer* viewer = Front()->Viewer;
                // The frame takes one cell on each side, so 40 by 12 leaves 38 by 10, and 100
                // lines then scroll over 100 - 10 = 90.
                EXPECT_EQ(viewer->Size, (TPoint{38, 10}));
                EXPECT_EQ(viewer->VScrollBar->Max, 90);
                // The desktop starts at screen row 1, so the window covers rows 1 to 12 and the
                // viewer rows 2 to 11. The tenth and last of these shows "row 9", with the frame's
                // bottom just below.
                EXPECT_EQ(TrimRight(LineSlice(Term.Line(11), 1, 38)), "row 9");
                EXPECT_EQ(LineSlice(Term.Line(12), 0, 1), "╚");
              }});
}

// A name that reads as no file: the error box, and no window.
struct TUnreadableCase {
  const char* Name;
  // Makes the unreadable thing inside the test's own directory and returns its path; for a missing
  // file it makes nothing.
  std::function<std::string(const TTempDir&)> Make;
};

void PrintTo(const TUnreadableCase& testCase, std::ostream* os) { *os << testCase.Name; }

class TextWindowUnreadable : public TextWindow,
                             public testing::WithParamInterface<TUnreadableCase> {};

TEST_P(TextWindowUnreadable, SaysErrorReadingFileAndOpensNothing) {
  const std::string path = GetParam().Make(Dir);
  // A pipe with a writer that never writes nor ends.
  int holder = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
  App.Script({[&] { App.Key(kbEnter); },
              [&] { App.OpenTextWindow(path); },
              [&] {
                EXPECT_TRUE(Shows(Term, "Error reading file."));
                App.Key(kbEnter);
              },
              [&] {
                EXPECT_FALSE(Shows(Term, "Error reading file."));
                EXPECT_TRUE(Windows().empty());
              }});
  // Only the pipe gives a descriptor: opening the missing file fails, and a directory cannot be
  // opened for writing. It stays open until the script is over, because closing it would end the
  // pipe and let the read finish.
  if (holder >= 0) ::close(holder);
}

INSTANTIATE_TEST_SUITE_P(
    Names, TextWindowUnreadable,
    testing::Values(
        TUnreadableCase{"MissingFile", [](const TTempDir& dir) { return dir.File("none.txt"); }},
        TUnreadableCase{"Directory",
                        [](const TTempDir& dir) {
                          std::filesystem::create_directory(dir.File("sub"));
                          return dir.File("sub");
                        }},
        TUnreadableCase{"PipeThatNeverEnds",
                        [](const TTempDir& dir) {
                          std::string fifo = dir.File("pipe");
                          // An EXPECT is used because an ASSERT returns without a value, which
                          // does not compile in a lambda that returns a string.
                          EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
                          return fifo;
                        }}),
    [](const testing::TestParamInfo<TUnreadableCase>& testInfo) { return std::string(testInfo.param.Name); });

// With no writer, a plain open for reading would wait until one came. The application must not
// hang on that: it takes the pipe as already at its end and shows a window with no lines, in
// contrast to the pipe above, whose writer is held open.
TEST_F(TextWindow, PipeWithoutAWriterOpensAsAnEmptyText) {
  const std::string fifo = Dir.File("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  App.Script({[&] { App.Key(kbEnter); },
              [&] { App.OpenTextWindow(fifo); },
              [&] {
                ASSERT_EQ(Windows().size(), 1u);
                EXPECT_EQ(Front()->Viewer->Lines->Count(), 0u);
              }});
}

TEST_F(TextWindow, TileCascadeAndCloseAllArrangeAndCloseBothWindows) {
  const std::string first = WriteFile("first.txt", "first\n");
  const std::string second = WriteFile("second.txt", "second\n");
  App.Script({[&] { App.Key(kbEnter); },
              [&] {
                App.OpenTextWindow(first);
                App.OpenTextWindow(second);
              },
              [&] {
                ASSERT_EQ(Windows().size(), 2u);
                // Both windows cover the whole desktop before tiling, so the bounds checked next
                // can only come from the command.
                EXPECT_EQ(Windows()[0]->GetBounds(), Windows()[1]->GetBounds());
                App.Key(kbAltW);
                App.Key('t');
              },
              [&] {
                // Bounds are relative to the desktop, 80 by 23 cells. Tiling gives the front
                // window, second.txt, the left half and the other the right half.
                EXPECT_EQ(Windows()[0]->GetBounds(), TRect(0, 0, 40, 23));
                EXPECT_EQ(Windows()[1]->GetBounds(), TRect(40, 0, 80, 23));
                // Row begins at screen column 1, just inside the left window's frame, so its first
                // six characters come from that window's text.
                EXPECT_EQ(Row(TopRow).substr(0, 6), "second");
                App.Key(kbAltW);
                App.Key('a');
              },
              [&] {
                // Cascading leaves the back window at full size and moves the front one's top left
                // corner by one cell each way, so the title behind it stays visible.
                EXPECT_EQ(Windows()[0]->GetBounds(), TRect(1, 1, 80, 23));
                EXPECT_EQ(Windows()[1]->GetBounds(), TRect(0, 0, 80, 23));
                App.Key(kbAltW);
                App.Key('o');
              },
              [&] { EXPECT_TRUE(Windows().empty()); }});
}

}  // namespace
