// TClickTestText: the line "Fast  Medium  Slow" of the mouse dialog. A
// double click on it, timed with the current double-click delay, switches
// its colour, so the user can try the speed set on the bar below it.
#pragma once

#include "resources/program_codes.h"
#include "tv/static_text.h"

class TClickTestText : public TStaticText {
public:
  static constexpr uint16_t StreamTypeNumber = stClickTestText;
  static constexpr const char* StreamTypeName = "TClickTestText";

  TClickTestText(const TRect& bounds, std::string text) : TStaticText(bounds, std::move(text)) {}
  // The static text's fields, then one byte for Clicked.
  explicit TClickTestText(TInStream& in);
  void Write(TOutStream& out) const override;
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }

  void Draw() override;
  // Its two colours are the dialog's "Label normal" and "Label selected".
  TPalette GetPalette() const override { return "\x07\x08"; }
  void HandleEvent(TEvent& event) override;

  bool Clicked = false;
};
