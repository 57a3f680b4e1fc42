// Message boxes: their four titles, their buttons, centred on the desktop,
// and the command that closes them.
#include "tv/dialog.h"
#include "tv/message_box.h"
#include "tv_test_app.h"

namespace {

class MessageBoxTest : public ::testing::Test {
protected:
  // Shows a box with text and flags, runs then(), returns the result.
  uint16_t Show(const std::string& text, uint16_t flags, std::function<void()> then) {
    // Copies text and flags into the function, which runs later, when the command put in below is
    // handled. The callback runs with the box on the screen and has to close it, since MessageBox
    // returns its result only then.
    App.RunMessage = [=] { return MessageBox(text, nullptr, flags); };
    App.Script({[&] {
                  TEvent e = TEvent::Command(evCommand, cmTestMessage);
                  App.PutEvent(e);
                },
                then});
    return App.LastMessageResult;
  }

  TMemoryTerminal Term;
  TTestApp App{Term};
};

TEST_F(MessageBoxTest, ErrorBoxIsCentredAndSizedToItsText) {
  // The picture starts two columns left of the box and one row above it: (80 - 32) / 2 = 24 is its
  // left column, and (23 - 7) / 2 = 8, plus the menu bar's row, gives 9 as its top row.
  Show("Error reading file.", mfError | mfOKButton, [&] {
    // 32 columns by 7 rows, centred on the 80 x 23 desktop below row 0.
    EXPECT_EQ(App.Region(22, 8, 36, 9),
              "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒\n"
              "▒▒╔═[■]═══════ Error ════════════╗▒▒\n"
              "▒▒║                              ║▒▒\n"
              "▒▒║     Error reading file.      ║▒▒\n"
              "▒▒║                              ║▒▒\n"
              "▒▒║             OK    ▄          ║▒▒\n"
              "▒▒║           ▀▀▀▀▀▀▀▀▀          ║▒▒\n"
              "▒▒╚══════════════════════════════╝▒▒\n"
              "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒\n");
    // The box covers columns 24 to 55 and rows 9 to 15, so these two cells lie just outside it.
    // The shadow changes their colour alone; the picture above still has the desktop's pattern
    // there.
    EXPECT_EQ(Term.AttrAt(56, 10), 0x08);  // the shadow right of the box
    EXPECT_EQ(Term.AttrAt(30, 16), 0x08);  // and below it
    EXPECT_EQ(Term.AttrAt(30, 11), 0x70);  // black static text on grey
    App.Key(kbEnter);
  });
}

TEST_F(MessageBoxTest, QuestionBoxShowsYesNoAndCancel) {
  // Three buttons make the box 40 columns wide, more than the short text needs, so it starts at
  // column (80 - 40) / 2 = 20.
  Show("Save current graph?", mfInformation | mfYesNoCancel, [&] {
    EXPECT_EQ(App.Region(20, 9, 40, 7),
              "╔═[■]════════ Information ═════════════╗\n"
              "║                                      ║\n"
              "║         Save current graph?          ║\n"
              "║                                      ║\n"
              "║     Yes   ▄     No    ▄   Cancel  ▄  ║\n"
              "║   ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀  ║\n"
              "╚══════════════════════════════════════╝\n");
    App.Key(kbEsc);
  });
}

TEST_F(MessageBoxTest, EachKindHasItsTitle) {
  struct Case {
    uint16_t Kind;
    std::string Title;
  };
  for (const Case& c : {Case{mfWarning, " Warning "}, Case{mfError, " Error "},
                        Case{mfInformation, " Information "}, Case{mfConfirmation, " Confirm "}}) {
    std::string top;
    Show("Text", c.Kind | mfOKButton, [&] {
      // Row 9 is the top border of a one-line box. It is saved while the box is up, because Esc
      // removes it before Show returns.
      top = Term.Line(9);
      App.Key(kbEsc);
    });
    EXPECT_NE(top.find(c.Title), std::string::npos) << top;
  }
}

// Every case opens a new box, so the focus begins on Yes: Enter gives cmYes, and one Tab before it
// gives cmNo. The click at (49, 13) falls on "Cancel", which starts at column 48, and (23, 9) is
// the square of the close icon. Esc and the icon both answer cmCancel.
TEST_F(MessageBoxTest, ReturnsTheCommandOfTheButtonThatClosedIt) {
  struct Case {
    const char* Name;
    std::function<void(TTestApp&)> Press;
    uint16_t Result;
  };
  const std::vector<Case> cases = {
      {"Esc", [](TTestApp& a) { a.Key(kbEsc); }, cmCancel},
      {"Enter presses the first button", [](TTestApp& a) { a.Key(kbEnter); }, cmYes},
      {"hot letter", [](TTestApp& a) { a.Key('n'); }, cmNo},
      {"Alt and hot letter", [](TTestApp& a) { a.Key(kbAltY); }, cmYes},
      {"Tab then Enter", [](TTestApp& a) { a.Key(kbTab); a.Key(kbEnter); }, cmNo},
      {"click on Cancel", [](TTestApp& a) { a.Click(49, 13); }, cmCancel},
      {"click on the close icon", [](TTestApp& a) { a.Click(23, 9); }, cmCancel},
  };
  for (const Case& c : cases) {
    uint16_t result = Show("Save current graph?", mfInformation | mfYesNoCancel,
                           [&] { c.Press(App); });
    EXPECT_EQ(result, c.Result) << c.Name;
  }
}

}  // namespace

namespace {

// The long text is fifteen words of nine letters, each followed by a blank, and has to wrap into
// three lines within 62 columns. Line breaks in the text count as well, and an empty text still
// takes one line. The other six rows hold the borders, the margins and the button, so one line
// gives the 7 rows seen in the error box.
TEST(MessageBoxLayout, LongTextWrapsAndOddTextsNeverBreakTheBox) {
  std::string longText(150, 'x');
  for (size_t i = 9; i < longText.size(); i += 10) longText[i] = ' ';
  struct Case {
    std::string Text;
    int Lines;
  };
  for (const Case& c : {Case{"", 1}, Case{longText, 3}, Case{"a\nb\nc", 3}}) {
    // The dialog is only built here, never shown, so the test owns it and frees it through the
    // pointer.
    std::unique_ptr<TDialog> box(MakeMessageBox(c.Text, mfError | mfOKButton, 80, 23));
    EXPECT_EQ(box->Size.Y, c.Lines + 6) << c.Text;
    EXPECT_LE(box->Size.X, 62);
  }
}

TEST(MessageBoxLayout, ScreenSmallerThanTheBoxIsClippedAndStillAnswers) {
  TMemoryTerminal term({30, 8});
  TTestApp app(term);
  app.RunMessage = [] {
    // A single word of 300 letters has no blank to wrap at, and the line breaks make the text
    // taller than the 8 rows of the terminal, so both directions are exceeded.
    return MessageBox(std::string(300, 'w') + "\n\n\n\n\n\nend", nullptr, 0x0B02);
  };
  app.Script({[&] {
                TEvent e = TEvent::Command(evCommand, cmTestMessage);
                app.PutEvent(e);
              },
              [&] {
                // Some of the text has to remain visible after the clipping, and Esc must still
                // close the box with cmCancel.
                EXPECT_NE(term.Line(1).find("wwwwwwwwww"), std::string::npos) << term.Text();
                app.Key(kbEsc);
              }});
  EXPECT_EQ(app.LastMessageResult, cmCancel);
}

}  // namespace
