/*
 * Draws a push button with a shadow and turns clicks, keys and broadcasts into its command. The
 * ways to trigger it meet in Press, while drawing depends on Down, which mouse tracking changes.
 * Buttons agree on which one is the default through broadcasts to their owner: a focused button
 * grabs the role and the one flagged bfDefault gives it up until release.
 */
#include "tv/button.h"

#include <cctype>

#include "term/keys.h"
#include "tv/draw_buffer.h"
#include "tv/group.h"
#include "tv/stream.h"

namespace {
constexpr uint8_t ShadowRight = 0xDC, ShadowBelow = 0xDF;
}

TButton::TButton(const TRect& bounds, std::string title, uint16_t command, uint8_t flags)
    : TView(bounds), Title(std::move(title)), Command(command), Flags(flags) {
  Init();
}

// Members initialise in declaration order, so Title, Command and Flags must be declared in the
// order Write stores them.
TButton::TButton(TInStream& in)
    : TView(in), Title(in.ReadString()), Command(in.ReadU16()), Flags(in.ReadU8()) {
  Init();
}

void TButton::Init() {
  // AmDefault changes with focus, so it is not stored but derived again from Flags.
  AmDefault = Flags & bfDefault;
  Options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  EventMask |= evBroadcast;
  if (!CommandEnabled(Command)) State |= sfDisabled;
}

void TButton::Write(TOutStream& out) const {
  TView::Write(out);
  out.WriteString(Title);
  out.WriteU16(Command);
  out.WriteU8(Flags);
}

void TButton::Draw() { DrawState(Down); }

void TButton::DrawState(bool down) {
  uint16_t color;
  if (State & sfDisabled)
    color = GetColor(0x0404);
  else if ((State & sfSelected) && (State & sfActive))
    color = GetColor(0x0703);
  else if (AmDefault)
    color = GetColor(0x0602);
  else
    color = GetColor(0x0501);
  uint8_t shadow = MapColor(8);
  // The last column and the bottom row belong to the shadow. With Size.X 10 the face is 9 wide,
  // and a title of 2 starts at (9 - 2) / 2 = 3, or at 4 when pressed, as the shifted face then
  // covers the shadow column.
  int faceWidth = Size.X - 1;
  int shift = down ? 1 : 0;
  TDrawBuffer b;
  for (int y = 0; y < Size.Y - 1; ++y) {
    b.MoveChar(0, ' ', shadow, Size.X);
    b.MoveChar(shift, ' ', static_cast<uint8_t>(color & 0xFF), faceWidth);
    if (y == (Size.Y - 1) / 2) {
      int len = CStrLen(Title);
      int x = (Flags & bfLeftJust) ? 1 : (faceWidth - len) / 2;
      b.MoveCStr(shift + std::max(0, x), Title, color);
    }
    if (!down) b.MoveChar(faceWidth, ShadowRight, shadow, 1);
    WriteLine(0, y, Size.X, 1, b);
  }
  b.MoveChar(0, ' ', shadow, Size.X);
  if (!down) b.MoveChar(1, ShadowBelow, shadow, faceWidth);
  WriteLine(0, Size.Y - 1, Size.X, 1, b);
}

void TButton::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if ((state & sfFocused) && !(Flags & bfDefault)) MakeDefault(enable);
}

void TButton::MakeDefault(bool enable) {
  // The bfDefault button doesn't ask for the role; it only answers the others' broadcasts.
  if ((Flags & bfDefault) || !Owner) return;
  Message(Owner, evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
  AmDefault = enable;
  DrawView();
}

void TButton::Press() {
  if (Flags & bfBroadcast) {
    Message(Owner, evBroadcast, Command, this);
  } else {
    TEvent e = TEvent::Command(evCommand, Command, this);
    PutEvent(e);
  }
}

void TButton::HandleEvent(TEvent& event) {
  if (event.What == evMouseDown && !MouseInView(event.Mouse.Where)) return;
  TView::HandleEvent(event);
  switch (event.What) {
    case evMouseDown: {
      if (State & sfDisabled) break;
      TRect face(0, 0, Size.X - 1, Size.Y);
      bool inside = true;
      do {
        inside = face.Contains(MakeLocal(event.Mouse.Where));
        if (inside != Down) {
          Down = inside;
          DrawView();
        }
      } while (MouseEvent(event, evMouseMove));
      // The position that ended the tracking decides, so dragging off the face before release
      // cancels the press.
      inside = face.Contains(MakeLocal(event.Mouse.Where));
      Down = false;
      DrawView();
      if (inside) Press();
      ClearEvent(event);
      break;
    }
    case evKeyDown: {
      char hot = HotKey(Title);
      uint16_t key = event.KeyDown.KeyCode;
      char typed = static_cast<char>(std::toupper(event.KeyDown.CharCode()));
      bool byAlt = hot != 0 && GetAltChar(key) == hot;
      // A plain letter counts only in the post-process phase, so that a focused input line can
      // take it as text first.
      bool byLetter = hot != 0 && Owner && Owner->Phase == TGroup::phPostProcess &&
                      typed == hot;
      bool bySpace = (State & sfFocused) && key == kbSpace;
      if ((byAlt || byLetter || bySpace) && !(State & sfDisabled)) {
        Press();
        ClearEvent(event);
      }
      break;
    }
    case evBroadcast:
      switch (event.Message.Command) {
        case cmDefault:
          if (AmDefault && !(State & sfDisabled)) {
            Press();
            ClearEvent(event);
          }
          break;
        case cmGrabDefault:
        case cmReleaseDefault:
          if (Flags & bfDefault) {
            // A grab turns the flagged button's default look off and a release turns it back on.
            AmDefault = event.Message.Command == cmReleaseDefault;
            DrawView();
          }
          break;
        case cmCommandSetChanged: {
          bool disabled = !CommandEnabled(Command);
          // SetState runs only on a real change, as this broadcast also arrives when other
          // commands change.
          if (disabled != bool(State & sfDisabled)) SetState(sfDisabled, disabled);
          break;
        }
        default:
          break;
      }
      break;
    default:
      break;
  }
}
