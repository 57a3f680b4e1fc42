/*
 * Gives every view its common behaviour: place, state, drawing, events, colours and commands.
 * Views form a tree through Owner, and most work climbs it: coordinates add up origins, colours
 * pass through each palette, clipping narrows at each group, and events are fetched from the
 * owner. DrawView only marks the root's screen buffer dirty, while the Write methods put cells
 * into that buffer, clipped. The set of enabled commands is shared by all views.
 */
#include "tv/view.h"

#include <algorithm>

#include "term/keys.h"
#include "tv/draw_buffer.h"
#include "tv/globals.h"
#include "tv/group.h"
#include "tv/screen_buffer.h"

TCommandSet TView::CurCommandSet = TCommandSet::All();
bool TView::CommandSetChanged = false;

namespace {
constexpr uint8_t ErrorAttr = 0xCF;
}

TView::TView(const TRect& bounds) {
  Origin = bounds.A;
  Size = bounds.B - bounds.A;
}

TView::~TView() {
  // A view deleted while still inserted leaves its owner first.
  if (Owner) Owner->Remove(this);
  // Otherwise TopView would go on returning a deleted view.
  if (TheTopView == this) TheTopView = nullptr;
}

void TView::Draw() {
  TDrawBuffer b;
  b.MoveChar(0, ' ', MapColor(1), Size.X);
  WriteLine(0, 0, Size.X, Size.Y, b);
}

void TView::DrawView() {
  if (TScreenBuffer* screen = RootBuffer()) screen->Dirty = true;
}

// One hidden owner hides everything inside it; a view clipped away entirely is not exposed either.
bool TView::Exposed() const {
  for (const TView* v = this; v; v = v->Owner)
    if (!(v->State & sfVisible)) return false;
  return !ClipRect().Empty();
}

TScreenBuffer* TView::RootBuffer() const {
  const TView* v = this;
  while (v->Owner) v = v->Owner;
  // The buffer belongs to the group at the root. A view outside such a tree gets null, and its
  // drawing is dropped.
  const auto* root = dynamic_cast<const TGroup*>(v);
  return root ? root->Buffer : nullptr;
}

// The result is in global coordinates: the view's own area cut by every owner's and by the screen.
TRect TView::ClipRect() const {
  TRect clip(MakeGlobal({0, 0}), MakeGlobal(Size));
  for (const TGroup* g = Owner; g; g = g->Owner)
    clip.Intersect(TRect(g->MakeGlobal({0, 0}), g->MakeGlobal(g->Size)));
  if (TScreenBuffer* screen = RootBuffer()) clip.Intersect(screen->Extent());
  return clip;
}

void TView::WriteCells(int x, int y, const TCell* cells, int count) {
  TScreenBuffer* screen = RootBuffer();
  if (!screen) return;
  TRect clip = ClipRect();
  TPoint at = MakeGlobal({x, y});
  if (at.Y < clip.A.Y || at.Y >= clip.B.Y) return;
  for (int i = 0; i < count; ++i) {
    int gx = at.X + i;
    // Cells are tested one by one, so a line that starts left of the clip area still shows its
    // visible part from the right source cell.
    if (gx >= clip.A.X && gx < clip.B.X) screen->At(gx, at.Y) = cells[i];
  }
}

void TView::WriteLine(int x, int y, int w, int h, const TDrawBuffer& line) {
  // The line buffer holds no more than MaxWidth cells, so a wider view must not read past it.
  w = std::min(w, TDrawBuffer::MaxWidth);
  for (int row = 0; row < h; ++row) WriteCells(x, y + row, line.Data(), w);
}

void TView::WriteChar(int x, int y, uint8_t c, uint8_t colorIndex, int count) {
  TDrawBuffer b;
  b.MoveChar(0, c, MapColor(colorIndex), count);
  WriteLine(x, y, count, 1, b);
}

void TView::WriteStr(int x, int y, std::string_view text, uint8_t colorIndex) {
  TDrawBuffer b;
  int n = b.MoveStr(0, text, MapColor(colorIndex));
  WriteLine(x, y, n, 1, b);
}

void TView::DrawShadowOn(TScreenBuffer& screen, const TRect& clip) const {
  TRect r(MakeGlobal({0, 0}), MakeGlobal(Size));
  auto darken = [&](int x, int y) {
    if (clip.Contains({x, y}) && screen.Inside(x, y)) screen.At(x, y).Attr = 0x08;
  };
  // The shadow lies two columns to the right and one row down. A view from (10, 5) to (30, 9)
  // darkens columns 30 and 31 in rows 6 to 9, and columns 12 to 29 in row 9. Only the attribute
  // changes, so the characters beneath stay readable.
  for (int y = r.A.Y + 1; y <= r.B.Y; ++y)
    for (int x = r.B.X; x < r.B.X + 2; ++x) darken(x, y);
  for (int x = r.A.X + 2; x < r.B.X; ++x) darken(x, r.B.Y);
}

void TView::HandleEvent(TEvent& event) {
  if (event.What != evMouseDown) return;
  if (!(State & (sfSelected | sfDisabled)) && (Options & ofSelectable)) {
    Select();
    // The click that selects a view is used up by that, unless the view asks to act on it as well.
    if (!(Options & ofFirstClick)) ClearEvent(event);
  }
}

void TView::GetEvent(TEvent& event) {
  if (Owner)
    Owner->GetEvent(event);
  else
    event.What = evNothing;
}

void TView::PutEvent(TEvent& event) {
  if (Owner) Owner->PutEvent(event);
}

void TView::ClearEvent(TEvent& event) {
  event.What = evNothing;
  // Message returns this pointer, so its sender learns which view handled the event.
  event.Message.InfoPtr = this;
}

bool TView::EventAvail() {
  TEvent event;
  GetEvent(event);
  // The event was taken from the queue to look at it, so it has to be put back.
  if (event.What != evNothing) PutEvent(event);
  return event.What != evNothing;
}

bool TView::MouseEvent(TEvent& event, uint16_t mask) {
  do {
    // Events outside the mask are discarded while the mouse is tracked. A button release always
    // ends the wait and gives false, which ends the caller's loop.
    GetEvent(event);
  } while (!(event.What & (mask | evMouseUp)));
  return event.What != evMouseUp;
}

void TView::KeyEvent(TEvent& event) {
  do {
    GetEvent(event);
  } while (event.What != evKeyDown);
}

bool TView::MouseInView(TPoint where) const {
  return GetExtent().Contains(MakeLocal(where));
}

bool TView::ContainsMouse(const TEvent& event) const {
  return (State & sfVisible) && MouseInView(event.Mouse.Where);
}

bool TView::Valid(uint16_t) { return true; }

uint16_t TView::GetHelpCtx() {
  if (State & sfDragging) return hcDragging;
  return HelpCtx;
}

uint16_t TView::Execute() { return cmCancel; }

void TView::EndModal(uint16_t command) {
  // Only the modal view can end its own loop, so others pass the command up to it; the test
  // against this stops endless recursion.
  if (TView* top = TopView(); top && top != this) top->EndModal(command);
}

TPalette TView::GetPalette() const { return {}; }

uint8_t TView::MapColor(uint8_t index) const {
  if (index == 0) return ErrorAttr;
  uint8_t color = index;
  for (const TView* v = this; v; v = v->Owner) {
    TPalette p = v->GetPalette();
    if (p.empty()) continue;
    if (color > p.size()) return ErrorAttr;
    // Palette entries count from 1, and each result is the index into the next owner's palette.
    // Index 2 takes the second entry here; if that is 5, the owner's fifth entry comes next. Views
    // without a palette are skipped, and what remains at the root is the attribute.
    color = static_cast<uint8_t>(p[color - 1]);
    if (color == 0) return ErrorAttr;
  }
  return color;
}

uint16_t TView::GetColor(uint16_t pair) const {
  uint16_t low = MapColor(static_cast<uint8_t>(pair & 0xFF));
  // A pair of 0x0301 maps 1 into the low byte and 3 into the high one. A high byte of zero means
  // there is no second colour, so it is not sent to MapColor, which would give the error colour.
  uint16_t high = (pair >> 8) ? MapColor(static_cast<uint8_t>(pair >> 8)) : 0;
  return static_cast<uint16_t>(high << 8 | low);
}

void TView::SetState(uint16_t state, bool enable) {
  if (enable)
    State |= state;
  else
    State &= static_cast<uint16_t>(~state);
  // Without an owner there is nobody to tell, so only the bits change.
  if (!Owner) return;
  if (state & sfVisible) {
    if (Owner->GetState(sfExposed)) SetState(sfExposed, enable);
    // A hidden view cannot repaint the cells it leaves, so its owner does.
    if (enable) DrawView(); else Owner->DrawView();
    // The owner's current view may have just vanished, or a candidate may have appeared, so the
    // owner chooses again.
    if (Options & ofSelectable) Owner->ResetCurrent();
  }
  if (state & sfFocused) {
    Message(Owner, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this);
  }
  if (state & (sfCursorVis | sfFocused | sfSelected | sfActive | sfDisabled | sfShadow))
    DrawView();
}

void TView::Select() {
  if (!(Options & ofSelectable)) return;
  // Such a view is selected by being brought to the front.
  if (Options & ofTopSelect)
    MakeFirst();
  else if (Owner)
    Owner->SetCurrent(this, TGroup::NormalSelect);
}

void TView::Show() {
  if (!(State & sfVisible)) SetState(sfVisible, true);
}

void TView::Hide() {
  if (State & sfVisible) SetState(sfVisible, false);
}

void TView::MakeFirst() { PutInFrontOf(Owner ? Owner->First() : nullptr); }

void TView::PutInFrontOf(TView* target) {
  if (!Owner || target == this) return;
  Owner->MoveInFrontOf(this, target);
  Owner->DrawView();
}

TView* TView::TopView() {
  if (TheTopView) return TheTopView;
  // With no explicit top view, the nearest modal view upwards is taken, or the root if there is
  // none.
  TView* v = this;
  while (v->Owner && !(v->State & sfModal)) v = v->Owner;
  return v;
}

TView* TView::NextView() const { return Owner ? Owner->ViewBehind(this) : nullptr; }
TView* TView::PrevView() const { return Owner ? Owner->ViewInFront(this) : nullptr; }

void TView::ChangeBounds(const TRect& bounds) {
  Origin = bounds.A;
  Size = bounds.B - bounds.A;
  DrawView();
}

void TView::CalcBounds(TRect& bounds, TPoint delta) {
  bounds = GetBounds();
  // A view of fixed size (a dialog, an open menu box) keeps it through any
  // change of its owner, so that a screen shrunk and grown back shows it whole
  // again; the owner clips what does not fit meanwhile.
  if (GrowMode == 0) return;
  TPoint ownerSize = Owner ? Owner->Size : TPoint{};
  auto grow = [&](int& coord, int d, int total) {
    if (GrowMode & gfGrowRel) {
      // total is the owner's new size, so the owner must be resized before this is called. When an
      // owner grows from 80 to 100, d is 20 and old is 80, and a coordinate of 40 becomes (4000 +
      // 40) / 80 = 50.
      int old = total - d;
      if (old != 0) coord = (coord * total + old / 2) / old;
    } else {
      coord += d;
    }
  };
  if (GrowMode & gfGrowLoX) grow(bounds.A.X, delta.X, ownerSize.X);
  if (GrowMode & gfGrowHiX) grow(bounds.B.X, delta.X, ownerSize.X);
  if (GrowMode & gfGrowLoY) grow(bounds.A.Y, delta.Y, ownerSize.Y);
  if (GrowMode & gfGrowHiY) grow(bounds.B.Y, delta.Y, ownerSize.Y);
  TPoint min, max;
  SizeLimits(min, max);
  // The limits move only the lower right corner; the upper left stays where growth put it.
  bounds.B = bounds.A + ClampSize(bounds.B - bounds.A, min, max);
}

void TView::SizeLimits(TPoint& min, TPoint& max) {
  min = {0, 0};
  max = Owner ? Owner->Size : TPoint{0x7FFF, 0x7FFF};
}

void TView::Locate(TRect bounds) {
  // Only a new size is held to the limits: a move keeps the size, even one
  // beyond them (a dialog larger than a small screen).
  if (bounds.B - bounds.A != Size) {
    TPoint min, max;
    SizeLimits(min, max);
    bounds.B = bounds.A + ClampSize(bounds.B - bounds.A, min, max);
  }
  if (bounds == GetBounds()) return;
  ChangeBounds(bounds);
  // The owner repaints the cells that the view has left.
  if (Owner) Owner->DrawView();
}

void TView::MoveTo(int x, int y) { Locate(TRect(TPoint{x, y}, TPoint{x, y} + Size)); }

void TView::GrowTo(int x, int y) { Locate(TRect(Origin, Origin + TPoint{x, y})); }

TPoint TView::MakeGlobal(TPoint local) const {
  for (const TView* v = this; v; v = v->Owner) local += v->Origin;
  return local;
}

TPoint TView::MakeLocal(TPoint global) const {
  for (const TView* v = this; v; v = v->Owner) global -= v->Origin;
  return global;
}

void TView::SetCursor(int x, int y) {
  Cursor = {x, y};
  DrawView();
}

void TView::ShowCursor() { SetState(sfCursorVis, true); }
void TView::HideCursor() { SetState(sfCursorVis, false); }

void TView::ResolvePeers(const std::vector<TView*>&) {}

size_t TView::DataSize() { return 0; }
void TView::GetData(void*) {}
void TView::SetData(const void*) {}

bool TView::CommandEnabled(uint16_t command) { return CurCommandSet.Has(command); }

void TView::EnableCommand(uint16_t command) { EnableCommands(TCommandSet{command}); }
void TView::DisableCommand(uint16_t command) { DisableCommands(TCommandSet{command}); }

void TView::EnableCommands(const TCommandSet& commands) {
  TCommandSet before = CurCommandSet;
  CurCommandSet.Enable(commands);
  // The flag rises only on a real change, so enabling a command that is already enabled leaves it
  // alone.
  if (!(before == CurCommandSet)) CommandSetChanged = true;
}

void TView::DisableCommands(const TCommandSet& commands) {
  TCommandSet before = CurCommandSet;
  CurCommandSet.Disable(commands);
  if (!(before == CurCommandSet)) CommandSetChanged = true;
}

TCommandSet TView::GetCommands() { return CurCommandSet; }

void TView::SetCommands(const TCommandSet& commands) {
  // The comparison must come before the assignment, or it would never find a difference.
  if (!(CurCommandSet == commands)) CommandSetChanged = true;
  CurCommandSet = commands;
}

void* Message(TView* receiver, uint16_t what, uint16_t command, void* infoPtr) {
  if (!receiver) return nullptr;
  TEvent event = TEvent::Command(what, command, infoPtr);
  receiver->HandleEvent(event);
  // A receiver answers by clearing the event, which leaves its own address in InfoPtr. An event
  // nobody cleared gives null.
  return event.What == evNothing ? event.Message.InfoPtr : nullptr;
}

uint16_t GetAltCode(char c) { return AltKeyCode(static_cast<uint8_t>(c)); }

char GetAltChar(uint16_t keyCode) { return static_cast<char>(AltKeyChar(keyCode)); }
