/*
 * Holds a set of child views and passes drawing, events, state changes and data on to them.
 * Children runs from front to back: Draw walks it backwards so that front views paint last, and
 * TabOrder returns it reversed for tabbing, data records and streams. Current is the child that
 * receives focused events, and SetCurrent moves the selection and focus with it. A group owns its
 * children and deletes them when it is destroyed. Handlers may insert or remove views while an
 * event is passed round, so those loops walk copies and check membership again.
 */
#include "tv/group.h"

#include <algorithm>

#include "tv/globals.h"
#include "tv/screen_buffer.h"

namespace {
std::vector<TView*>& DeferredViews() {
  static std::vector<TView*> views;
  return views;
}
}  // namespace

// Removal takes effect at once, but deletion waits for DestroyDeferredViews, so a view can be
// given up while one of its own methods is still running. Hand a view over once, since each entry
// is deleted.
void DeferDestroy(TView* view) {
  if (!view) return;
  if (view->Owner) view->Owner->Remove(view);
  DeferredViews().push_back(view);
}

void DestroyDeferredViews() {
  std::vector<TView*> views;
  // Swapping first lets a destructor defer further views without changing the list being walked;
  // they wait for the next call.
  views.swap(DeferredViews());
  for (TView* v : views) delete v;
}

TGroup::TGroup(const TRect& bounds) : TView(bounds) {
  Options |= ofSelectable | ofBuffered;
  EventMask = 0xFFFF;
}

TGroup::~TGroup() {
  std::vector<TView*> views;
  views.swap(Children);
  Current = nullptr;
  for (TView* v : views) {
    v->Owner = nullptr;
    delete v;
  }
}

bool TGroup::Contains(const TView* view) const {
  return std::find(Children.begin(), Children.end(), view) != Children.end();
}

TView* TGroup::ViewBehind(const TView* view) const {
  auto it = std::find(Children.begin(), Children.end(), view);
  if (it == Children.end() || it + 1 == Children.end()) return nullptr;
  return *(it + 1);
}

TView* TGroup::ViewInFront(const TView* view) const {
  auto it = std::find(Children.begin(), Children.end(), view);
  if (it == Children.end() || it == Children.begin()) return nullptr;
  return *(it - 1);
}

void TGroup::Insert(TView* view) { InsertBefore(view, First()); }

void TGroup::InsertBefore(TView* view, TView* target) {
  if (!view || view->Owner || (target && target->Owner != this)) return;
  if (view->Options & ofCenterX) view->Origin.X = (Size.X - view->Size.X) / 2;
  if (view->Options & ofCenterY) view->Origin.Y = (Size.Y - view->Size.Y) / 2;
  uint16_t saveState = view->State;
  // The view goes in hidden and is shown once Owner is set, so that its SetState runs with the
  // group already known.
  view->State &= static_cast<uint16_t>(~sfVisible);
  auto at = target ? std::find(Children.begin(), Children.end(), target) : Children.end();
  Children.insert(at, view);
  view->Owner = this;
  if (saveState & sfVisible) view->SetState(sfVisible, true);
  DrawView();
}

void TGroup::Remove(TView* view) {
  if (!view || view->Owner != this) return;
  uint16_t saveState = view->State;
  if (saveState & sfVisible) view->SetState(sfVisible, false);
  if (Current == view) SetCurrent(nullptr, NormalSelect);
  Children.erase(std::find(Children.begin(), Children.end(), view));
  view->Owner = nullptr;
  // The visible bit comes back after the removal, so inserting the view again shows it as before.
  view->State = static_cast<uint16_t>(view->State | (saveState & sfVisible));
  DrawView();
}

void TGroup::Destroy(TView* view) {
  if (!view) return;
  Remove(view);
  delete view;
}

void TGroup::MoveInFrontOf(TView* view, TView* target) {
  if (!Contains(view) || (target && !Contains(target)) || view == target) return;
  Children.erase(std::find(Children.begin(), Children.end(), view));
  // Looked up after the erase, which shifts positions; a null target means the back.
  auto at = target ? std::find(Children.begin(), Children.end(), target) : Children.end();
  Children.insert(at, view);
  if (view->Options & ofSelectable) ResetCurrent();
}

TView* TGroup::FirstThat(const std::function<bool(TView*)>& test) const {
  std::vector<TView*> views = Children;
  for (TView* v : views)
    if (Contains(v) && test(v)) return v;
  return nullptr;
}

void TGroup::ForEach(const std::function<void(TView*)>& action) const {
  std::vector<TView*> views = Children;
  for (TView* v : views)
    if (Contains(v)) action(v);
}

std::vector<TView*> TGroup::TabOrder() const {
  return std::vector<TView*>(Children.rbegin(), Children.rend());
}

// EnterSelect leaves the old view selected and LeaveSelect doesn't select the new one again;
// ExecView uses the two as a pair around a modal view. The old view loses focus before the new one
// gains it.
void TGroup::SetCurrent(TView* view, TSelectMode mode) {
  if (Current == view) return;
  if (Current && (State & sfFocused)) Current->SetState(sfFocused, false);
  if (mode != EnterSelect && Current) Current->SetState(sfSelected, false);
  if (mode != LeaveSelect && view) view->SetState(sfSelected, true);
  if (view && (State & sfFocused)) view->SetState(sfFocused, true);
  Current = view;
}

void TGroup::ResetCurrent() {
  TView* front = FirstThat([](TView* v) {
    return (v->State & sfVisible) && (v->Options & ofSelectable);
  });
  SetCurrent(front, NormalSelect);
}

void TGroup::SelectNext(bool forwards) {
  std::vector<TView*> order = TabOrder();
  if (order.empty()) return;
  if (!forwards) std::reverse(order.begin(), order.end());
  auto at = std::find(order.begin(), order.end(), Current);
  // Without a current view the search starts at the last index, so the first step wraps to 0: with
  // 4 views, (3 + 1) % 4.
  size_t start = at == order.end() ? order.size() - 1 : static_cast<size_t>(at - order.begin());
  for (size_t step = 1; step <= order.size(); ++step) {
    TView* v = order[(start + step) % order.size()];
    if ((v->State & sfVisible) && !(v->State & sfDisabled) && (v->Options & ofSelectable)) {
      v->Select();
      return;
    }
  }
}

void TGroup::Draw() {
  TScreenBuffer* screen = RootBuffer();
  for (auto it = Children.rbegin(); it != Children.rend(); ++it) {
    TView* v = *it;
    if (!(v->State & sfVisible)) continue;
    v->Draw();
    if ((v->State & sfShadow) && screen) v->DrawShadowOn(*screen, ClipRect());
  }
}

void TGroup::Redraw() {
  if (!Buffer) return;
  Buffer->Clear();
  if (State & sfVisible) Draw();
  Buffer->CursorVisible = false;
  TView* v = this;
  // Follows Current down to the innermost view, as the buffer has a single cursor.
  while (auto* g = dynamic_cast<TGroup*>(v)) {
    if (!g->Current) break;
    v = g->Current;
  }
  if (v != this && (v->State & (sfCursorVis | sfFocused)) == (sfCursorVis | sfFocused) &&
      v->GetExtent().Contains(v->Cursor) && v->Exposed()) {
    TPoint at = v->MakeGlobal(v->Cursor);
    if (v->ClipRect().Contains(at)) {
      Buffer->CursorPos = at;
      Buffer->CursorVisible = true;
    }
  }
  Buffer->Dirty = false;
}

void TGroup::Dispatch(TView* view, TEvent& event) {
  if (!view || !Contains(view)) return;
  // A disabled view still gets events outside these two classes.
  if ((view->State & sfDisabled) && (event.What & (PositionalEvents | FocusedEvents))) return;
  if (view->EventMask & event.What) view->HandleEvent(event);
}

void TGroup::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What == evNothing) return;
  if (event.What & FocusedEvents) {
    // Views with ofPreProcess see the event before the current one and those with ofPostProcess
    // after it; a handler stops the round by leaving the event as evNothing.
    Phase = phPreProcess;
    for (TView* v : std::vector<TView*>(Children)) {
      if (event.What == evNothing) break;
      if (v->Options & ofPreProcess) Dispatch(v, event);
    }
    Phase = phFocused;
    if (event.What != evNothing) Dispatch(Current, event);
    Phase = phPostProcess;
    for (TView* v : std::vector<TView*>(Children)) {
      if (event.What == evNothing) break;
      if (v->Options & ofPostProcess) Dispatch(v, event);
    }
    Phase = phFocused;
  } else if (event.What & PositionalEvents) {
    Phase = phFocused;
    // Only the front view under the mouse is tried; if it is disabled, the event isn't offered to
    // the one behind.
    TView* target = FirstThat([&](TView* v) { return v->ContainsMouse(event); });
    Dispatch(target, event);
  } else {
    Phase = phFocused;
    for (TView* v : std::vector<TView*>(Children)) {
      if (event.What == evNothing) break;
      Dispatch(v, event);
    }
  }
}

uint16_t TGroup::Execute() {
  do {
    // When Valid refuses the command, the loop starts again with EndState cleared.
    EndState = 0;
    do {
      TEvent event;
      GetEvent(event);
      HandleEvent(event);
    } while (EndState == 0);
  } while (!Valid(EndState));
  return EndState;
}

uint16_t TGroup::ExecView(TView* view) {
  if (!view) return cmCancel;
  uint16_t saveOptions = view->Options;
  TGroup* saveOwner = view->Owner;
  TView* saveTopView = TheTopView;
  TView* saveCurrent = Current;
  TCommandSet saveCommands = GetCommands();
  TheTopView = view;
  // While this is off, ResetCurrent and SelectNext pass the view over; it is put back only after
  // the ResetCurrent below.
  view->Options &= static_cast<uint16_t>(~ofSelectable);
  view->SetState(sfModal, true);
  if (!saveOwner) Insert(view);
  SetCurrent(view, EnterSelect);
  uint16_t result = view->Execute();
  if (!saveOwner) Remove(view);
  // The view current before may have been closed meanwhile.
  if (saveCurrent && !Contains(saveCurrent)) saveCurrent = nullptr;
  SetCurrent(saveCurrent, LeaveSelect);
  if (!saveCurrent) ResetCurrent();
  view->SetState(sfModal, false);
  view->Options = saveOptions;
  TheTopView = saveTopView;
  SetCommands(saveCommands);
  return result;
}

void TGroup::EndModal(uint16_t command) {
  if (State & sfModal)
    EndState = command;
  else
    TView::EndModal(command);
}

bool TGroup::Valid(uint16_t command) {
  // Releasing the focus concerns the current view alone; other commands need the consent of every
  // child.
  if (command == cmReleasedFocus) return !Current || Current->Valid(command);
  for (TView* v : std::vector<TView*>(Children))
    if (!v->Valid(command)) return false;
  return true;
}

uint16_t TGroup::GetHelpCtx() {
  uint16_t h = Current ? Current->GetHelpCtx() : hcNoContext;
  return h != hcNoContext ? h : TView::GetHelpCtx();
}

void TGroup::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if (state & (sfActive | sfDragging))
    for (TView* v : Children) v->SetState(state & (sfActive | sfDragging), enable);
  // Focus goes to the current child alone, while active and dragging go to all.
  if ((state & sfFocused) && Current) Current->SetState(sfFocused, enable);
  if (state & sfExposed)
    for (TView* v : Children)
      if (v->State & sfVisible) v->SetState(sfExposed, enable);
}

void TGroup::ChangeBounds(const TRect& bounds) {
  // Measured before Size changes; a pure move gives 0 and leaves the children's bounds alone.
  TPoint delta = (bounds.B - bounds.A) - Size;
  Origin = bounds.A;
  Size = bounds.B - bounds.A;
  if (delta.X != 0 || delta.Y != 0) {
    for (TView* v : std::vector<TView*>(Children)) {
      TRect r;
      v->CalcBounds(r, delta);
      v->ChangeBounds(r);
    }
  }
  DrawView();
}

size_t TGroup::DataSize() {
  size_t total = 0;
  for (TView* v : TabOrder()) total += v->DataSize();
  return total;
}

// Fields lie back to back in tab order: children of 2 and 4 bytes start at 0 and 2. SetData walks
// the same way, and the record must hold DataSize() bytes.
void TGroup::GetData(void* record) {
  auto* bytes = static_cast<uint8_t*>(record);
  for (TView* v : TabOrder()) {
    v->GetData(bytes);
    bytes += v->DataSize();
  }
}

void TGroup::SetData(const void* record) {
  const auto* bytes = static_cast<const uint8_t*>(record);
  for (TView* v : TabOrder()) {
    v->SetData(bytes);
    bytes += v->DataSize();
  }
}
