/*
 * Lays out and draws a menu as a framed vertical box with one row per entry. BoundsFor measures
 * the entries and fits the box into the limits, both on opening and again in CalcBounds when the
 * owner changes size. The columns used in Draw depend on the widths allowed for there.
 */
#include "tv/menu_box.h"

#include <algorithm>

#include "tv/draw_buffer.h"
#include "tv/group.h"

namespace {
// Box-drawing characters of code page 437.
constexpr uint8_t Horz = 0xC4, Vert = 0xB3, TopLeft = 0xDA, TopRight = 0xBF,
                  BottomLeft = 0xC0, BottomRight = 0xD9, TeeLeft = 0xC3, TeeRight = 0xB4;
constexpr uint8_t SubMenuMark = 0x10;
}  // namespace

TMenuBox::TMenuBox(const TRect& bounds, TMenu* menu, TMenuView* parent)
    : TMenuView(bounds, menu, parent) {
  State |= sfShadow;
  Options |= ofPreProcess;
}

TRect TMenuBox::BoundsFor(const TMenu& menu, TPoint topLeft, const TRect& limits) {
  int width = 10;
  for (const TMenuItem& item : menu.Items) {
    if (item.IsSeparator()) continue;
    // Six columns hold the frame and the blanks round the name. A name 4 wide with a 2-character
    // Param needs 4 + 6 + 2 + 2 = 14, and Draw then puts the Param at column 10.
    int w = CStrLen(item.Name) + 6;
    if (!item.Param.empty()) w += static_cast<int>(item.Param.size()) + 2;
    if (item.SubMenu) w += 2;
    width = std::max(width, w);
  }
  int height = static_cast<int>(menu.Items.size()) + 2;
  // The limit's left edge is applied last, so it wins when the box is too wide. With 80 columns, a
  // box 14 wide asked for at 70 moves to 66.
  int x = std::max(limits.A.X, std::min(topLeft.X, limits.B.X - width));
  int y = std::max(limits.A.Y, std::min(topLeft.Y, limits.B.Y - height));
  return TRect(x, y, x + width, y + height);
}

void TMenuBox::CalcBounds(TRect& bounds, TPoint delta) {
  if (!Menu || !ParentMenu || !Owner) {
    TMenuView::CalcBounds(bounds, delta);
    return;
  }
  // Placed as on opening, except that a screen too small for the box
  // leaves it under its title, clipped, rather than over the bar.
  const TPoint topLeft = ParentMenu->SubMenuTopLeft(*Owner);
  const TRect limits(0, 0, std::max(Owner->Size.X, topLeft.X + Size.X),
                     std::max(Owner->Size.Y, topLeft.Y + Size.Y));
  bounds = BoundsFor(*Menu, topLeft, limits);
}

void TMenuBox::Draw() {
  uint16_t normal = GetColor(0x0301);
  auto frameAttr = static_cast<uint8_t>(normal & 0xFF);
  int w = Size.X;
  auto frameRow = [&](int y, uint8_t left, uint8_t fill, uint8_t right) {
    TDrawBuffer b;
    b.MoveChar(0, fill, frameAttr, w);
    b.PutChar(0, left);
    b.PutChar(w - 1, right);
    WriteLine(0, y, w, 1, b);
  };
  frameRow(0, TopLeft, Horz, TopRight);
  int y = 1;
  if (Menu) {
    // Stops short of the last row, which belongs to the bottom frame, so entries that do not fit
    // are left out.
    for (int i = 0; i < static_cast<int>(Menu->Items.size()) && y < Size.Y - 1; ++i, ++y) {
      const TMenuItem& item = Menu->Items[static_cast<size_t>(i)];
      if (item.IsSeparator()) {
        frameRow(y, TeeLeft, Horz, TeeRight);
        continue;
      }
      uint16_t color = ColorFor(item, i == Current);
      TDrawBuffer b;
      b.MoveChar(0, ' ', static_cast<uint8_t>(color & 0xFF), w);
      b.MoveChar(0, Vert, frameAttr, 1);
      b.MoveChar(w - 1, Vert, frameAttr, 1);
      b.MoveCStr(2, item.Name, color);
      // The mark takes the place of the Param, so an entry with a submenu never shows one.
      if (item.SubMenu) b.PutChar(w - 3, SubMenuMark);
      else if (!item.Param.empty())
        b.MoveStr(w - 2 - static_cast<int>(item.Param.size()), item.Param,
                  static_cast<uint8_t>(color & 0xFF));
      WriteLine(0, y, w, 1, b);
    }
  }
  frameRow(Size.Y - 1, BottomLeft, Horz, BottomRight);
}

// Row 0 is the frame, hence the shift by one; the side columns are left out, so a click on the
// frame hits no entry.
TRect TMenuBox::ItemRect(int index) const { return TRect(1, index + 1, Size.X - 1, index + 2); }
