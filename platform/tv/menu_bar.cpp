/*
 * Shows a menu as one row of titles. Drawing and hit testing both take their columns from
 * ItemRect, so they agree.
 */
#include "tv/menu_bar.h"

#include "tv/draw_buffer.h"

// The base reads the raw pointer before OwnedMenu takes the menu over, because base classes are
// initialised first.
TMenuBar::TMenuBar(const TRect& bounds, std::unique_ptr<TMenu> menu)
    : TMenuView(bounds, menu.get(), nullptr), OwnedMenu(std::move(menu)) {
  GrowMode = gfGrowHiX;
  Options |= ofPreProcess;
}

void TMenuBar::Draw() {
  uint16_t normal = GetColor(0x0301);
  TDrawBuffer b;
  b.MoveChar(0, ' ', static_cast<uint8_t>(normal & 0xFF), Size.X);
  if (Menu) {
    for (int i = 0; i < static_cast<int>(Menu->Items.size()); ++i) {
      const TMenuItem& item = Menu->Items[static_cast<size_t>(i)];
      TRect r = ItemRect(i);
      if (r.A.X >= Size.X) break;
      uint16_t color = ColorFor(item, i == Current);
      b.MoveChar(r.A.X, ' ', static_cast<uint8_t>(color & 0xFF), r.Width());
      b.MoveCStr(r.A.X + 1, item.Name, color);
    }
  }
  WriteLine(0, 0, Size.X, 1, b);
}

// Adds up the titles before the index, each with a blank either side: two titles 4 wide cover
// columns 1 to 6 and 7 to 12. An index out of range gives an empty rectangle.
TRect TMenuBar::ItemRect(int index) const {
  int x = 1;
  for (int i = 0; Menu && i < index && i < static_cast<int>(Menu->Items.size()); ++i)
    x += CStrLen(Menu->Items[static_cast<size_t>(i)].Name) + 2;
  int w = (Menu && index >= 0 && index < static_cast<int>(Menu->Items.size()))
              ? CStrLen(Menu->Items[static_cast<size_t>(index)].Name) + 2
              : 0;
  return TRect(x, 0, x + w, 1);
}

int TMenuBar::TitlesEnd() const {
  if (!Menu || Menu->Items.empty()) return 0;
  return ItemRect(static_cast<int>(Menu->Items.size()) - 1).B.X;
}
