/*
 * Builds the mouse dialog: a delay bar, a text for trying the delay, a check box and two buttons.
 */
#include "resources/dialogs.h"

#include "resources/click_test_text.h"
#include "resources/mouse_options_dialog.h"
#include "tv/button.h"
#include "tv/cluster.h"
#include "tv/label.h"

std::unique_ptr<TDialog> MakeMouseDialog() {
  auto dialog = std::make_unique<TMouseOptionsDialog>(TRect(0, 0, 34, 12), "Mouse options");
  dialog->Options |= ofCentered;
  dialog->HelpCtx = hcMouseDialog;
  auto* bar = new TScrollBar(TRect(3, 4, 30, 5));
  // The bar runs from 1 to 20 and starts at 1; loading the dialog replaces that start value with
  // the current delay.
  bar->SetParams(1, 1, 20, 20, 1);
  bar->Options |= ofSelectable;
  dialog->Insert(bar);
  dialog->Insert(new TLabel(TRect(2, 2, 21, 3), "~M~ouse double click", bar));
  dialog->Insert(new TClickTestText(TRect(3, 3, 30, 4), "Fast       Medium      Slow"));
  dialog->Insert(new TCheckBoxes(TRect(3, 6, 30, 7), {"~R~everse mouse buttons"}));
  dialog->Insert(new TButton(TRect(9, 9, 19, 11), "O~K~", cmOK, bfDefault));
  dialog->Insert(new TButton(TRect(21, 9, 31, 11), "Cancel", cmCancel, bfNormal));
  // Write stores this bar's tab number, so without the assignment the stored dialog could not be
  // loaded.
  dialog->DelayBar = bar;
  dialog->SelectNext(true);
  return dialog;
}
