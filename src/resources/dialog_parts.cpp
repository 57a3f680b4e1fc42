#include "dialog_parts.h"

#include "tv/button.h"
#include "tv/label.h"

std::unique_ptr<TDialog> NewDialog(int width, int height, const char* title, uint16_t helpCtx) {
  auto dialog = std::make_unique<TDialog>(TRect(0, 0, width, height), title);
  dialog->Options |= ofCentered;
  dialog->HelpCtx = helpCtx;
  return dialog;
}

void InsertLabelled(TDialog& dialog, TView* control, const TRect& labelBounds, const char* label) {
  dialog.Insert(control);
  dialog.Insert(new TLabel(labelBounds, label, control));
}

void InsertOkCancel(TDialog& dialog, int x, int y) {
  dialog.Insert(new TButton(TRect(x, y, x + 10, y + 2), "O~K~", cmOK, bfDefault));
  dialog.Insert(new TButton(TRect(x + 12, y, x + 22, y + 2), "Cancel", cmCancel, bfNormal));
}
