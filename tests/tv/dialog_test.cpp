// Dialogs: Enter presses the default button, Esc cancels, Tab moves the
// focus, data records go in and come back, static text centres its lines.
#include <cstring>

#include "tv/button.h"
#include "tv/dialog.h"
#include "tv/static_text.h"
#include "tv/window.h"
#include "tv_test_app.h"

namespace {

// A control that exchanges one 16-bit word, to watch the data transfer.
class TWordView : public TView {
public:
  using TView::TView;
  // The size tells the dialog how much of the record belongs to this view. GetData copies out of
  // the view into the record and SetData copies the other way; memcpy puts no demand on the
  // record's alignment.
  size_t DataSize() override { return sizeof(uint16_t); }
  void GetData(void* record) override { std::memcpy(record, &Value, sizeof Value); }
  void SetData(const void* record) override { std::memcpy(&Value, record, sizeof Value); }
  uint16_t Value = 0;
};

class DialogTest : public ::testing::Test {
protected:
  // Not static, because it also stores the new word view in Word. Each call replaces that pointer,
  // so tests use Word only inside the steps that run while the dialog is open.
  TDialog* MakeDialog() {
    auto* d = new TDialog(TRect(0, 0, 30, 9), "Choose");
    d->Options |= ofCentered;
    d->HelpCtx = 2000;
    // The byte 3 centres only the line it starts, so "Left" stays at the left. The literal is
    // split after \x03 because the C and e of "Centred" are hexadecimal digits and would be taken
    // into the escape.
    d->Insert(new TStaticText(TRect(2, 2, 28, 4), "\x03" "Centred\nLeft"));
    // With an empty rectangle the view draws nothing, yet it still takes part in the data
    // transfer.
    Word = new TWordView(TRect(0, 0, 0, 0));
    d->Insert(Word);
    d->Insert(new TButton(TRect(4, 5, 14, 7), "O~K~", cmOK, bfDefault));
    d->Insert(new TButton(TRect(16, 5, 26, 7), "Cancel", cmCancel, bfNormal));
    // The focus starts on OK, which is what the Space and Tab cases count on.
    d->SelectNext(true);
    return d;
  }
  // Runs the dialog from a command with data and the given key presses.
  uint16_t Run(uint16_t& data, std::function<void()> press, std::function<void()> look = {}) {
    App.RunMessage = [&] { return App.ExecuteDialog(MakeDialog(), &data); };
    App.Script({[&] {
                  TEvent e = TEvent::Command(evCommand, cmTestMessage);
                  App.PutEvent(e);
                },
                [&] {
                  // The screen is looked at before the keys are pressed, since they end the
                  // dialog.
                  if (look) look();
                  press();
                }});
    return App.LastMessageResult;
  }

  TMemoryTerminal Term;
  TTestApp App{Term};
  TWordView* Word = nullptr;
};

TEST_F(DialogTest, CentredWithItsTextAndButtons) {
  uint16_t data = 0;
  Run(data, [&] { App.Key(kbEsc); },
      [&] {
        EXPECT_EQ(App.Region(25, 8, 30, 9),
                  "╔═[■]══════ Choose ══════════╗\n"
                  "║                            ║\n"
                  "║          Centred           ║\n"
                  "║ Left                       ║\n"
                  "║                            ║\n"
                  "║      OK    ▄   Cancel  ▄   ║\n"
                  "║    ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀   ║\n"
                  "║                            ║\n"
                  "╚════════════════════════════╝\n");
        // These cells lie at (5, 5) and (18, 5) in the dialog, inside OK and Cancel.
        EXPECT_EQ(Term.AttrAt(30, 13), 0x2F);  // the focused button
        EXPECT_EQ(Term.AttrAt(43, 13), 0x20);  // a normal button
        EXPECT_EQ(App.Region(0, 24, 21, 1), " F1 Help │ A dialog  \n");
      });
}

TEST_F(DialogTest, KeysAndClicksEndTheDialog) {
  struct Case {
    const char* Name;
    std::function<void(TTestApp&)> Press;
    uint16_t Result;
  };
  const std::vector<Case> cases = {
      {"Enter presses the default button", [](TTestApp& a) { a.Key(kbEnter); }, cmOK},
      {"Esc cancels", [](TTestApp& a) { a.Key(kbEsc); }, cmCancel},
      {"Tab to Cancel, then Enter", [](TTestApp& a) { a.Key(kbTab); a.Key(kbEnter); }, cmCancel},
      {"Tab twice wraps to OK", [](TTestApp& a) { a.Key(kbTab); a.Key(kbTab); a.Key(kbEnter); },
       cmOK},
      {"Space presses the focused button", [](TTestApp& a) { a.Key(kbSpace); }, cmOK},
      {"hot letter", [](TTestApp& a) { a.Key('k'); }, cmOK},
      {"click on Cancel", [](TTestApp& a) { a.Click(43, 13); }, cmCancel},
      {"F3 does not reach the program", [](TTestApp& a) { a.Key(kbF3); a.Key(kbEsc); }, cmCancel},
  };
  // Each case gets a new dialog with the focus back on OK, but all share one App. Its list of
  // commands therefore grows over the loop, and the single count after it covers every case.
  for (const Case& c : cases) {
    uint16_t data = 0;
    EXPECT_EQ(Run(data, [&] { c.Press(App); }), c.Result) << c.Name;
  }
  EXPECT_EQ(std::count(App.Commands.begin(), App.Commands.end(), cmOpen), 0);
}

TEST_F(DialogTest, DataGoesInAndComesBackUnlessCancelled) {
  uint16_t data = 7;
  uint16_t seen = 0;
  // The value 9 is set in the view before Esc, so data staying 7 shows that a cancelled dialog
  // copies nothing back. The next run changes the view in the same way and differs only in ending
  // with Enter.
  Run(data, [&] { seen = Word->Value; Word->Value = 9; App.Key(kbEsc); });
  EXPECT_EQ(seen, 7);
  EXPECT_EQ(data, 7);
  Run(data, [&] { Word->Value = 9; App.Key(kbEnter); });
  EXPECT_EQ(data, 9);
}

TEST(StaticTextWrap, BreaksAtBlanksAndCentresMarkedLines) {
  struct Case {
    std::string Text;
    int Width;
    std::vector<std::pair<std::string, bool>> Lines;
  };
  // The blank at a break is dropped: "one two" takes 7 of 8 columns and "three" starts the next
  // line. A word longer than the width is cut, so ten letters at width 4 give 4, 4 and 2. An empty
  // line between two line ends is kept, while an empty text gives no lines at all.
  const std::vector<Case> cases = {
      {"one two three", 8, {{"one two", false}, {"three", false}}},
      {"\x03" "ab\ncd", 5, {{"ab", true}, {"cd", false}}},
      {"abcdefghij", 4, {{"abcd", false}, {"efgh", false}, {"ij", false}}},
      {"a\n\nb", 4, {{"a", false}, {"", false}, {"b", false}}},
      {"", 4, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<std::string, bool>> got;
    for (const TTextLine& line : WrapText(c.Text, c.Width)) got.emplace_back(line.Text, line.Centred);
    EXPECT_EQ(got, c.Lines) << c.Text;
  }
}

// A window closed while a dialog runs in front of it is not made current
// again when the dialog ends.
TEST_F(DialogTest, WindowClosedBehindARunningDialogIsForgotten) {
  auto* behind = new TWindow(TRect(2, 2, 30, 10), "Behind", 1);
  DeskTop->Insert(behind);
  uint16_t data = 0;
  Run(data, [&] {
    // The close command is sent straight to the window, since the dialog in front is the one
    // receiving the program's events. From here on the pointer serves only as an address to look
    // for.
    Message(behind, evCommand, cmClose, behind);
    App.Key(kbEnter);
  });
  EXPECT_FALSE(DeskTop->Contains(behind));
  // No other window was inserted, so once the dialog ends there's nothing left to be current; a
  // remembered pointer to the closed window would show up here.
  EXPECT_EQ(DeskTop->Current, nullptr);
}

}  // namespace
