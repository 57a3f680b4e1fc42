#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "built_store.h"
#include "resources/click_test_text.h"
#include "resources/mouse_options_dialog.h"
#include "resources/program_codes.h"
#include "tv/button.h"
#include "tv/chdir_dialog.h"
#include "tv/cluster.h"
#include "tv/dialog.h"
#include "tv/dir_list_box.h"
#include "tv/frame.h"
#include "tv/input_line.h"
#include "tv/label.h"
#include "tv/scroll_bar.h"
#include "tv/history.h"
#include "tv/static_text.h"

namespace {

// The expected kind and not always a class of its own: ScrollBar and VerticalScrollBar are both
// TScrollBar, but are held to different settings.
enum class TKind {
  StaticText, ClickTestText, Label, Button, CheckBoxes, RadioButtons, InputLine, ScrollBar,
  VerticalScrollBar, DirList, History
};

// One control as documented: Texts holds the text, the title or the items;
// Number is a button's command, an input line's length, a label's target
// (the index of the control it is tied to), a scroll bar's maximum or a
// history button's list (its input line is the control before its label).
struct TControl {
  TKind Kind;
  TRect Bounds;
  std::vector<std::string> Texts;
  // For a directory list this is the index of its vertical scroll bar. Kinds that do not use it
  // leave it at 0, and ExpectControl then does not look at it.
  int Number = 0;
  // Read for buttons only: whether the button carries bfDefault.
  bool Default = false;
};

struct TDialogLayout {
  std::string_view Key;
  std::string Title;
  TPoint Size;
  uint16_t HelpCtx;
  std::vector<TControl> Controls;
  // An index into Controls. It is 1 for the About dialog, whose control 0 is a static text, and 0
  // for the others.
  size_t FirstFocus;
};

// Each line starts with \x03, which marks it as centred, and \n ends it. A hex escape takes in
// every hex digit that follows, so a line starting with A to F or a digit needs the literal split
// after the escape: \x03E would be read as the single character 0x3E.
const std::string AboutText =
    "\x03\n\x03V O R N A\n\x03\n\x03Graph Editor and Analyser Program\n\x03\n\x03Version 1.0a\n"
    "\x03\n\x03\n\x03\n\x03Text-mode framework by the VORNA project";

// Typed by hand from the documented dialog layouts.
const std::vector<TDialogLayout> Layouts = {
    {rkAboutDialog, "About Vorna", {50, 15}, 2007,
     {{TKind::StaticText, {1, 1, 49, 11}, {AboutText}},
      {TKind::Button, {20, 12, 30, 14}, {"O~k~"}, 10, true}},
     1},
    {rkReportDialog, "Create Report", {72, 21}, 2003,
     {{TKind::CheckBoxes, {3, 3, 31, 6}, {"Node weights", "Edge weights", "Adjacence matrix"}},
      {TKind::Label, {3, 2, 20, 3}, {"Graph input data"}, 0},
      {TKind::CheckBoxes, {34, 3, 69, 19},
       {"Incidence matrix", "Components", "Node degrees", "Prufer code", "Minimal cost pathes",
        "Excentricities, center", "Min. cost spanning tree", "Topologic order", "Strong components"}},
      {TKind::Label, {34, 2, 51, 3}, {"Analysis results"}, 2},
      {TKind::RadioButtons, {3, 14, 31, 16}, {"~E~nglish", "~H~ungarian"}},
      {TKind::Label, {3, 13, 19, 14}, {"Report language"}, 4},
      {TKind::Button, {5, 18, 15, 20}, {"O~K~"}, 10, true},
      {TKind::Button, {17, 18, 27, 20}, {"Cancel"}, 11}},
     0},
    {rkShowDialog, "Show", {35, 13}, 2004,
     {{TKind::InputLine, {14, 2, 18, 3}, {}, 1},
      {TKind::Label, {3, 2, 14, 3}, {"From node  "}, 0},
      {TKind::InputLine, {14, 4, 18, 5}, {}, 1},
      {TKind::Label, {3, 4, 14, 5}, {"To node    "}, 2},
      {TKind::RadioButtons, {3, 7, 32, 9}, {"Min. cost path", "Min. cost spanning tree"}},
      {TKind::Label, {3, 6, 30, 7}, {"Show"}, 4},
      {TKind::Button, {5, 10, 15, 12}, {"O~K~"}, 10, true},
      {TKind::Button, {17, 10, 27, 12}, {"Cancel"}, 11}},
     0},
    // The further analyses' dialog, beside the documented ones.
    {rkMoreAnalysesDialog, "More Analyses", {62, 16}, 2008,
     {{TKind::CheckBoxes, {3, 3, 33, 12},
       {"Distances, girth", "Euler walk", "Hamiltonian cycle", "Bipartite sides", "Colouring",
        "Cut nodes and bridges", "Maximum flow", "Maximum matching", "Clique, independent set"}},
      {TKind::Label, {3, 2, 12, 3}, {"Analyses"}, 0},
      {TKind::InputLine, {47, 3, 51, 4}, {}, 1},
      {TKind::Label, {36, 3, 47, 4}, {"Flow from  "}, 2},
      {TKind::InputLine, {47, 5, 51, 6}, {}, 1},
      {TKind::Label, {36, 5, 47, 6}, {"Flow to    "}, 4},
      {TKind::RadioButtons, {36, 9, 58, 11}, {"~E~nglish", "~H~ungarian"}},
      {TKind::Label, {36, 8, 52, 9}, {"Report language"}, 6},
      {TKind::Button, {36, 13, 46, 15}, {"O~K~"}, 10, true},
      {TKind::Button, {48, 13, 58, 15}, {"Cancel"}, 11}},
     0},
    {rkShowResultDialog, "Show Result", {50, 15}, 2009,
     {{TKind::RadioButtons, {3, 3, 31, 11},
       {"Euler walk", "Hamiltonian cycle", "Bipartite sides", "Colouring", "Cut nodes and bridges",
        "Maximum flow", "Maximum matching", "Largest clique"}},
      {TKind::Label, {3, 2, 8, 3}, {"Show"}, 0},
      {TKind::InputLine, {44, 3, 48, 4}, {}, 1},
      {TKind::Label, {33, 3, 44, 4}, {"Flow from  "}, 2},
      {TKind::InputLine, {44, 5, 48, 6}, {}, 1},
      {TKind::Label, {33, 5, 44, 6}, {"Flow to    "}, 4},
      {TKind::Button, {14, 12, 24, 14}, {"O~K~"}, 10, true},
      {TKind::Button, {26, 12, 36, 14}, {"Cancel"}, 11}},
     0},
    {rkStepDialog, "Step through", {60, 14}, 2010,
     {{TKind::RadioButtons, {3, 3, 37, 10},
       {"Dijkstra's cheapest paths", "Prim's minimal spanning tree", "Breadth-first search", "Depth-first search",
        "Topological order (Kahn)", "Euler walk (Hierholzer)", "Maximum flow (Edmonds-Karp)"}},
      {TKind::Label, {3, 2, 13, 3}, {"Algorithm"}, 0},
      {TKind::InputLine, {50, 3, 54, 4}, {}, 1},
      {TKind::Label, {39, 3, 50, 4}, {"From node  "}, 2},
      {TKind::InputLine, {50, 5, 54, 6}, {}, 1},
      {TKind::Label, {39, 5, 50, 6}, {"To node    "}, 4},
      {TKind::RadioButtons, {39, 8, 56, 10}, {"~E~nglish", "~H~ungarian"}},
      {TKind::Label, {39, 7, 48, 8}, {"Language"}, 6},
      {TKind::Button, {19, 11, 29, 13}, {"O~K~"}, 10, true},
      {TKind::Button, {31, 11, 41, 13}, {"Cancel"}, 11}},
     0},
    {rkGenerateDialog, "Generate Graph", {68, 17}, 2011,
     {{TKind::RadioButtons, {3, 3, 27, 13},
       {"Complete", "Cycle", "Path", "Star", "Wheel", "Complete bipartite", "Grid", "Petersen", "Tree", "Random"}},
      {TKind::Label, {3, 2, 10, 3}, {"~F~amily"}, 0},
      {TKind::InputLine, {52, 3, 59, 4}, {}, 5},
      {TKind::Label, {29, 3, 52, 4}, {"~N~odes, side A, rows"}, 2},
      {TKind::InputLine, {52, 4, 59, 5}, {}, 5},
      {TKind::Label, {29, 4, 52, 5}, {"~E~dges, side B, columns"}, 4},
      {TKind::InputLine, {52, 5, 65, 6}, {}, 11},
      {TKind::Label, {29, 5, 52, 6}, {"~S~eed of tree, random"}, 6},
      {TKind::CheckBoxes, {29, 7, 45, 8}, {"~D~irected"}},
      {TKind::CheckBoxes, {29, 9, 45, 10}, {"~W~eighted"}},
      {TKind::InputLine, {52, 10, 59, 11}, {}, 5},
      {TKind::Label, {29, 10, 52, 11}, {"~L~owest weight"}, 10},
      {TKind::InputLine, {52, 11, 59, 12}, {}, 5},
      {TKind::Label, {29, 11, 52, 12}, {"~H~ighest weight"}, 12},
      {TKind::InputLine, {52, 12, 65, 13}, {}, 11},
      {TKind::Label, {29, 12, 52, 13}, {"Wei~g~ht seed"}, 14},
      {TKind::Button, {23, 14, 33, 16}, {"O~K~"}, 10, true},
      {TKind::Button, {35, 14, 45, 16}, {"Cancel"}, 11}},
     0},
    {rkMouseDialog, "Mouse options", {34, 12}, 2005,
     {{TKind::ScrollBar, {3, 4, 30, 5}, {}, 20},
      {TKind::Label, {2, 2, 21, 3}, {"~M~ouse double click"}, 0},
      {TKind::ClickTestText, {3, 3, 30, 4}, {"Fast       Medium      Slow"}},
      {TKind::CheckBoxes, {3, 6, 30, 7}, {"~R~everse mouse buttons"}},
      {TKind::Button, {9, 9, 19, 11}, {"O~K~"}, 10, true},
      {TKind::Button, {21, 9, 31, 11}, {"Cancel"}, 11}},
     0},
    {rkChDirDialog, "Change Directory", {48, 18}, 2002,
     {{TKind::InputLine, {3, 3, 30, 4}, {}, 68},
      {TKind::Label, {2, 2, 17, 3}, {"Directory ~n~ame"}, 0},
      {TKind::History, {30, 3, 33, 4}, {}, 101},
      {TKind::VerticalScrollBar, {32, 6, 33, 16}, {}},
      {TKind::DirList, {3, 6, 32, 16}, {}, 3},
      {TKind::Label, {2, 5, 17, 6}, {"Directory ~t~ree"}, 4},
      {TKind::Button, {35, 6, 45, 8}, {"O~K~"}, 10, true},
      {TKind::Button, {35, 9, 45, 11}, {"~C~hdir"}, 35},
      {TKind::Button, {35, 12, 45, 14}, {"~R~evert"}, 805},
      {TKind::Button, {35, 15, 45, 17}, {"Help"}, 9}},
     0},
};

// Rebuilds the rectangle from origin and size; the far corner lies just outside the view, as in
// the layout tables.
TRect Bounds(const TView& view) { return TRect(view.Origin, view.Origin + view.Size); }

// The dialog's controls in tab order, without its frame.
std::vector<TView*> Controls(const TDialog& dialog) {
  std::vector<TView*> controls;
  for (TView* view : dialog.TabOrder())
    if (!dynamic_cast<TFrame*>(view)) controls.push_back(view);
  return controls;
}

// Checks one control against its table entry; all is the whole list, needed to resolve references
// by index. The ASSERT macros require a void function and leave only this function, so after a
// fatal failure here the caller still goes on to the next control.
void ExpectControl(TView* view, const TControl& want, const std::vector<TView*>& all) {
  EXPECT_EQ(Bounds(*view), want.Bounds);
  switch (want.Kind) {
    case TKind::StaticText: {
      auto* text = dynamic_cast<TStaticText*>(view);
      // A label or a click test text has to be told apart from a plain static text, so both are
      // ruled out by name.
      ASSERT_TRUE(text && !dynamic_cast<TLabel*>(view) && !dynamic_cast<TClickTestText*>(view));
      EXPECT_EQ(text->Text, want.Texts.at(0));
      break;
    }
    case TKind::ClickTestText: {
      auto* text = dynamic_cast<TClickTestText*>(view);
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(text->Text, want.Texts.at(0));
      EXPECT_FALSE(text->Clicked);
      EXPECT_EQ(text->Options & ofSelectable, 0);
      break;
    }
    case TKind::ScrollBar: {
      auto* bar = dynamic_cast<TScrollBar*>(view);
      ASSERT_NE(bar, nullptr);
      EXPECT_FALSE(bar->Vertical());
      // Minimum and steps are fixed here and not in the table because a single entry uses this
      // kind, the bar of the mouse dialog. Another horizontal bar with other steps would need them
      // in TControl.
      EXPECT_EQ(bar->Min, 1);
      EXPECT_EQ(bar->Max, want.Number);
      EXPECT_EQ(bar->PgStep, 20);
      EXPECT_EQ(bar->ArStep, 1);
      EXPECT_EQ(bar->Options & ofSelectable, ofSelectable);
      break;
    }
    case TKind::VerticalScrollBar: {
      auto* bar = dynamic_cast<TScrollBar*>(view);
      ASSERT_NE(bar, nullptr);
      EXPECT_TRUE(bar->Vertical());
      // Unlike the mouse dialog's bar, this one only serves its list and must not take the focus.
      EXPECT_EQ(bar->Options & ofSelectable, 0);
      break;
    }
    case TKind::DirList: {
      auto* list = dynamic_cast<TDirListBox*>(view);
      ASSERT_NE(list, nullptr);
      EXPECT_EQ(list->NumCols, 1);
      // For the directory tree the number is 3, the vertical bar listed just before it. There is
      // no horizontal bar.
      EXPECT_EQ(list->VScrollBar, all.at(static_cast<size_t>(want.Number)));
      EXPECT_EQ(list->HScrollBar, nullptr);
      break;
    }
    case TKind::Label: {
      auto* label = dynamic_cast<TLabel*>(view);
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->Text, want.Texts.at(0));
      // Compared by address, so the link has to lead to the control inside this same dialog.
      EXPECT_EQ(label->Link, all.at(static_cast<size_t>(want.Number)));
      break;
    }
    case TKind::Button: {
      auto* button = dynamic_cast<TButton*>(view);
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->Title, want.Texts.at(0));
      EXPECT_EQ(button->Command, want.Number);
      EXPECT_EQ((button->Flags & bfDefault) != 0, want.Default);
      break;
    }
    case TKind::CheckBoxes:
    case TKind::RadioButtons: {
      auto* cluster = dynamic_cast<TCluster*>(view);
      ASSERT_NE(cluster, nullptr);
      // Both sides are yes or no: check boxes have to pass the cast and radio buttons have to fail
      // it, so one line covers both kinds.
      EXPECT_EQ(dynamic_cast<TCheckBoxes*>(view) != nullptr, want.Kind == TKind::CheckBoxes);
      EXPECT_EQ(cluster->Strings, want.Texts);
      break;
    }
    case TKind::History: {
      auto* history = dynamic_cast<THistory*>(view);
      ASSERT_NE(history, nullptr);
      EXPECT_EQ(history->HistoryId, want.Number);
      // Holds only for a dialog whose control 0 is the input line the history belongs to, as in
      // the directory dialog. A layout with its input line elsewhere would need the index in the
      // table.
      EXPECT_EQ(history->Link, all.at(0)) << "the dialog's first input line";
      break;
    }
    case TKind::InputLine: {
      auto* input = dynamic_cast<TInputLine*>(view);
      ASSERT_NE(input, nullptr);
      // The limit in characters: 1 for the node letters of the Show dialog, 68 for the directory
      // name.
      EXPECT_EQ(input->MaxLen, want.Number);
      break;
    }
  }
}

class ResourceDialogsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(LoadBuiltStore(Store));
  }
  TResourceFile Store;
};

TEST_F(ResourceDialogsTest, EveryDialogHasItsLayout) {
  for (const TDialogLayout& layout : Layouts) {
    // Adds the key to every failure reported in this round, since all dialogs share one test.
    SCOPED_TRACE(std::string(layout.Key));
    std::unique_ptr<TDialog> dialog = Store.GetAs<TDialog>(layout.Key);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Title, layout.Title);
    EXPECT_EQ(dialog->Size, layout.Size);
    EXPECT_EQ(dialog->HelpCtx, layout.HelpCtx);
    EXPECT_EQ(dialog->Flags, wfMove | wfClose);  // movable and closable, not resizable or zoomable
    EXPECT_EQ(dialog->Options & ofCentered, ofCentered);
    EXPECT_NE(dialog->Frame, nullptr);
    std::vector<TView*> controls = Controls(*dialog);
    // Guards the indexing below. Being fatal, it ends the whole test, so the layouts after this
    // one are not checked in that run.
    ASSERT_EQ(controls.size(), layout.Controls.size());
    for (size_t i = 0; i < controls.size(); ++i) {
      SCOPED_TRACE("control " + std::to_string(i));
      // Passes the full list along, so that links to controls further on can be resolved too.
      ExpectControl(controls[i], layout.Controls[i], controls);
    }
    EXPECT_EQ(dialog->Current, controls[layout.FirstFocus]);
  }
}

// Works on the typed text alone. That the stored dialog holds the same text is checked by the
// layout test.
TEST_F(ResourceDialogsTest, AboutTextIsTenCentredLines) {
  const std::vector<std::string> expected = {
      "", "V O R N A", "", "Graph Editor and Analyser Program", "", "Version 1.0a", "", "", "",
      "Text-mode framework by the VORNA project"};
  // 48 is the width of the static text in the About layout, from column 1 to 49. The longest line
  // fits in it, so only the \n characters break lines.
  std::vector<TTextLine> lines = WrapText(AboutText, 48);
  ASSERT_EQ(lines.size(), expected.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].Text, expected[i]) << "line " << i;
    EXPECT_TRUE(lines[i].Centred) << "line " << i;
  }
}

TEST_F(ResourceDialogsTest, ReportDialogExchangesThreeWords) {
  std::unique_ptr<TDialog> dialog = Store.GetAs<TDialog>(rkReportDialog);
  ASSERT_NE(dialog, nullptr);
  // Three groups of boxes and buttons give one 16-bit word each, in tab order. Fatal, because the
  // arrays below are exactly 6 bytes long and a larger record would run past them.
  ASSERT_EQ(dialog->DataSize(), 6u);
  // 5 sets bits 0 and 2 of the three input boxes. 0x01A3 sets bits 0, 1, 5, 7 and 8, so it also
  // reaches the last of the nine analysis boxes, which a single byte could not hold. 1 picks the
  // second language.
  const uint16_t in[3] = {5, 0x01A3, 1};  // input data, analyses, language
  dialog->SetData(in);
  uint16_t out[3] = {};
  dialog->GetData(out);
  EXPECT_EQ(out[0], 5);
  EXPECT_EQ(out[1], 0x01A3);
  EXPECT_EQ(out[2], 1);
}

TEST_F(ResourceDialogsTest, ShowDialogExchangesTwoLettersAndAWord) {
  std::unique_ptr<TDialog> dialog = Store.GetAs<TDialog>(rkShowDialog);
  ASSERT_NE(dialog, nullptr);
  // Each input line of length 1 takes a length byte and one character, and the radio buttons take
  // a word: 2 + 2 + 2 = 6.
  ASSERT_EQ(dialog->DataSize(), 6u);
  // The bytes are laid out as the record is in memory, with the low byte of the closing word
  // first: 1, 0 is the value 1, the second radio button.
  const uint8_t in[6] = {1, 'B', 1, 'D', 1, 0};  // "B", "D", spanning tree
  dialog->SetData(in);
  uint8_t out[6] = {};
  dialog->GetData(out);
  EXPECT_EQ(std::memcmp(in, out, sizeof in), 0);
}

TEST_F(ResourceDialogsTest, MouseDialogExchangesOneWordAndIsAMouseOptionsDialog) {
  std::unique_ptr<TDialog> dialog = Store.GetAs<TDialog>(rkMouseDialog);
  ASSERT_NE(dialog, nullptr);
  // The stored type number distinguishes this dialog from a plain TDialog, though it is fetched
  // here through the base class.
  EXPECT_EQ(dialog->StreamType(), 1003);
  EXPECT_EQ(dialog->DataSize(), 2u);
}

TEST_F(ResourceDialogsTest, ChDirDialogExchangesNothingAndIsAChDirDialog) {
  std::unique_ptr<TDialog> dialog = Store.GetAs<TDialog>(rkChDirDialog);
  ASSERT_NE(dialog, nullptr);
  EXPECT_NE(dynamic_cast<TChDirDialog*>(dialog.get()), nullptr);
  // The dialog has an input line of 68 characters, yet its record is empty, so a caller cannot
  // pass the directory in or out as dialog data.
  EXPECT_EQ(dialog->DataSize(), 0u);
}

TEST_F(ResourceDialogsTest, StoreHoldsTheKeysBuiltSoFar) {
  for (std::string_view key : {rkMenuBar, rkStatusLine, rkStrings, rkAboutDialog, rkReportDialog,
                               rkShowDialog, rkMouseDialog, rkChDirDialog, rkOpenDialog,
                               rkSaveAsDialog, rkColorSelectDialog}) {
    // Contains looks only for the key; Get also has to turn the stored bytes into an object, so an
    // entry that cannot be read fails the second check.
    EXPECT_TRUE(Store.Contains(key)) << key;
    EXPECT_NE(Store.Get(key), nullptr) << key;
  }
}

TEST_F(ResourceDialogsTest, MoreAnalysesDialogExchangesAWordTwoLettersAndAWord) {
  std::unique_ptr<TDialog> dialog = Store.GetAs<TDialog>(rkMoreAnalysesDialog);
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->DataSize(), 8u);
  const uint8_t in[8] = {0x41, 0x01, 1, 'C', 0, 0, 1, 0};  // analyses 0x141, "C", "", Hungarian
  dialog->SetData(in);
  uint8_t out[8] = {};
  dialog->GetData(out);
  EXPECT_EQ(std::memcmp(in, out, sizeof in), 0);
}

TEST_F(ResourceDialogsTest, ShowResultDialogExchangesAWordAndTwoLetters) {
  std::unique_ptr<TDialog> dialog = Store.GetAs<TDialog>(rkShowResultDialog);
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->DataSize(), 6u);
  const uint8_t in[6] = {5, 0, 1, 'b', 1, 'F'};  // the flow, "b", "F"
  dialog->SetData(in);
  uint8_t out[6] = {};
  dialog->GetData(out);
  EXPECT_EQ(std::memcmp(in, out, sizeof in), 0);
}

TEST_F(ResourceDialogsTest, StepDialogExchangesAWordTwoLettersAndAWord) {
  std::unique_ptr<TDialog> dialog = Store.GetAs<TDialog>(rkStepDialog);
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->DataSize(), 8u);
  const uint8_t in[8] = {6, 0, 1, 'c', 1, 'G', 1, 0};  // the flow, "c", "G", Hungarian
  dialog->SetData(in);
  uint8_t out[8] = {};
  dialog->GetData(out);
  EXPECT_EQ(std::memcmp(in, out, sizeof in), 0);
}

// The family's row, the two counts and the seed, the two check boxes, the
// weights' range and their seed, each line its length byte and its room.
TEST_F(ResourceDialogsTest, GenerateDialogExchangesAWordThreeLinesTwoWordsAndThreeLines) {
  std::unique_ptr<TDialog> dialog = Store.GetAs<TDialog>(rkGenerateDialog);
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->DataSize(), 54u);
  const uint8_t in[54] = {9, 0,                                      // Random
                          2, '1', '0', 0, 0, 0,                      // "10"
                          2, '1', '5', 0, 0, 0,                      // "15"
                          10, '4', '2', '9', '4', '9', '6', '7', '2', '9', '5', 0,  // "4294967295"
                          1, 0,                                      // directed
                          1, 0,                                      // weighted
                          5, '-', '9', '9', '9', '9',                // "-9999"
                          1, '7', 0, 0, 0, 0,                        // "7"
                          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};       // ""
  dialog->SetData(in);
  uint8_t out[54] = {};
  dialog->GetData(out);
  EXPECT_EQ(std::memcmp(in, out, sizeof in), 0);
}

}  // namespace
