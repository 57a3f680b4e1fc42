// Check boxes, radio buttons, input lines and labels in a dialog: drawing,
// keys and clicks, the data record, and their stream form.
#include "tv/button.h"
#include "tv/cluster.h"
#include "tv/dialog.h"
#include "tv/input_line.h"
#include "tv/label.h"
#include "tv/stream.h"
#include "tv/view_types.h"
#include "tv_test_app.h"

namespace {

#pragma pack(push, 1)
// The fields follow the order in which MakeDialog inserts the controls that carry data: the input
// line takes a length byte and three characters, then the check boxes and the radio buttons take a
// word each. Labels and buttons have no place in it. Changing the order or the line's limit in
// MakeDialog means changing this record too.
struct TRecord {
  uint8_t NameLength;
  char Name[3];
  uint16_t Boxes;
  uint16_t Radio;
};
#pragma pack(pop)

class ControlsTest : public ::testing::Test {
protected:
  // Static, so that it can serve as the default for Run's make argument. The caller gets a new
  // dialog that it owns.
  static TDialog* MakeDialog() {
    auto* d = new TDialog(TRect(0, 0, 40, 12), "Controls");
    d->Options |= ofCentered;
    // The limit of 3 must equal the size of TRecord's Name. The line is created before its label
    // because the label is given a pointer to it.
    auto* name = new TInputLine(TRect(12, 2, 18, 3), 3);
    d->Insert(name);
    d->Insert(new TLabel(TRect(2, 2, 11, 3), "~N~ame", name));
    auto* boxes = new TCheckBoxes(TRect(3, 4, 20, 6), {"~F~irst", "Second"});
    d->Insert(boxes);
    d->Insert(new TLabel(TRect(2, 3, 12, 4), "Options", boxes));
    d->Insert(new TRadioButtons(TRect(22, 4, 38, 6), {"~L~eft", "~R~ight"}));
    d->Insert(new TButton(TRect(5, 8, 15, 10), "O~K~", cmOK, bfDefault));
    d->Insert(new TButton(TRect(17, 8, 27, 10), "Cancel", cmCancel, bfNormal));
    // Puts the focus on the name line, the first control that can take it; the key sequences of
    // the tests count their Tabs from there.
    d->SelectNext(true);
    return d;
  }
  // Runs the dialog with the record, pressing keys in the given steps.
  uint16_t Run(TRecord& record, std::vector<std::function<void()>> steps,
               std::function<TDialog*()> make = MakeDialog) {
    // The dialog runs inside the program's handling of cmTestMessage. The step put in front posts
    // that command, and the caller's steps then play while the dialog is open. The lambda holds
    // record and make by reference, which works because both outlast the Script call.
    App.RunMessage = [&] { return App.ExecuteDialog(make(), &record); };
    steps.insert(steps.begin(), [&] {
      TEvent e = TEvent::Command(evCommand, cmTestMessage);
      App.PutEvent(e);
    });
    App.Script(steps);
    return App.LastMessageResult;
  }

  TMemoryTerminal Term;
  TTestApp App{Term};
};

TEST_F(ControlsTest, DrawnWithTheirMarksAndTheFocusedLabelLit) {
  // Boxes is a set of bits, one per box from the lowest, so 0x0002 marks only Second. Radio is an
  // index, so 1 chooses Right.
  TRecord record{1, {'A', 0, 0}, 0x0002, 1};
  Run(record, {[&] {
    EXPECT_EQ(App.Region(20, 6, 40, 12),
              "╔═[■]══════════ Controls ══════════════╗\n"
              "║                                      ║\n"
              "║  Name      A                         ║\n"
              "║  Options                             ║\n"
              "║   [ ] First          ( ) Left        ║\n"
              "║   [X] Second         (•) Right       ║\n"
              "║                                      ║\n"
              "║                                      ║\n"
              "║       OK    ▄   Cancel  ▄            ║\n"
              "║     ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀            ║\n"
              "║                                      ║\n"
              "╚══════════════════════════════════════╝\n");
    // Screen positions are the dialog's own plus (20, 6). This cell is (4, 2) in the dialog, the
    // "a" of Name, chosen because the hot letter before it may have a colour of its own.
    EXPECT_EQ(Term.AttrAt(24, 8), 0x7F);  // the label of the focused line
    EXPECT_EQ(Term.AttrAt(24, 9), 0x70);  // another label
    EXPECT_EQ(Term.AttrAt(33, 8), 0x2F);  // the selected text of the line
    EXPECT_TRUE(Term.CursorVisible());
    App.Key(kbEsc);
  }});
}

// The same keys are played twice on one record, ending first with Esc and then with Enter, so the
// only difference between the runs is whether the dialog was confirmed.
TEST_F(ControlsTest, KeysAndClicksChangeTheRecordOnlyWhenConfirmed) {
  TRecord record{1, {'A', 0, 0}, 0, 0};
  Run(record, {[&] {
                 App.Key('x');  // replaces the selected text
                 App.Key('y');
                 App.Key('z');
                 App.Key('w');  // beyond the three characters
                 App.Key(kbTab);
                 App.Key(kbSpace);  // First
                 App.Key(kbDown);
                 App.Key(kbSpace);  // Second
                 // The hot letter toggles the box just as Space does. First was switched on above
                 // and goes off here, which leaves only Second and gives 0x0002 when the dialog is
                 // confirmed.
                 App.Key(kbAltF);   // First again, by its hot letter
                 App.Key(kbTab);
                 App.Key(kbDown);  // Right
               },
               [&] { App.Key(kbEsc); }});
  EXPECT_EQ(record.NameLength, 1);
  EXPECT_EQ(record.Name[0], 'A');
  EXPECT_EQ(record.Boxes, 0);

  uint16_t result = Run(record, {[&] {
                                   App.Key('x');
                                   App.Key('y');
                                   App.Key('z');
                                   App.Key('w');
                                   App.Key(kbTab);
                                   App.Key(kbSpace);
                                   App.Key(kbDown);
                                   App.Key(kbSpace);
                                   App.Key(kbAltF);
                                   App.Key(kbTab);
                                   App.Key(kbDown);
                                 },
                                 [&] { App.Key(kbEnter); }});
  EXPECT_EQ(result, cmOK);
  // The string is built from the length byte because three characters fill Name and leave no room
  // for a terminator.
  EXPECT_EQ(std::string(record.Name, record.NameLength), "xyz");
  EXPECT_EQ(record.Boxes, 0x0002);
  EXPECT_EQ(record.Radio, 1);
}

// The first click is at (10, 4) in the dialog, on the word First, and the second at (23, 5), on
// the mark before Right, so both the text and the mark must react.
TEST_F(ControlsTest, LabelsAndMouseClicksMoveTheFocus) {
  TRecord record{0, {0, 0, 0}, 0, 0};
  // The dialog's top left corner is at screen (20, 6).
  Run(record, {[&] { App.Click(30, 10); },  // "First"
               [&] { App.Click(43, 11); },  // "Right" of the radio buttons
               [&] { App.Key(kbAltN); },    // back to the name line
               [&] {
                 App.Key('q');
                 // Enter works from the name line because OK is the default button; it need not
                 // have the focus.
                 App.Key(kbEnter);
               }});
  EXPECT_EQ(record.Boxes, 0x0001);
  EXPECT_EQ(record.Radio, 1);
  EXPECT_EQ(std::string(record.Name, record.NameLength), "q");
}

TEST_F(ControlsTest, StoredDialogKeepsControlsAndTheLabelsLinks) {
  // The stream finds classes through their registration, so both calls must come before the dialog
  // is written or read.
  RegisterViewTypes();
  RegisterDialogTypes();
  std::unique_ptr<TDialog> original(MakeDialog());
  TOutStream out;
  out.WriteObject(original.get());
  std::vector<uint8_t> bytes = out.TakeBytes();
  TRecord record{0, {0, 0, 0}, 0, 0};
  uint16_t result = Run(record,
                        {[&] { App.Key(kbAltR); },
                         [&] {
                           // Alt+N belongs to the label, not to the line. The "k" reaches the
                           // record's name only if the label read from the stream points to the
                           // input line read with it.
                           App.Key(kbAltN);
                           App.Key('k');
                           App.Key(kbEnter);
                         }},
                        [&] {
                          // The dialog is read only when the command runs. It's released from its
                          // smart pointer because make hands over a plain pointer, as MakeDialog
                          // does.
                          TInStream in(bytes);
                          return in.ReadObjectAs<TDialog>().release();
                        });
  EXPECT_EQ(result, cmOK);
  EXPECT_EQ(record.Radio, 1);
  EXPECT_EQ(std::string(record.Name, record.NameLength), "k");
}

}  // namespace
