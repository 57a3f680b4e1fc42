// Pasted text in a dialog: the focused input line takes it at its cursor,
// without its line ends; any other control gets nothing of it, and no line
// end in it presses the default button.
#include "tv/button.h"
#include "tv/cluster.h"
#include "tv/dialog.h"
#include "tv/input_line.h"
#include "tv_test_app.h"
#include "test_support/test_names.h"

namespace {

constexpr int LineLength = 10;

#pragma pack(push, 1)
struct TLineRecord {
  uint8_t Length;
  char Text[LineLength];
  uint16_t Boxes;
};
#pragma pack(pop)

TDialog* MakeLineDialog() {
  auto* d = new TDialog(TRect(0, 0, 40, 10), "Paste");
  d->Options |= ofCentered;
  d->Insert(new TInputLine(TRect(3, 2, 17, 3), LineLength));
  d->Insert(new TCheckBoxes(TRect(3, 4, 20, 6), {"~F~irst", "~S~econd"}));
  d->Insert(new TButton(TRect(5, 7, 15, 9), "O~K~", cmOK, bfDefault));
  d->Insert(new TButton(TRect(17, 7, 27, 9), "Cancel", cmCancel, bfNormal));
  d->SelectNext(true);
  return d;
}

struct TLinePasteCase {
  const char* Name;
  const char* Start;             // the line's text as the dialog opens, all of it selected
  std::vector<uint16_t> Before;  // keys typed before the paste
  const char* Text;              // pasted, mostly a line copied with its end
  const char* Result;            // the line's text after the paste and a typed '!'
};

void PrintTo(const TLinePasteCase& testCase, std::ostream* os) { *os << testCase.Name; }

class PasteIntoDialog : public testing::TestWithParam<TLinePasteCase> {};

TEST_P(PasteIntoDialog, OnlyTheFocusedLineTakesTheText) {
  const TLinePasteCase& c = GetParam();
  TMemoryTerminal term;
  TTestApp app(term);
  TLineRecord record{};
  record.Length = static_cast<uint8_t>(std::string_view(c.Start).size());
  std::copy_n(c.Start, record.Length, record.Text);
  bool openAfterPaste = false;
  app.RunMessage = [&] { return app.ExecuteDialog(MakeLineDialog(), &record); };
  app.Script({[&] {
                TEvent e = TEvent::Command(evCommand, cmTestMessage);
                app.PutEvent(e);
              },
              [&] {
                for (uint16_t key : c.Before) app.Key(key);
              },
              [&] { term.FeedBytes(std::string("\x1b[200~") + c.Text + "\x1b[201~"); },
              [&] {
                openAfterPaste = dynamic_cast<TDialog*>(TheTopView) != nullptr;
                app.Key('!');
                app.Key(kbEnter);
              }});
  EXPECT_TRUE(openAfterPaste) << "a line end of the paste closed the dialog";
  EXPECT_EQ(app.LastMessageResult, cmOK);
  EXPECT_EQ(std::string(record.Text, record.Length), c.Result);
  const uint16_t boxes = record.Boxes;  // a copy: the packed field is not aligned
  EXPECT_EQ(boxes, 0) << "the paste pressed a check box";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PasteIntoDialog,
    testing::Values(
        TLinePasteCase{"AtTheCursor", "ad", {kbEnd, kbLeft}, "bc\n", "abc!d"},
        TLinePasteCase{"OverTheSelection", "old", {}, "new\n", "new!"},
        TLinePasteCase{"WithoutItsLineEnds", "", {}, "a\r\nb\nc\r\n", "abc!"},
        TLinePasteCase{"TabsAsBlanks", "", {}, "a\tb", "a b!"},
        TLinePasteCase{"CutAtTheLength", "xy", {kbEnd}, "0123456789\n", "xy01234567"},
        TLinePasteCase{"NoneOfItToTheCheckBoxes", "keep", {kbTab}, " fs\n", "keep"}),
    TPrintedName());

}  // namespace
