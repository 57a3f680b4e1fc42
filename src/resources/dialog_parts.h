// The pieces the program's own dialogs are made of: a centred dialog with
// its help context, a control with the label tied to it, the lines of a
// From and a To node, and the OK and Cancel buttons.
#pragma once

#include <cstdint>
#include <memory>

#include "tv/dialog.h"

std::unique_ptr<TDialog> NewDialog(int width, int height, const char* title, uint16_t helpCtx);

// Inserts a control and the label tied to it, in this tab order.
void InsertLabelled(TDialog& dialog, TView* control, const TRect& labelBounds, const char* label);

// Two one-letter node lines, From at row y and To two rows below, each
// labelled from column x with its line right of the label.
void InsertNodeLines(TDialog& dialog, int x, int y, const char* fromLabel, const char* toLabel);

// The default "O~K~" button at x and "Cancel" right of it, 2 rows high.
void InsertOkCancel(TDialog& dialog, int x, int y);
