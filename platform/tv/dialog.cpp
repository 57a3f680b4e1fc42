/*
 * Gives a window the behaviour of a dialog: Esc and Enter become a cancel command and a
 * default-button broadcast, and an answering command ends the modal state.
 */
#include "tv/dialog.h"

#include "term/keys.h"
#include "tv/palettes.h"

TDialog::TDialog(const TRect& bounds, std::string title)
    : TWindow(bounds, std::move(title), wnNoNumber) {
  GrowMode = 0;
  Flags = wfMove | wfClose;
  Palette = dpGrayDialog;
}

TDialog::TDialog(TInStream& in) : TWindow(in) {}

TPalette TDialog::GetPalette() const {
  switch (Palette) {
    case dpBlueDialog: return Palettes::BlueDialog;
    case dpCyanDialog: return Palettes::CyanDialog;
    default: return Palettes::GrayDialog;
  }
}

void TDialog::HandleEvent(TEvent& event) {
  // The base class goes first, so a control that uses and clears Esc or Enter keeps it from the
  // tests below.
  TWindow::HandleEvent(event);
  if (event.What == evKeyDown) {
    if (event.KeyDown.KeyCode == kbEsc) {
      TEvent cancel = TEvent::Command(evCommand, cmCancel);
      PutEvent(cancel);
      ClearEvent(event);
    } else if (event.KeyDown.KeyCode == kbEnter) {
      TEvent press = TEvent::Command(evBroadcast, cmDefault);
      PutEvent(press);
      ClearEvent(event);
    }
  } else if (event.What == evCommand) {
    switch (event.Message.Command) {
      case cmOK:
      case cmCancel:
      case cmYes:
      case cmNo:
        // When not modal, the command stays uncleared for others to handle.
        if (State & sfModal) {
          EndModal(event.Message.Command);
          ClearEvent(event);
        }
        break;
      default:
        break;
    }
  }
}

bool TDialog::Valid(uint16_t command) {
  // Cancelling skips the controls' checks, so bad input cannot hold the user in the dialog.
  if (command == cmCancel) return true;
  return TGroup::Valid(command);
}
