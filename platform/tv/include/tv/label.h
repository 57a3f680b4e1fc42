// TLabel: the text in front of a control. Clicking it or pressing its hot
// letter focuses the control; it is highlighted while the control has the
// focus.
#pragma once

#include "tv/static_text.h"

class TLabel : public TStaticText {
public:
  TLabel(const TRect& bounds, std::string text, TView* link);
  explicit TLabel(TInStream& in);
  static constexpr uint16_t StreamTypeNumber = 51;
  static constexpr const char* StreamTypeName = "TLabel";
  void Write(TOutStream& out) const override;
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  void ResolvePeers(const std::vector<TView*>& tabOrder) override;
  TPalette GetPalette() const override { return "\x07\x08\x09\x09"; }

  TView* Link = nullptr;
  bool Light = false;

private:
  void FocusLink(TEvent& event);
  uint16_t LinkIndex = 0;
};
