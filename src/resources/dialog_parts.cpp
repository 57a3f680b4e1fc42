#include "dialog_parts.h"

#include <utility>

#include "tv/button.h"
#include "tv/input_line.h"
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

void InsertNodeLines(TDialog& dialog, int x, int y, const char* fromLabel, const char* toLabel) {
  for (const auto& [row, label] : {std::pair{y, fromLabel}, std::pair{y + 2, toLabel}})
    InsertLabelled(dialog, new TInputLine(TRect(x + 11, row, x + 15, row + 1), 1), TRect(x, row, x + 11, row + 1),
                   label);
}

void InsertOkCancel(TDialog& dialog, int x, int y) {
  dialog.Insert(new TButton(TRect(x, y, x + 10, y + 2), "O~K~", cmOK, bfDefault));
  dialog.Insert(new TButton(TRect(x + 12, y, x + 22, y + 2), "Cancel", cmCancel, bfNormal));
}
