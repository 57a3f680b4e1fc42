/*
 * Shows labelled items in columns and keeps one number as their state, for check boxes and radio
 * buttons. TCluster does the layout, the drawing and the input; its derived types decide in Press
 * and MovedTo what a choice does to Value. ItemPos and ColumnWidth define the layout that both
 * Draw and ItemAt use, so what is drawn and what is clicked agree. Sel is the item the keys act
 * on, which for check boxes is separate from Value.
 */
#include "tv/cluster.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "term/keys.h"
#include "tv/draw_buffer.h"
#include "tv/group.h"
#include "tv/stream.h"

namespace {
constexpr int IconWidth = 5;
}

TCluster::TCluster(const TRect& bounds, std::vector<std::string> strings)
    : TView(bounds), Strings(std::move(strings)) {
  Init();
}

TCluster::TCluster(TInStream& in) : TView(in) {
  Value = in.ReadU16();
  Sel = in.ReadI16();
  uint16_t count = in.ReadU16();
  // Rejects a count that the remaining bytes can't hold at four bytes a string, before the loop
  // starts to allocate.
  if (count > in.Remaining() / 4) in.Fail();
  for (uint16_t i = 0; i < count && in.Good(); ++i) Strings.push_back(in.ReadString());
  // Sel indexes Strings, so a stored position outside the list falls back to the first item.
  if (Sel < 0 || Sel >= static_cast<int>(Strings.size())) Sel = 0;
  Init();
}

void TCluster::Init() {
  Options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  EventMask |= evBroadcast;
  SetCursor(2, 0);
  ShowCursor();
}

void TCluster::Write(TOutStream& out) const {
  TView::Write(out);
  out.WriteU16(Value);
  out.WriteI16(static_cast<int16_t>(Sel));
  out.WriteU16(static_cast<uint16_t>(Strings.size()));
  for (const std::string& s : Strings) out.WriteString(s);
}

// The width is the longest label plus the icon and one blank: labels of 3 and 5 characters give 5
// + 5 + 1 = 11. A column past the last item gives 0.
int TCluster::ColumnWidth(int column) const {
  int rows = std::max(1, Size.Y);
  int width = 0;
  for (int i = column * rows; i < std::min<int>((column + 1) * rows, static_cast<int>(Strings.size())); ++i)
    width = std::max(width, CStrLen(Strings[static_cast<size_t>(i)]) + IconWidth + 1);
  return width;
}

// Items fill each column downwards: with 3 rows, item 5 is in column 1, row 2, and x is the width
// of column 0.
TPoint TCluster::ItemPos(int item) const {
  int rows = std::max(1, Size.Y);
  int x = 0;
  for (int c = 0; c < item / rows; ++c) x += ColumnWidth(c);
  return {x, item % rows};
}

int TCluster::ItemAt(TPoint local) const {
  for (int i = 0; i < static_cast<int>(Strings.size()); ++i) {
    TPoint p = ItemPos(i);
    int w = ColumnWidth(i / std::max(1, Size.Y));
    if (local.Y == p.Y && local.X >= p.X && local.X < p.X + w) return i;
  }
  return -1;
}

void TCluster::Draw() {
  uint16_t normal = GetColor(0x0301);
  uint16_t selected = GetColor(0x0402);
  uint16_t disabled = GetColor(0x0505);
  for (int y = 0; y < Size.Y; ++y) {
    TDrawBuffer b;
    b.MoveChar(0, ' ', static_cast<uint8_t>(normal & 0xFF), Size.X);
    for (int i = 0; i < static_cast<int>(Strings.size()); ++i) {
      TPoint p = ItemPos(i);
      if (p.Y != y) continue;
      uint16_t color = (State & sfDisabled) ? disabled
                       : (i == Sel && (State & sfFocused)) ? selected
                                                          : normal;
      int w = ColumnWidth(i / std::max(1, Size.Y));
      b.MoveChar(p.X, ' ', static_cast<uint8_t>(color & 0xFF), w);
      b.MoveStr(p.X, Icon(i), static_cast<uint8_t>(color & 0xFF));
      b.MoveCStr(p.X + IconWidth, Strings[static_cast<size_t>(i)], color);
    }
    WriteLine(0, y, Size.X, 1, b);
  }
  // The terminal cursor sits inside the selected item's icon, the same offset of 2 that Init uses.
  TPoint at = ItemPos(Sel);
  Cursor = {at.X + 2, at.Y};
}

void TCluster::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if (state & sfFocused) DrawView();
}

// The record must have room for sizeof Value bytes, whatever the number of items.
void TCluster::GetData(void* record) { std::memcpy(record, &Value, sizeof Value); }

void TCluster::SetData(const void* record) {
  std::memcpy(&Value, record, sizeof Value);
  DrawView();
}

// Does nothing here, so moving through check boxes leaves their marks alone; radio buttons
// override it.
void TCluster::MovedTo(int) {}

void TCluster::MoveSel(int to) {
  int n = static_cast<int>(Strings.size());
  if (n == 0) return;
  // Adding n before the second remainder handles negative steps: with 3 items, -1 gives (-1 + 3) %
  // 3 = 2, the last item.
  Sel = (to % n + n) % n;
  MovedTo(Sel);
  DrawView();
}

void TCluster::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (State & sfDisabled) return;
  if (event.What == evMouseDown) {
    int item = ItemAt(MakeLocal(event.Mouse.Where));
    while (MouseEvent(event, evMouseMove)) {
    }
    // The release must be on the item where the button went down; otherwise nothing changes, but
    // the click is still used up.
    if (item >= 0 && item == ItemAt(MakeLocal(event.Mouse.Where))) {
      Sel = item;
      Press(item);
      MovedTo(item);
      DrawView();
    }
    ClearEvent(event);
    return;
  }
  if (event.What != evKeyDown) return;
  uint16_t key = event.KeyDown.KeyCode;
  if (State & sfFocused) {
    int rows = std::max(1, Size.Y);
    switch (key) {
      case kbUp: MoveSel(Sel - 1); ClearEvent(event); return;
      case kbDown: MoveSel(Sel + 1); ClearEvent(event); return;
      // Left and right move by a whole column: with 3 rows, right goes from item 1 to item 4.
      case kbLeft: MoveSel(Sel - rows); ClearEvent(event); return;
      case kbRight: MoveSel(Sel + rows); ClearEvent(event); return;
      case kbSpace:
        Press(Sel);
        DrawView();
        ClearEvent(event);
        return;
      default: break;
    }
  }
  char typed = static_cast<char>(std::toupper(event.KeyDown.CharCode()));
  // Plain letters count only with the focus or after the other views have had the key; Alt
  // combinations are not limited this way.
  bool letterCounts = Owner && (Owner->Phase == TGroup::phPostProcess || (State & sfFocused));
  for (int i = 0; i < static_cast<int>(Strings.size()); ++i) {
    char hot = HotKey(Strings[static_cast<size_t>(i)]);
    if (hot == 0) continue;
    if (GetAltChar(key) == hot || (letterCounts && typed == hot)) {
      Select();
      Sel = i;
      Press(i);
      MovedTo(i);
      DrawView();
      ClearEvent(event);
      return;
    }
  }
}

void TCheckBoxes::Press(int item) {
  // Each item owns one bit, so pressing item 3 flips 8. Value has 16 bits, and later items have no
  // effect.
  if (item >= 0 && item < 16) Value ^= static_cast<uint16_t>(1u << item);
}

void TRadioButtons::Press(int item) { Value = static_cast<uint16_t>(std::max(0, item)); }

// Value is the chosen item's index, so moving the selection with the arrows chooses as well.
void TRadioButtons::MovedTo(int item) { Value = static_cast<uint16_t>(std::max(0, item)); }

void TRadioButtons::SetData(const void* record) {
  TCluster::SetData(record);
  // Sel follows the new value; an index outside the list leaves it where it was.
  if (Value < Strings.size()) Sel = Value;
}
