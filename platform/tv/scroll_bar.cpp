/*
 * Draws a bar with an arrow at each end and a thumb between them, and turns mouse, wheel and key
 * input into a new value. SetParams is where the limits are put in order, the value is clamped and
 * the owner is told of a change by broadcast. ThumbPos maps the value to a cell for both drawing
 * and hit testing, and TrackThumb does the reverse while the thumb is dragged.
 */
#include "tv/scroll_bar.h"

#include <algorithm>

#include "term/keys.h"
#include "tv/draw_buffer.h"
#include "tv/group.h"
#include "tv/stream.h"

namespace {
constexpr uint8_t UpArrow = 0x1E, DownArrow = 0x1F, LeftArrow = 0x11, RightArrow = 0x10;
constexpr uint8_t PageChar = 0xB1, ThumbChar = 0xFE;
}  // namespace

TScrollBar::TScrollBar(const TRect& bounds) : TView(bounds) {
  GrowMode = Vertical() ? (gfGrowLoX | gfGrowHiX | gfGrowHiY) : (gfGrowLoY | gfGrowHiX | gfGrowHiY);
  EventMask |= evMouseWheel | evMouseAuto | evMouseMove;
}

TScrollBar::TScrollBar(TInStream& in)
    : TView(in),
      Value(in.ReadI32()),
      Min(in.ReadI32()),
      Max(in.ReadI32()),
      PgStep(in.ReadI32()),
      ArStep(in.ReadI32()) {
  // std::clamp needs ordered limits, and the stream may hold them reversed.
  if (Max < Min) Max = Min;
  Value = std::clamp(Value, Min, Max);
}

void TScrollBar::Write(TOutStream& out) const {
  TView::Write(out);
  out.WriteI32(Value);
  out.WriteI32(Min);
  out.WriteI32(Max);
  out.WriteI32(PgStep);
  out.WriteI32(ArStep);
}

int TScrollBar::ThumbPos() const {
  // The thumb can stand on Length() - 2 cells, which makes Length() - 3 steps between the first
  // and the last. For length 13, limits 0 to 100 and value 50, the track is 10 and the result 1 +
  // (500 + 50) / 100 = 6.
  int track = Length() - 3;
  if (track < 0) return 1;
  const long long range = static_cast<long long>(Max) - Min;
  if (range <= 0) return 1;
  const long long offset = static_cast<long long>(Value) - Min;
  return 1 + static_cast<int>((offset * track + range / 2) / range);
}

void TScrollBar::Draw() {
  uint8_t page = MapColor(1);
  uint8_t arrows = MapColor(2);
  uint8_t thumb = MapColor(3);
  int len = Length();
  TDrawBuffer b;
  b.MoveChar(0, PageChar, page, len);
  b.MoveChar(0, Vertical() ? UpArrow : LeftArrow, arrows, 1);
  b.MoveChar(len - 1, Vertical() ? DownArrow : RightArrow, arrows, 1);
  if (Max > Min && len > 2) b.MoveChar(ThumbPos(), ThumbChar, thumb, 1);
  if (Vertical()) {
    // The buffer holds a horizontal line, so a vertical bar is written one cell per row.
    for (int y = 0; y < len; ++y) {
      TDrawBuffer cell;
      cell.MoveChar(0, b[y].Char, b[y].Attr, 1);
      WriteLine(0, y, 1, 1, cell);
    }
  } else {
    WriteLine(0, 0, len, 1, b);
  }
}

void TScrollBar::SetParams(int value, int min, int max, int pgStep, int arStep) {
  if (max < min) max = min;
  value = std::clamp(value, min, max);
  bool changed = value != Value;
  // New limits alone need a redraw but no broadcast, since the value that others follow has not
  // moved.
  bool redraw = changed || min != Min || max != Max;
  Value = value;
  Min = min;
  Max = max;
  PgStep = pgStep;
  ArStep = arStep;
  // The fields are set before this point because receivers of the broadcast read Value back from
  // the bar.
  if (redraw) DrawView();
  if (changed) ScrollDraw();
}

void TScrollBar::ScrollDraw() { Message(Owner, evBroadcast, cmScrollBarChanged, this); }

TScrollBar::TPart TScrollBar::PartAt(TPoint local) const {
  if (!GetExtent().Contains(local)) return sbNone;
  int pos = Vertical() ? local.Y : local.X;
  if (pos == 0) return sbLeftArrow;
  if (pos == Length() - 1) return sbRightArrow;
  int thumb = ThumbPos();
  if (pos == thumb && Max > Min) return sbIndicator;
  return pos < thumb ? sbPageLeft : sbPageRight;
}

int TScrollBar::Delta(TPart part) const {
  switch (part) {
    case sbLeftArrow: return -ArStep;
    case sbRightArrow: return ArStep;
    case sbPageLeft: return -PgStep;
    case sbPageRight: return PgStep;
    default: return 0;
  }
}

// A value moved by an amount, kept within the limits without overflowing
// near the ends of the int range.
int TScrollBar::Moved(long long amount) const {
  // The sum is made in 64 bits and clamped before the cast, so the result fits an int.
  return static_cast<int>(std::clamp<long long>(Value + amount, Min, std::max(Min, Max)));
}

int TScrollBar::ScrollStep(int part) { return Moved(Delta(static_cast<TPart>(part))); }

void TScrollBar::TrackThumb(TEvent& event) {
  int track = Length() - 3;
  while (MouseEvent(event, evMouseMove | evMouseAuto)) {
    TPoint p = MakeLocal(event.Mouse.Where);
    // The arrow takes cell 0, so the first thumb cell is 1 and becomes position 0. A pointer
    // beyond either end holds the thumb at that end.
    int pos = std::clamp((Vertical() ? p.Y : p.X) - 1, 0, std::max(0, track));
    const long long range = static_cast<long long>(Max) - Min;
    // The reverse of ThumbPos, also rounded: on a track of 10 with limits 0 to 100, position 5
    // gives (500 + 5) / 10 = 50. A track of 0 has a single position, which says nothing about the
    // value.
    if (track > 0) SetValue(Min + static_cast<int>((pos * range + track / 2) / track));
  }
}

void TScrollBar::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.What) {
    case evMouseDown: {
      Message(Owner, evBroadcast, cmScrollBarClicked, this);
      TPart part = PartAt(MakeLocal(event.Mouse.Where));
      if (part == sbIndicator) {
        TrackThumb(event);
      } else if (part != sbNone) {
        // The first step at once, then one per auto-repeat while held over the part.
        SetValue(ScrollStep(part));
        while (MouseEvent(event, evMouseAuto | evMouseMove)) {
          // Moves only update the pointer position. Paging pauses when the pointer leaves the
          // part, and also when the thumb arrives under it.
          if (event.What == evMouseAuto && PartAt(MakeLocal(event.Mouse.Where)) == part)
            SetValue(ScrollStep(part));
        }
      }
      ClearEvent(event);
      break;
    }
    case evMouseWheel:
      if (Vertical()) {
        // One wheel unit counts as three arrow steps, with a step of at least 1; a delta of -1
        // with ArStep 1 moves by -3. The 3LL makes the product 64 bits wide.
        SetValue(Moved(event.Mouse.WheelDelta * 3LL * std::max(1, ArStep)));
        ClearEvent(event);
      }
      break;
    case evKeyDown: {
      // A hidden bar leaves keys alone.
      if (!(State & sfVisible)) break;
      bool ctrl = event.KeyDown.ControlKeyState & 0x04;
      long long v = Value;
      uint16_t key = event.KeyDown.KeyCode;
      if (Vertical()) {
        switch (key) {
          case kbUp: v -= ArStep; break;
          case kbDown: v += ArStep; break;
          case kbPgUp: v -= PgStep; break;
          case kbPgDn: v += PgStep; break;
          case kbCtrlPgUp: v = Min; break;
          case kbCtrlPgDn: v = Max; break;
          // Returning without ClearEvent leaves the key for other views.
          default: return;
        }
      } else {
        switch (key) {
          case kbLeft: v -= ctrl ? PgStep : ArStep; break;
          case kbRight: v += ctrl ? PgStep : ArStep; break;
          case kbCtrlLeft: v -= PgStep; break;
          case kbCtrlRight: v += PgStep; break;
          case kbHome: v = Min; break;
          case kbEnd: v = Max; break;
          default: return;
        }
      }
      // v may lie beyond the limits here; Moved adds the difference back to Value and clamps the
      // sum.
      SetValue(Moved(v - Value));
      ClearEvent(event);
      break;
    }
    default:
      break;
  }
}
