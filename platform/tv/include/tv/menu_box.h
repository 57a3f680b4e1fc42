// A framed drop-down list of menu entries, opened from the menu bar or from
// another box.
#pragma once

#include "tv/menu_view.h"

class TMenuBox : public TMenuView {
public:
  TMenuBox(const TRect& bounds, TMenu* menu, TMenuView* parent);

  // The bounds of a box for menu with its top left corner at topLeft,
  // moved to stay inside limits.
  static TRect BoundsFor(const TMenu& menu, TPoint topLeft, const TRect& limits);

  // Hangs under its title again when the screen changes size, instead of
  // staying where a small screen pushed it when it opened.
  void CalcBounds(TRect& bounds, TPoint delta) override;
  void Draw() override;
  TRect ItemRect(int index) const override;
  bool Horizontal() const override { return false; }
};
