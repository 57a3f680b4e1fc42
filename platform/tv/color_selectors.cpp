/*
 * Implements the controls that pick and preview a colour attribute, whose low four bits are the
 * foreground and high four the background. A choice by the user is broadcast through the owner as
 * a foreground or background change, and the display merges it into its own attribute. In the
 * other direction cmColorSet carries a whole attribute; the controls load it without announcing a
 * change, so the two directions do not feed each other in a loop.
 */
#include "tv/color_selectors.h"

#include "term/keys.h"
#include "tv/draw_buffer.h"
#include "tv/group.h"
#include "tv/stream.h"

namespace {

constexpr int ColorsPerRow = 4;
constexpr int CellWidth = 3;
constexpr uint8_t FullBlock = 0xDB;
// An inverse bullet: the chosen colour shows a hole in its block.
constexpr uint8_t ChosenMark = 0x08;

void Broadcast(TView& view, uint16_t command, uint8_t value) {
  if (view.Owner) Message(view.Owner, evBroadcast, command, ColorInfo(value));
}

}  // namespace

TColorSelector::TColorSelector(const TRect& bounds, TSelectorKind kind) : TView(bounds), Kind(kind) {
  Init();
}

TColorSelector::TColorSelector(TInStream& in) : TView(in) {
  const uint8_t kind = in.ReadU8();
  if (kind > csForeground) in.Fail();
  // Kind gets a valid value even when the stream has just been failed.
  Kind = kind == csForeground ? csForeground : csBackground;
  Init();
}

void TColorSelector::Init() {
  Options |= ofSelectable | ofFirstClick | ofFramed;
  EventMask |= evBroadcast;
}

void TColorSelector::Write(TOutStream& out) const {
  TView::Write(out);
  out.WriteU8(Kind);
}

void TColorSelector::Draw() {
  // The view's own background is kept behind each block, and the colour on offer becomes the
  // block's foreground.
  const uint8_t back = MapColor(1) & 0xF0;
  for (int row = 0; row < Size.Y; ++row) {
    TDrawBuffer line;
    line.MoveChar(0, ' ', MapColor(1), Size.X);
    for (int column = 0; column < ColorsPerRow; ++column) {
      // Colours run row by row: row 2, column 1 is colour 9.
      const int color = row * ColorsPerRow + column;
      if (color >= ColorCount()) break;
      const uint8_t attr = static_cast<uint8_t>(back | color);
      line.MoveChar(column * CellWidth, FullBlock, attr, CellWidth);
      if (color == Color) {
        // PutChar leaves the attribute alone, so the mark keeps the block's colours; it sits in
        // the middle of the three cells.
        line.PutChar(column * CellWidth + 1, ChosenMark);
        SetCursor(column * CellWidth + 1, row);
      }
    }
    WriteLine(0, row, Size.X, 1, line);
  }
}

void TColorSelector::Choose(int color) {
  // Color is stored first because both the redraw and the broadcast use it.
  Color = static_cast<uint8_t>(color);
  DrawView();
  Broadcast(*this, Kind == csForeground ? cmColorForegroundChanged : cmColorBackgroundChanged, Color);
}

int TColorSelector::ColorAt(TPoint local) const {
  if (local.X < 0 || local.Y < 0 || local.X >= ColorsPerRow * CellWidth) return -1;
  // Each colour is three cells wide and one high: X 7, Y 1 gives 1 * 4 + 7 / 3 = 6. A point on no
  // colour gives -1.
  const int color = local.Y * ColorsPerRow + local.X / CellWidth;
  return color < ColorCount() ? color : -1;
}

// The arrows move through the grid and wrap around its ends.
bool TColorSelector::HandleKey(uint16_t keyCode) {
  int step = 0;
  switch (keyCode) {
    case kbLeft: step = -1; break;
    case kbRight: step = 1; break;
    case kbUp: step = -ColorsPerRow; break;
    case kbDown: step = ColorsPerRow; break;
    default: return false;
  }
  const int count = ColorCount();
  // In C++ the remainder of a negative number is negative, so count is added before the second
  // remainder: with 16 colours, left from 0 gives -1, then 15.
  Choose(((Color + step) % count + count) % count);
  return true;
}

void TColorSelector::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.What) {
    case evMouseDown: {
      // The colour under the mouse follows a drag; the last one stays.
      do {
        const int color = ColorAt(MakeLocal(event.Mouse.Where));
        // Moving within the same block sends no repeated broadcast, and leaving the grid keeps the
        // last colour.
        if (color >= 0 && color != Color) Choose(color);
      } while (MouseEvent(event, evMouseMove));
      ClearEvent(event);
      break;
    }
    case evKeyDown:
      if (HandleKey(event.KeyDown.KeyCode)) ClearEvent(event);
      break;
    case evBroadcast:
      if (event.Message.Command == cmColorSet) {
        const uint8_t attr = InfoColor(event.Message.InfoPtr);
        // The background drops its top bit: 0xF1 gives foreground 1 or background 7. Color is set
        // directly because Choose would broadcast a change.
        Color = Kind == csForeground ? (attr & 0x0F) : (attr >> 4) & 0x07;
        DrawView();
      }
      break;
    default: break;
  }
}

TMonoSelector::TMonoSelector(const TRect& bounds)
    : TRadioButtons(bounds, {"Normal", "Highlight", "Underline", "Inverse"}) {}

TMonoSelector::TMonoSelector(TInStream& in) : TRadioButtons(in) {
  // Button numbers index Attributes, so a stream with another number of buttons is refused.
  if (Strings.size() != std::size(Attributes)) in.Fail();
}

void TMonoSelector::Announce(int item) {
  if (item < 0 || item >= static_cast<int>(std::size(Attributes))) return;
  const uint8_t attr = Attributes[item];
  // Listeners take one half at a time, so an attribute goes out as two broadcasts: 0x70 sends
  // foreground 0, then background 7.
  Broadcast(*this, cmColorForegroundChanged, attr & 0x0F);
  Broadcast(*this, cmColorBackgroundChanged, attr >> 4);
}

void TMonoSelector::Press(int item) {
  TRadioButtons::Press(item);
  Announce(item);
}

void TMonoSelector::MovedTo(int item) {
  TRadioButtons::MovedTo(item);
  Announce(item);
}

// An attribute that is none of the four leaves no button chosen.
void TMonoSelector::HandleEvent(TEvent& event) {
  TRadioButtons::HandleEvent(event);
  if (event.What != evBroadcast || event.Message.Command != cmColorSet) return;
  const uint8_t attr = InfoColor(event.Message.InfoPtr);
  // One past the last button means no match, and it stays so unless the loop finds the attribute.
  Value = static_cast<uint16_t>(std::size(Attributes));
  for (size_t i = 0; i < std::size(Attributes); ++i)
    if (Attributes[i] == attr) Value = static_cast<uint16_t>(i);
  // Without a match Sel keeps its old button, so the selection still has a real place.
  if (Value < Strings.size()) Sel = Value;
  DrawView();
}

TColorDisplay::TColorDisplay(const TRect& bounds, std::string text)
    : TView(bounds), Text(std::move(text)) {
  EventMask |= evBroadcast;
}

TColorDisplay::TColorDisplay(TInStream& in) : TView(in), Text(in.ReadString()) {
  EventMask |= evBroadcast;
}

void TColorDisplay::Write(TOutStream& out) const {
  TView::Write(out);
  out.WriteString(Text);
}

void TColorDisplay::Draw() {
  TDrawBuffer line;
  line.MoveChar(0, ' ', Attr, Size.X);
  // The text repeats across the width: 5 characters in 12 columns start at 0, 5 and 10. An empty
  // text must skip the loop, as x would not advance.
  for (int x = 0; !Text.empty() && x < Size.X; x += static_cast<int>(Text.size()))
    line.MoveStr(x, Text, Attr);
  // Black on black is an attribute of 0, which the buffer's writers skip.
  for (int x = 0; x < Size.X; ++x) line.PutAttribute(x, Attr);
  for (int row = 0; row < Size.Y; ++row) WriteLine(0, row, Size.X, 1, line);
}

void TColorDisplay::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What != evBroadcast) return;
  const uint8_t value = InfoColor(event.Message.InfoPtr);
  switch (event.Message.Command) {
    case cmColorForegroundChanged: Attr = static_cast<uint8_t>((Attr & 0xF0) | (value & 0x0F)); break;
    case cmColorBackgroundChanged: Attr = static_cast<uint8_t>((Attr & 0x0F) | (value << 4)); break;
    case cmColorSet: Attr = value; break;
    // Returning here spares a redraw for broadcasts that leave Attr unchanged.
    default: return;
  }
  DrawView();
}
