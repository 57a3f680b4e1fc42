/*
 * Builds the colour dialog, in which a group list and an item list lead to a palette entry and
 * selectors change its colour. The dialog's own pointers (Groups, Items, ForSel, BakSel, Display,
 * MonoSel) are set as the controls are created, and each is also inserted as a child.
 */
#include "resources/dialogs.h"
#include "resources/program_codes.h"
#include "tv/button.h"
#include "tv/color_dialog.h"
#include "tv/color_lists.h"
#include "tv/color_selectors.h"
#include "tv/label.h"
#include "tv/scroll_bar.h"

namespace {

// The parts of the screen the user may recolour, each item with the
// application palette entry it edits.
std::vector<TColorGroup> ColorGroups() {
  // The numbers are positions in the application palette, so they must follow its layout and not
  // the order of this list. Menus use 2 to 7, the viewer 8 to 13 and dialogs 33 to 61; moving a
  // group is harmless, but renumbering an item makes it recolour something else.
  return {
      {"Desktop", {{"Color", 1}}},
      {"Menus",
       {{"Normal", 2}, {"Disabled", 3}, {"Shortcut", 4}, {"Selected", 5},
        {"Selected disabled", 6}, {"Shortcut selected", 7}}},
      {"Dialogs",
       {{"Frame/background", 33}, {"Frame icons", 34}, {"Scroll bar page", 35},
        {"Scroll bar icons", 36}, {"Static text", 37}, {"Label normal", 38},
        {"Label selected", 39}, {"Label shortcut", 40}, {"Button normal", 41},
        {"Button default", 42}, {"Button selected", 43}, {"Button disabled", 44},
        {"Button shortcut", 45}, {"Button shadow", 46}, {"Cluster normal", 47},
        {"Cluster selected", 48}, {"Cluster shortcut", 49}, {"Input normal", 50},
        {"Input selected", 51}, {"Input arrow", 52}, {"History button", 53},
        {"History sides", 54}, {"History bar page", 55}, {"History bar icons", 56},
        {"List normal", 57}, {"List focused", 58}, {"List selected", 59},
        {"List divider", 60}, {"Information pane", 61}}},
      {"Viewer",
       {{"Frame passive", 8}, {"Frame active", 9}, {"Frame icons", 10},
        {"Scroll bar page", 11}, {"Scroll bar icons", 12}, {"Normal text", 13}}},
  };
}

}  // namespace

std::unique_ptr<TDialog> MakeColorSelectDialog() {
  auto dialog = std::make_unique<TColorDialog>(TRect(0, 0, 61, 18), "Colors");
  dialog->Options |= ofCentered;
  dialog->HelpCtx = hcColorsDialog;

  auto* groupBar = new TScrollBar(TRect(18, 3, 19, 14));
  dialog->Insert(groupBar);
  dialog->Groups = new TColorGroupList(TRect(3, 3, 18, 14), groupBar, ColorGroups());
  dialog->Insert(dialog->Groups);
  dialog->Insert(new TLabel(TRect(2, 2, 8, 3), "~G~roup", dialog->Groups));

  auto* itemBar = new TScrollBar(TRect(41, 3, 42, 14));
  dialog->Insert(itemBar);
  // Unlike the group list, the item list is given no entries here, since its contents depend on
  // the chosen group.
  dialog->Items = new TColorItemList(TRect(21, 3, 41, 14), itemBar);
  dialog->Insert(dialog->Items);
  dialog->Insert(new TLabel(TRect(20, 2, 25, 3), "~I~tem", dialog->Items));

  // Twelve columns by four rows give room for sixteen foreground colours, three columns each; the
  // background selector's two rows give room for eight.
  dialog->ForSel = new TColorSelector(TRect(45, 3, 57, 7), TColorSelector::csForeground);
  dialog->Insert(dialog->ForSel);
  dialog->Insert(new TLabel(TRect(45, 2, 57, 3), "~F~oreground", dialog->ForSel));
  dialog->BakSel = new TColorSelector(TRect(45, 9, 57, 11), TColorSelector::csBackground);
  dialog->Insert(dialog->BakSel);
  dialog->Insert(new TLabel(TRect(45, 8, 57, 9), "~B~ackground", dialog->BakSel));

  dialog->Display = new TColorDisplay(TRect(44, 12, 58, 14), "Text ");
  dialog->Insert(dialog->Display);
  // This selector covers the same area as the foreground selector, and their labels overlap as
  // well: they are alternatives for monochrome and colour screens, and both are stored in the
  // dialog.
  dialog->MonoSel = new TMonoSelector(TRect(44, 3, 59, 8));
  dialog->Insert(dialog->MonoSel);
  dialog->Insert(new TLabel(TRect(43, 2, 49, 3), "~C~olor", dialog->MonoSel));

  dialog->Insert(new TButton(TRect(36, 15, 46, 17), "O~K~", cmOK, bfDefault));
  dialog->Insert(new TButton(TRect(48, 15, 58, 17), "Cancel", cmCancel, bfNormal));
  dialog->Groups->Select();
  return dialog;
}
