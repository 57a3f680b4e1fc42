/*
 * Ties a scroll bar to the global double-click delay: a move changes the delay at once, and Cancel
 * puts back the value saved at loading.
 */
#include "resources/mouse_options_dialog.h"

#include <algorithm>

#include "tv/globals.h"
#include "tv/stream.h"

TMouseOptionsDialog::TMouseOptionsDialog(TInStream& in) : TDialog(in), OldDelay(DoubleDelay) {
  uint16_t number = in.ReadU16();
  std::vector<TView*> order = TabOrder();
  if (number > 0 && number <= order.size()) DelayBar = dynamic_cast<TScrollBar*>(order[number - 1]);
  if (!DelayBar) {
    in.Fail();
    return;
  }
  DelayBar->SetValue(DoubleDelay);
}

void TMouseOptionsDialog::Write(TOutStream& out) const {
  TDialog::Write(out);
  std::vector<TView*> order = TabOrder();
  auto at = std::find(order.begin(), order.end(), DelayBar);
  // Tab numbers start at 1, so the third control is stored as 3, and 0 means not found, which
  // loading rejects.
  out.WriteU16(at == order.end() ? 0 : static_cast<uint16_t>(at - order.begin() + 1));
}

void TMouseOptionsDialog::HandleEvent(TEvent& event) {
  // Done before the base handler, which may consume the command.
  if (event.What == evCommand && event.Message.Command == cmCancel) DoubleDelay = OldDelay;
  TDialog::HandleEvent(event);
  if (event.What == evBroadcast && event.Message.Command == cmScrollBarChanged && DelayBar) {
    DoubleDelay = static_cast<uint16_t>(DelayBar->Value);
    ClearEvent(event);
  }
}
