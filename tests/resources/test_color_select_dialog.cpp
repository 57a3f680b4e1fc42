// The stored colour dialog as it is read back from the store: its frame,
// its controls in tab order with their bounds, the groups and items with
// the palette entries they edit, and the palette as its data record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "built_store.h"
#include "resources/program_codes.h"
#include "tv/button.h"
#include "tv/color_dialog.h"
#include "tv/color_lists.h"
#include "tv/color_selectors.h"
#include "tv/frame.h"
#include "tv/globals.h"
#include "tv/label.h"
#include "tv/scroll_bar.h"

namespace {

// One control as documented: its stored type, its bounds, a label's or a
// button's text, and for a label the place of the control it names.
struct TColorControl {
  // Compared with the view's StreamName, so it has to be the exact stored type name; a base class
  // name would not match.
  std::string Type;
  TRect Bounds;
  // Left empty for the kinds TextOf knows no text for, such as scroll bars and lists, so that the
  // same comparison holds for every control.
  std::string Text = {};
  // An index into Layout itself, checked only when it is 0 or more. Adding or moving an entry
  // shifts the indices after it, so the links and the fixed positions used in the tests have to be
  // renumbered with it.
  int Link = -1;
};

// Typed by hand from the documented layout.
const std::vector<TColorControl> Layout = {
    {"TScrollBar", {18, 3, 19, 14}},
    {"TColorGroupList", {3, 3, 18, 14}},
    {"TLabel", {2, 2, 8, 3}, "~G~roup", 1},
    {"TScrollBar", {41, 3, 42, 14}},
    {"TColorItemList", {21, 3, 41, 14}},
    {"TLabel", {20, 2, 25, 3}, "~I~tem", 4},
    {"TColorSelector", {45, 3, 57, 7}},
    {"TLabel", {45, 2, 57, 3}, "~F~oreground", 6},
    {"TColorSelector", {45, 9, 57, 11}},
    {"TLabel", {45, 8, 57, 9}, "~B~ackground", 8},
    {"TColorDisplay", {44, 12, 58, 14}, "Text "},
    {"TMonoSelector", {44, 3, 59, 8}},
    {"TLabel", {43, 2, 49, 3}, "~C~olor", 11},
    {"TButton", {36, 15, 46, 17}, "O~K~"},
    {"TButton", {48, 15, 58, 17}, "Cancel"},
};

// The order of groups and items counts, because they are compared by position. The numbers are
// palette entries counted from 1: entry 1, the desktop colour, is byte 0 of the palette string, as
// the data test below shows.
const std::vector<TColorGroup> Groups = {
    {"Desktop", {{"Color", 1}}},
    {"Menus",
     {{"Normal", 2}, {"Disabled", 3}, {"Shortcut", 4}, {"Selected", 5}, {"Selected disabled", 6},
      {"Shortcut selected", 7}}},
    {"Dialogs",
     {{"Frame/background", 33}, {"Frame icons", 34}, {"Scroll bar page", 35},
      {"Scroll bar icons", 36}, {"Static text", 37}, {"Label normal", 38}, {"Label selected", 39},
      {"Label shortcut", 40}, {"Button normal", 41}, {"Button default", 42},
      {"Button selected", 43}, {"Button disabled", 44}, {"Button shortcut", 45},
      {"Button shadow", 46}, {"Cluster normal", 47}, {"Cluster selected", 48},
      {"Cluster shortcut", 49}, {"Input normal", 50}, {"Input selected", 51},
      {"Input arrow", 52}, {"History button", 53}, {"History sides", 54},
      {"History bar page", 55}, {"History bar icons", 56}, {"List normal", 57},
      {"List focused", 58}, {"List selected", 59}, {"List divider", 60},
      {"Information pane", 61}}},
    {"Viewer",
     {{"Frame passive", 8}, {"Frame active", 9}, {"Frame icons", 10}, {"Scroll bar page", 11},
      {"Scroll bar icons", 12}, {"Normal text", 13}}},
};

// Leaves out the frame, which is a view of the dialog too. With the frame in the list, every index
// into Layout would be off from that point on.
std::vector<TView*> Controls(const TDialog& dialog) {
  std::vector<TView*> controls;
  for (TView* view : dialog.TabOrder())
    if (!dynamic_cast<TFrame*>(view)) controls.push_back(view);
  return controls;
}

// Tries each kind that carries a text in turn. Any other view gives an empty string, which is what
// Layout holds for it.
std::string TextOf(TView* view) {
  if (auto* label = dynamic_cast<TLabel*>(view)) return label->Text;
  if (auto* button = dynamic_cast<TButton*>(view)) return button->Title;
  if (auto* display = dynamic_cast<TColorDisplay*>(view)) return display->Text;
  return "";
}

class StoredColorDialog : public ::testing::Test {
protected:
  // A fatal failure here makes GoogleTest skip the test body, so the tests can use Store without
  // checking it again.
  void SetUp() override { ASSERT_TRUE(LoadBuiltStore(Store)); }
  // AppPalette is a global that the screen kind tests change. Putting it back after each test
  // keeps one test's screen kind out of the next.
  void TearDown() override { AppPalette = apColor; }
  // Gives the stored dialog as a TColorDialog, or null when the key yields no dialog or one of
  // another class.
  std::unique_ptr<TColorDialog> Load() {
    std::unique_ptr<TDialog> dialog = Store.GetAs<TDialog>(rkColorSelectDialog);
    auto* colors = dynamic_cast<TColorDialog*>(dialog.get());
    // Ownership moves only after the cast has succeeded. When it fails, dialog still owns the
    // object and deletes it on return; releasing it without the check would leak it.
    if (colors) dialog.release();
    return std::unique_ptr<TColorDialog>(colors);
  }
  TResourceFile Store;
};

}  // namespace

TEST_F(StoredColorDialog, HasItsTitleSizeContextAndControlsInTabOrder) {
  std::unique_ptr<TColorDialog> dialog = Load();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Title, "Colors");
  EXPECT_EQ(dialog->Size, (TPoint{61, 18}));
  EXPECT_EQ(dialog->HelpCtx, 2006);
  EXPECT_EQ(dialog->Flags, wfMove | wfClose);
  EXPECT_EQ(dialog->Options & ofCentered, ofCentered);
  std::vector<TView*> controls = Controls(*dialog);
  // Has to be fatal: the loop and the fixed positions below, up to 14, index controls by the
  // places in Layout.
  ASSERT_EQ(controls.size(), Layout.size());
  for (size_t i = 0; i < controls.size(); ++i) {
    SCOPED_TRACE("control " + std::to_string(i));
    EXPECT_EQ(controls[i]->StreamName(), Layout[i].Type);
    // The second corner is the origin plus the size, so it lies just outside the view: a button at
    // 36,15 of size 10 by 2 has the bounds 36,15,46,17.
    EXPECT_EQ(TRect(controls[i]->Origin, controls[i]->Origin + controls[i]->Size), Layout[i].Bounds);
    EXPECT_EQ(TextOf(controls[i]), Layout[i].Text);
    if (Layout[i].Link >= 0) {
      // Compares pointers, so the label has to be tied to the very control in this dialog and not
      // merely to one that looks the same.
      EXPECT_EQ(dynamic_cast<TLabel*>(controls[i])->Link, controls[static_cast<size_t>(Layout[i].Link)]);
    }
  }
  // The dialog's own pointers have to lead to the controls in its tab order. The positions are
  // those of Layout: 1 and 4 are the lists, 6 and 8 the colour selectors, 10 the display and 11
  // the mono selector.
  EXPECT_EQ(dialog->Current, controls[1]);
  EXPECT_EQ(dialog->Groups, controls[1]);
  EXPECT_EQ(dialog->Items, controls[4]);
  EXPECT_EQ(dialog->ForSel, controls[6]);
  EXPECT_EQ(dialog->BakSel, controls[8]);
  EXPECT_EQ(dialog->Display, controls[10]);
  EXPECT_EQ(dialog->MonoSel, controls[11]);
  EXPECT_EQ(dialog->ForSel->Kind, TColorSelector::csForeground);
  EXPECT_EQ(dialog->BakSel->Kind, TColorSelector::csBackground);
  EXPECT_EQ(dialog->Groups->VScrollBar, controls[0]);
  EXPECT_EQ(dialog->Items->VScrollBar, controls[3]);
  auto* ok = dynamic_cast<TButton*>(controls[13]);
  auto* cancel = dynamic_cast<TButton*>(controls[14]);
  ASSERT_TRUE(ok && cancel);
  EXPECT_EQ(ok->Command, cmOK);
  EXPECT_NE(ok->Flags & bfDefault, 0);
  EXPECT_EQ(cancel->Command, cmCancel);
}

TEST_F(StoredColorDialog, OffersTheGroupsAndItemsWithTheirPaletteEntries) {
  std::unique_ptr<TColorDialog> dialog = Load();
  ASSERT_NE(dialog, nullptr);
  const std::vector<TColorGroup>& stored = dialog->Groups->Groups;
  ASSERT_EQ(stored.size(), Groups.size());
  // The list's range has to agree with the number of groups, one row for each.
  EXPECT_EQ(dialog->Groups->Range, 4);
  for (size_t g = 0; g < Groups.size(); ++g) {
    SCOPED_TRACE(Groups[g].Name);
    EXPECT_EQ(stored[g].Name, Groups[g].Name);
    ASSERT_EQ(stored[g].Items.size(), Groups[g].Items.size());
    for (size_t i = 0; i < Groups[g].Items.size(); ++i) {
      EXPECT_EQ(stored[g].Items[i].Name, Groups[g].Items[i].Name);
      EXPECT_EQ(stored[g].Items[i].Index, Groups[g].Items[i].Index) << Groups[g].Items[i].Name;
    }
  }
}

// Which pickers a screen kind shows: the two colour grids, or the
// attribute buttons; each with its label.
struct TScreenKind {
  uint16_t Kind;
  bool Monochrome;
};

// Inherits the fixture's TearDown, which puts AppPalette back after each screen kind.
class StoredColorDialogOnScreen : public StoredColorDialog,
                                  public ::testing::WithParamInterface<TScreenKind> {};

TEST_P(StoredColorDialogOnScreen, ShowsThePickersOfTheScreenKind) {
  // Set before Load, so that the screen kind is already in force while the dialog is read.
  AppPalette = GetParam().Kind;
  std::unique_ptr<TColorDialog> dialog = Load();
  ASSERT_NE(dialog, nullptr);
  std::vector<TView*> controls = Controls(*dialog);
  const bool colour = !GetParam().Monochrome;
  // 6 and 8 are the two colour selectors and 7 and 9 their labels; 11 and 12 are the mono selector
  // and its label. One set has to be visible exactly when the other is hidden.
  for (size_t i : {6u, 7u, 8u, 9u}) EXPECT_EQ(controls[i]->GetState(sfVisible), colour) << i;
  for (size_t i : {11u, 12u}) EXPECT_EQ(controls[i]->GetState(sfVisible), !colour) << i;
  EXPECT_EQ(dialog->Current, controls[1]) << "the first focus stays on the group list";
}

// Black and white counts with the colour kinds here: it keeps the two grids, and only apMonochrome
// brings up the attribute buttons.
INSTANTIATE_TEST_SUITE_P(Kinds, StoredColorDialogOnScreen,
                         ::testing::Values(TScreenKind{apColor, false}, TScreenKind{apBlackWhite, false},
                                           TScreenKind{apMonochrome, true}));

// The data record is the palette: SetData takes a copy, GetData gives the
// copy with the edits made in the dialog.
TEST_F(StoredColorDialog, ExchangesThePaletteAsItsData) {
  std::unique_ptr<TColorDialog> dialog = Load();
  ASSERT_NE(dialog, nullptr);
  // The record is a std::string object and not raw characters, so SetData and GetData are both
  // given the address of a string.
  EXPECT_EQ(dialog->DataSize(), sizeof(std::string));
  // The first entry gets a value unlike the filler, so the checks can tell that entry 1 is read
  // from byte 0.
  std::string palette(135, '\x17');
  palette[0] = '\x71';
  dialog->SetData(&palette);
  EXPECT_EQ(dialog->Index, 1) << "the desktop colour is edited first";
  // An attribute holds the foreground in its low four bits and the background in the high four:
  // 0x71 splits into foreground 1 and background 7.
  EXPECT_EQ(dialog->Display->Attr, 0x71);
  EXPECT_EQ(dialog->ForSel->Color, 1);
  EXPECT_EQ(dialog->BakSel->Color, 7);
  dialog->ForSel->Choose(14);
  EXPECT_EQ(palette[0], '\x71') << "the caller's palette is not edited in place";
  std::string out;
  dialog->GetData(&out);
  EXPECT_EQ(out.size(), 135u);
  // Choosing 14 replaces only the low four bits: 0x71 becomes 0x7E, with background 7 kept.
  EXPECT_EQ(out[0], '\x7E');
  EXPECT_EQ(out.substr(1), palette.substr(1));
}
