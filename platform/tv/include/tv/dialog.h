// TDialog: a grey window for controls. Enter presses the default button,
// Esc and the close icon give cmCancel; cmOK, cmCancel, cmYes and cmNo end
// a modal dialog.
#pragma once

#include "tv/window.h"

enum : uint8_t { dpGrayDialog = 0, dpBlueDialog = 1, dpCyanDialog = 2 };

class TDialog : public TWindow {
public:
  TDialog(const TRect& bounds, std::string title);
  explicit TDialog(TInStream& in);
  static constexpr uint16_t StreamTypeNumber = 12;
  static constexpr const char* StreamTypeName = "TDialog";
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }

  void HandleEvent(TEvent& event) override;
  bool Valid(uint16_t command) override;
  TPalette GetPalette() const override;
};
