// A paste is text, never keys: outside a view that takes text it is
// dropped whole, so no hot letter, shortcut or Enter in it does anything.
#include "shell_test_app.h"
#include "tv/globals.h"
#include "test_support/test_names.h"

namespace {

struct TDroppedPasteCase {
  const char* Name;
  uint16_t Opener;     // the key that opens the menu the paste meets; 0: the bare desktop
  const char* Text;    // pasted
  const char* TopRows; // the screen's top rows (left 40 columns) after the paste
  const char* Status;  // the status line after the paste
};

void PrintTo(const TDroppedPasteCase& testCase, std::ostream* os) { *os << testCase.Name; }

class DroppedPaste : public testing::TestWithParam<TDroppedPasteCase> {};

TEST_P(DroppedPaste, ChoosesNothingAndOpensNothing) {
  const TDroppedPasteCase& c = GetParam();
  TMemoryTerminal term;
  TShellTestApp app(term);
  std::string before, after, top, status;
  int keysRead = -1;
  bool ranOn = false;
  app.Script({[&] { app.Key(kbEnter); },
              [&] {
                if (c.Opener) app.Key(c.Opener);
              },
              [&] {
                before = Screen(term);
                app.KeysRead = 0;
                app.Paste(c.Text);
              },
              [&] {
                ranOn = true;
                keysRead = app.KeysRead;
                after = Screen(term);
                top = ScreenRegion(term, 0, 0, 40, 8);
                status = TrimRight(term.Line(24));
                if (TheTopView != &app) app.Key(kbEsc);
              },
              [&] {
                if (TheTopView != &app) app.Key(kbEsc);
              }});
  ASSERT_TRUE(ranOn) << "the program ended at the paste";
  EXPECT_EQ(keysRead, 0);
  EXPECT_EQ(top, c.TopRows);
  EXPECT_EQ(status, c.Status);
  EXPECT_EQ(after, before);
}

const char* const FileMenuOpen = R"(
  File  Graph  Options  Window  Help  │ 
▒┌────────────────────┐▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒│ Open Textfile...   │▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒│ Print              │▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒├────────────────────┤▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒│ Import graph...    │▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒│ Export graph...    │▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒├────────────────────┤▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
)";

const char* const GraphMenuOpen = R"(
  File  Graph  Options  Window  Help  │ 
▒▒▒▒▒▒▒┌───────────────────┐▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒│ New               │▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒│ Open...        F3 │▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒│ Save           F2 │▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒│ Save as...        │▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒├───────────────────┤▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒│ View           F7 │▒▒▒▒▒▒▒▒▒▒▒▒
)";

const char* const BareDesktop = R"(
  File  Graph  Options  Window  Help  │ 
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
)";

// Each paste holds the hot letter of an entry of the menu it meets (x is
// Exit's, a Save as's) and line ends.
INSTANTIATE_TEST_SUITE_P(
    Places, DroppedPaste,
    testing::Values(
        TDroppedPasteCase{"FileMenuAndTheHotLetterOfExit", kbAltF, "max\n", FileMenuOpen,
                          " F1 Help │ Locate and open a textfile in a View window"},
        TDroppedPasteCase{"GraphMenuAndTheHotLetterOfSaveAs", kbAltG, "data\r\n", GraphMenuOpen,
                          " F1 Help │ Create a new, empty graph"},
        TDroppedPasteCase{"BareDesktop", 0, "max\nexit\n", BareDesktop,
                          " F1 Help  F2 Save  F3 Open  F4 Edit  F7 View  F8 Show  F9 Report"}),
    TPrintedName());

}  // namespace
