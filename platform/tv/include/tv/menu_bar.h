// The one-row menu bar at the top of the screen. F10 (the cmMenu command),
// Alt with a hot letter, or a click opens it; shortcut keys of its entries
// work while it is closed.
#pragma once

#include <memory>

#include "tv/menu_view.h"

class TMenuBar : public TMenuView {
public:
  TMenuBar(const TRect& bounds, std::unique_ptr<TMenu> menu);
  explicit TMenuBar(TInStream& in);
  static constexpr uint16_t StreamTypeNumber = 40;
  static constexpr const char* StreamTypeName = "TMenuBar";
  void Write(TOutStream& out) const override;
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }

  void Draw() override;
  TRect ItemRect(int index) const override;
  bool Horizontal() const override { return true; }
  // The column just right of the last title, in the bar's coordinates; what
  // lies from there on is the bare part of the bar.
  int TitlesEnd() const;

private:
  std::unique_ptr<TMenu> OwnedMenu;
};
