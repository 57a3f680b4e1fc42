#include "tv/list_viewer.h"

#include <algorithm>
#include <cctype>

#include "term/keys.h"
#include "tv/draw_buffer.h"
#include "tv/group.h"
#include "tv/peers.h"
#include "tv/scroll_bar.h"
#include "tv/stream.h"

namespace {
constexpr uint8_t ColumnDivider = 0xB3;  // code page 437's thin vertical line
constexpr const char* EmptyText = "<empty>";
// Items the wheel moves the focus by, per notch, in a list of one column.
constexpr int WheelItems = 3;
}  // namespace

TListViewer::TListViewer(const TRect& bounds, uint16_t numCols, TScrollBar* hScrollBar,
                         TScrollBar* vScrollBar)
    : TView(bounds), HScrollBar(hScrollBar), VScrollBar(vScrollBar),
      NumCols(std::max<uint16_t>(1, numCols)) {
  Options |= ofFirstClick | ofSelectable;
  EventMask |= evBroadcast | evMouseWheel;
  UpdateBarSteps();
}

TListViewer::TListViewer(TInStream& in)
    : TView(in), HScrollBarIndex(in.ReadU16()), VScrollBarIndex(in.ReadU16()) {
  NumCols = in.ReadU16();
  TopItem = in.ReadI32();
  Focused = in.ReadI32();
  Range = in.ReadI32();
  if (NumCols == 0 || Range < 0 || TopItem < 0 || Focused < 0 || (Range > 0 && Focused >= Range))
    in.Fail();
}

void TListViewer::Write(TOutStream& out) const {
  TView::Write(out);
  out.WriteU16(PeerIndex(*this, HScrollBar));
  out.WriteU16(PeerIndex(*this, VScrollBar));
  out.WriteU16(NumCols);
  for (int value : {TopItem, Focused, Range}) out.WriteI32(value);
}

void TListViewer::ResolvePeers(const std::vector<TView*>& tabOrder) {
  HScrollBar = PeerAt<TScrollBar>(tabOrder, HScrollBarIndex);
  VScrollBar = PeerAt<TScrollBar>(tabOrder, VScrollBarIndex);
}

// One column moves by single items and pages of a screen less one; several
// columns move by whole columns, so the bar's arrows step a column.
void TListViewer::UpdateBarSteps() {
  if (VScrollBar) {
    if (NumCols == 1) VScrollBar->SetStep(std::max(1, Size.Y - 1), 1);
    else VScrollBar->SetStep(std::max(1, ItemsShown()), std::max(1, Size.Y));
  }
  if (HScrollBar) HScrollBar->SetStep(std::max(1, Size.X / NumCols), 1);
}

void TListViewer::ChangeBounds(const TRect& bounds) {
  TView::ChangeBounds(bounds);
  UpdateBarSteps();
  FocusItemNum(Focused);
}

std::string TListViewer::GetText(int, size_t) const { return std::string(); }

void TListViewer::SetRange(int range) {
  Range = std::max(0, range);
  if (Focused >= Range) {
    Focused = 0;
    TopItem = 0;
  }
  if (VScrollBar)
    VScrollBar->SetParams(Focused, 0, std::max(0, Range - 1), VScrollBar->PgStep, VScrollBar->ArStep);
  DrawView();
}

void TListViewer::FocusItem(int item) {
  Focused = item;
  const int rows = std::max(1, Size.Y);
  if (item < TopItem) {
    TopItem = NumCols == 1 ? item : item - item % rows;
  } else if (item >= TopItem + ItemsShown()) {
    TopItem = NumCols == 1 ? item - rows + 1 : item - item % rows - rows * (NumCols - 1);
  }
  TopItem = std::max(0, TopItem);
  if (VScrollBar) VScrollBar->SetValue(item);
  DrawView();
}

void TListViewer::FocusItemNum(int item) {
  if (Range <= 0) return;
  FocusItem(std::clamp(item, 0, Range - 1));
}

void TListViewer::SelectItem(int) { Message(Owner, evBroadcast, cmListItemSelected, this); }

void TListViewer::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if (state & (sfSelected | sfActive | sfVisible)) {
    // The bars show only while their list's window is active.
    const bool show = GetState(sfActive | sfVisible);
    for (TScrollBar* bar : {HScrollBar, VScrollBar}) {
      if (!bar) continue;
      if (show) bar->Show(); else bar->Hide();
    }
    DrawView();
  }
}

void TListViewer::Draw() {
  const int indent = (HScrollBar && NumCols == 1) ? HScrollBar->Value : 0;
  for (int row = 0; row < Size.Y; ++row) DrawRow(row, indent);
}

// Each column is a blank cell, the text, and the divider in the column's
// last cell (which falls outside the view for the last column). The focused
// item stands out only while the list has the focus; elsewhere it shows as
// selected.
void TListViewer::DrawRow(int row, int indent) {
  const bool active = GetState(sfSelected | sfActive);
  const uint8_t normal = MapColor(active ? 1 : 2);
  const int width = ColumnWidth();
  TDrawBuffer line;
  for (int column = 0; column < NumCols; ++column) {
    const int item = column * Size.Y + row + TopItem;
    const int x = column * width;
    uint8_t color = normal;
    if (item < Range && active && item == Focused) {
      color = MapColor(3);
      SetCursor(x + 1, row);
    } else if (item < Range && IsSelected(item)) {
      color = MapColor(4);
    }
    line.MoveChar(x, ' ', color, width);
    if (item < Range) {
      const std::string text = GetText(item, static_cast<size_t>(width + indent));
      if (static_cast<size_t>(indent) < text.size())
        line.MoveStr(x + 1, std::string_view(text).substr(static_cast<size_t>(indent),
                                                          static_cast<size_t>(std::max(0, width - 2))),
                     color);
    } else if (item == 0) {
      line.MoveStr(x + 1, EmptyText, normal);
    }
    line.MoveChar(x + width - 1, ColumnDivider, MapColor(5), 1);
  }
  WriteLine(0, row, Size.X, 1, line);
}

int TListViewer::ItemAt(TPoint local) const {
  return TopItem + (local.X / ColumnWidth()) * Size.Y + local.Y;
}

// The next item after the focused one (round to the start) whose text
// begins with the letter, in either case; -1 when none does.
int TListViewer::ItemByFirstLetter(char letter) const {
  const int wanted = std::tolower(static_cast<unsigned char>(letter));
  for (int step = 1; step <= Range; ++step) {
    const int item = (Focused + step) % Range;
    const std::string text = GetText(item, 1);
    if (!text.empty() && std::tolower(static_cast<unsigned char>(text[0])) == wanted) return item;
  }
  return -1;
}

bool TListViewer::HandleKey(const TKeyEvent& key) {
  const int rows = std::max(1, Size.Y);
  const int page = NumCols == 1 ? std::max(1, rows - 1) : ItemsShown();
  switch (key.KeyCode) {
    case kbUp: FocusItemNum(Focused - 1); return true;
    case kbDown: FocusItemNum(Focused + 1); return true;
    case kbLeft:
      if (NumCols == 1) return false;
      FocusItemNum(Focused - rows);
      return true;
    case kbRight:
      if (NumCols == 1) return false;
      FocusItemNum(Focused + rows);
      return true;
    case kbPgUp:
      // The focus keeps its row while the page moves under it.
      if (NumCols == 1) TopItem = std::max(0, TopItem - page);
      FocusItemNum(Focused - page);
      return true;
    case kbPgDn:
      if (NumCols == 1) TopItem = std::max(0, std::min(TopItem + page, Range - rows));
      FocusItemNum(Focused + page);
      return true;
    case kbHome:
    case kbCtrlPgUp: FocusItemNum(0); return true;
    case kbEnd:
    case kbCtrlPgDn: FocusItemNum(Range - 1); return true;
    default: break;
  }
  const char typed = static_cast<char>(key.CharCode());
  if (typed == ' ' && Range > 0) {
    SelectItem(Focused);
    return true;
  }
  // Alt and Ctrl letters carry no printable character, so they pass on.
  if (!std::isgraph(static_cast<unsigned char>(typed))) return false;
  const int found = ItemByFirstLetter(typed);
  if (found < 0) return false;
  FocusItemNum(found);
  return true;
}

// Follows the mouse while the button is held: the item under it takes the
// focus, and above or below the list the held button scrolls. A double
// click on an item chooses it.
void TListViewer::TrackMouse(TEvent& event) {
  const TPoint pressed = MakeLocal(event.Mouse.Where);
  const bool chooses = (event.Mouse.EventFlags & meDoubleClick) && ItemAt(pressed) < Range;
  do {
    const TPoint local = MakeLocal(event.Mouse.Where);
    if (MouseInView(event.Mouse.Where)) {
      FocusItemNum(ItemAt(local));
    } else if (event.What == evMouseAuto) {
      const int rows = std::max(1, Size.Y);
      if (NumCols == 1 && local.Y < 0) FocusItemNum(Focused - 1);
      else if (NumCols == 1 && local.Y >= Size.Y) FocusItemNum(Focused + 1);
      else if (local.X < 0) FocusItemNum(Focused - rows);
      else if (local.X >= Size.X) FocusItemNum(Focused + rows);
    }
  } while (MouseEvent(event, evMouseMove | evMouseAuto));
  if (chooses) SelectItem(Focused);
}

void TListViewer::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.What) {
    case evMouseDown:
      TrackMouse(event);
      ClearEvent(event);
      break;
    case evMouseWheel: {
      const int step = NumCols == 1 ? WheelItems : std::max(1, Size.Y);
      FocusItemNum(Focused + event.Mouse.WheelDelta * step);
      ClearEvent(event);
      break;
    }
    case evKeyDown:
      if (HandleKey(event.KeyDown)) ClearEvent(event);
      break;
    case evBroadcast:
      if (event.Message.InfoPtr == nullptr ||
          (event.Message.InfoPtr != VScrollBar && event.Message.InfoPtr != HScrollBar))
        break;
      if (event.Message.Command == cmScrollBarClicked && (Options & ofSelectable)) {
        Select();
      } else if (event.Message.Command == cmScrollBarChanged) {
        if (event.Message.InfoPtr == VScrollBar && VScrollBar->Value != Focused)
          FocusItemNum(VScrollBar->Value);
        else
          DrawView();
      }
      break;
    default: break;
  }
}
