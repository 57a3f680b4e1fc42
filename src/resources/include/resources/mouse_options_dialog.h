// TMouseOptionsDialog: the mouse dialog. Every move of its scroll bar sets
// the double-click delay at once; Cancel restores the delay that was in force
// when the dialog was loaded.
#pragma once

#include "resources/program_codes.h"
#include "tv/dialog.h"
#include "tv/scroll_bar.h"

class TMouseOptionsDialog : public TDialog {
public:
  static constexpr uint16_t StreamTypeNumber = stMouseOptionsDialog;
  static constexpr const char* StreamTypeName = "TMouseOptionsDialog";

  TMouseOptionsDialog(const TRect& bounds, std::string title) : TDialog(bounds, std::move(title)) {}
  // The dialog's stream form, then the tab-order number (1-based) of the
  // delay bar. Loading takes the current delay as OldDelay and shows it on
  // the bar; a number that names no scroll bar is an error.
  explicit TMouseOptionsDialog(TInStream& in);
  void Write(TOutStream& out) const override;
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }

  void HandleEvent(TEvent& event) override;

  TScrollBar* DelayBar = nullptr;  // one of the dialog's own controls
  uint16_t OldDelay = 0;
};
