/*
 * Runs menus, both the bar and the boxes that drop from it. HandleEvent starts a session through
 * DoSelect, which has the owner run Execute modally; Execute opens submenus as further modal
 * views, so nested menus are nested calls. StepMouse and StepKey turn one event into a new
 * Current, a request to open, or a close. A closing view leaves its Reason for its parent to read,
 * and a chosen command travels back up as the return value until DoSelect posts it as an event.
 */
#include "tv/menu_view.h"

#include <cctype>

#include "term/keys.h"
#include "tv/draw_buffer.h"
#include "tv/group.h"
#include "tv/menu_box.h"
#include "tv/palettes.h"

TMenuView::TMenuView(const TRect& bounds, TMenu* menu, TMenuView* parent)
    : TView(bounds), Menu(menu), ParentMenu(parent) {
  EventMask |= evBroadcast;
}

TPalette TMenuView::GetPalette() const { return Palettes::Menu; }

uint16_t TMenuView::GetHelpCtx() {
  if (Menu && Current >= 0 && Current < static_cast<int>(Menu->Items.size()))
    return Menu->Items[static_cast<size_t>(Current)].HelpCtx;
  return HelpCtx;
}

// Disabled entries are found as well, so they can be highlighted; Execute is what refuses to
// choose them.
int TMenuView::ItemAt(TPoint local) const {
  if (!Menu) return -1;
  for (int i = 0; i < static_cast<int>(Menu->Items.size()); ++i)
    if (!Menu->Items[static_cast<size_t>(i)].IsSeparator() && ItemRect(i).Contains(local))
      return i;
  return -1;
}

TMenuItem* TMenuView::CurrentItem() {
  if (!Menu || Current < 0 || Current >= static_cast<int>(Menu->Items.size())) return nullptr;
  return &Menu->Items[static_cast<size_t>(Current)];
}

bool TMenuView::Selectable(int index) const {
  return Menu && index >= 0 && index < static_cast<int>(Menu->Items.size()) &&
         !Menu->Items[static_cast<size_t>(index)].IsSeparator();
}

// Steps round the list with wrapping and tries the starting entry last; -1 means nothing can be
// selected. With 5 entries, from -1 with step 1 begins at 0, and from 0 with step -1 begins at 4,
// which is how Home and End are done.
int TMenuView::NextSelectable(int from, int step) const {
  int n = Menu ? static_cast<int>(Menu->Items.size()) : 0;
  for (int k = 1; k <= n; ++k) {
    int i = ((from + step * k) % n + n) % n;
    if (Selectable(i)) return i;
  }
  return -1;
}

// Searches the whole tree with a list of menus still to visit, so entries of this menu win over
// nested ones. Key code 0 is turned away because it would match entries that have no key. The
// pointer returned leads into the menu and lasts only as long as its item list is unchanged.
TMenuItem* TMenuView::FindHotKey(uint16_t keyCode) {
  if (!Menu || keyCode == 0) return nullptr;
  std::vector<TMenu*> pending{Menu};
  while (!pending.empty()) {
    TMenu* m = pending.back();
    pending.pop_back();
    for (TMenuItem& item : m->Items) {
      if (item.SubMenu) pending.push_back(item.SubMenu.get());
      else if (item.KeyCode == keyCode && item.Command != 0 && !item.Disabled &&
               CommandEnabled(item.Command))
        return &item;
    }
  }
  return nullptr;
}

int TMenuView::FindHotLetter(char c) const {
  if (!Menu || c == 0) return -1;
  char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (int i = 0; i < static_cast<int>(Menu->Items.size()); ++i)
    if (HotKey(Menu->Items[static_cast<size_t>(i)].Name) == u) return i;
  return -1;
}

// Brings Disabled into line with the command set throughout the tree, and returns true only if
// some entry changed, so the caller can skip needless drawing. Entries without a command keep the
// flag they were given.
bool TMenuView::UpdateMenu() {
  if (!Menu) return false;
  bool changed = false;
  std::vector<TMenu*> pending{Menu};
  while (!pending.empty()) {
    TMenu* m = pending.back();
    pending.pop_back();
    for (TMenuItem& item : m->Items) {
      if (item.SubMenu) {
        pending.push_back(item.SubMenu.get());
      } else if (item.Command != 0) {
        bool disabled = !CommandEnabled(item.Command);
        changed |= disabled != item.Disabled;
        item.Disabled = disabled;
      }
    }
  }
  return changed;
}

uint16_t TMenuView::ColorFor(const TMenuItem& item, bool highlighted) const {
  if (item.Disabled) return GetColor(highlighted ? 0x0505 : 0x0202);
  return GetColor(highlighted ? 0x0604 : 0x0301);
}

TMenuView* TMenuView::TopMenu() {
  TMenuView* v = this;
  while (v->ParentMenu) v = v->ParentMenu;
  return v;
}

void TMenuView::HandleEvent(TEvent& event) {
  if (!Menu) return;
  switch (event.What) {
    case evMouseDown:
      // A press on the bare part gives -1. The session still starts, with nothing opened, and
      // Execute picks a first entry.
      Current = ItemAt(MakeLocal(event.Mouse.Where));
      DoSelect(event, Current >= 0);
      break;
    case evKeyDown: {
      int hot = FindHotLetter(GetAltChar(event.KeyDown.KeyCode));
      if (hot >= 0) {
        Current = hot;
        DoSelect(event, true);
      } else if (TMenuItem* item = FindHotKey(event.KeyDown.KeyCode)) {
        TEvent command = TEvent::Command(evCommand, item->Command);
        PutEvent(command);
        ClearEvent(event);
      }
      break;
    }
    case evCommand:
      if (event.Message.Command == cmMenu) {
        Current = Selectable(Menu->Default) ? Menu->Default : NextSelectable(-1, 1);
        DoSelect(event, false);
      }
      break;
    case evBroadcast:
      if (event.Message.Command == cmCommandSetChanged && UpdateMenu()) DrawView();
      break;
    default:
      break;
  }
}

// Clears the event before the modal run and hands openCurrent to Execute through OpenOnStart. The
// command is posted only after the menu has been reset and redrawn, and only if it is still
// enabled by then.
void TMenuView::DoSelect(TEvent& event, bool openCurrent) {
  ClearEvent(event);
  if (!Owner) return;
  OpenOnStart = openCurrent;
  uint16_t command = Owner->ExecView(this);
  Current = -1;
  Dropped = false;
  DrawView();
  if (command != 0 && CommandEnabled(command)) {
    TEvent e = TEvent::Command(evCommand, command);
    PutEvent(e);
  }
}

TPoint TMenuView::SubMenuTopLeft(const TGroup& host) {
  TRect itemRect = ItemRect(Current);
  // A bar drops its box just below the title; a box opens the next one over its own right frame
  // column, level with the entry.
  TPoint corner = Horizontal() ? TPoint{itemRect.A.X, itemRect.B.Y}
                               : TPoint{Size.X - 1, itemRect.A.Y};
  return host.MakeLocal(MakeGlobal(corner));
}

// The box runs in the top menu's owner, whatever the depth, and points back to this view as its
// parent. It only borrows the submenu, so deleting it leaves the menu intact. Its Reason has to be
// read before the delete.
uint16_t TMenuView::RunSubMenu(TCloseReason& reason) {
  TMenuItem* item = CurrentItem();
  TMenuView* top = TopMenu();
  TGroup* host = top->Owner;
  if (!item || !item->SubMenu || !host) return 0;
  auto* box = new TMenuBox(
      TMenuBox::BoundsFor(*item->SubMenu, SubMenuTopLeft(*host), host->GetExtent()),
      item->SubMenu.get(), this);
  Dropped = true;
  uint16_t command = host->ExecView(box);
  reason = box->Reason;
  delete box;
  return command;
}

uint16_t TMenuView::Execute() {
  bool open = OpenOnStart;
  OpenOnStart = false;
  Reason = TCloseReason::Escape;
  if (!Selectable(Current))
    Current = Selectable(Menu ? Menu->Default : -1) ? Menu->Default : NextSelectable(-1, 1);
  uint16_t result = 0;
  for (;;) {
    if (open) {
      open = false;
      TMenuItem* item = CurrentItem();
      if (item && item->SubMenu) {
        TCloseReason reason = TCloseReason::Escape;
        uint16_t command = RunSubMenu(reason);
        // The command is tested before the reason, since a shortcut key closes the box with both a
        // command and Abort.
        if (command != 0) return command;
        if (reason == TCloseReason::Abort) {
          Reason = TCloseReason::Abort;
          return 0;
        }
        // After Escape the arrows only move along the bar. After PassOn Dropped stays set, and the
        // event the box put back is read below by this view.
        if (reason == TCloseReason::Escape) Dropped = false;
      } else if (item && !item->Disabled && item->Command != 0 &&
                 CommandEnabled(item->Command)) {
        return item->Command;
      }
    }
    DrawView();
    TEvent event;
    GetEvent(event);
    TStep step = TStep::Stay;
    if (event.What & (evMouseDown | evMouseUp | evMouseMove))
      step = StepMouse(event, open, result);
    else if (event.What == evKeyDown)
      step = StepKey(event, open, result);
    else if (event.What == evCommand && event.Message.Command == cmMenu) {
      // F10 again, as the status line turned it into the menu command.
      Reason = TCloseReason::Abort;
      return 0;
    }
    if (step == TStep::Close) return result;
  }
}

TMenuView::TStep TMenuView::StepMouse(TEvent& event, bool& open, uint16_t& result) {
  TPoint where = event.Mouse.Where;
  bool held = event.What == evMouseDown || (event.What == evMouseMove && event.Mouse.Buttons);
  if (MouseInView(where)) {
    int index = ItemAt(MakeLocal(where));
    if (event.What == evMouseUp) {
      if (index >= 0) {
        Current = index;
        TMenuItem* item = CurrentItem();
        // A title on the bar opened its submenu on the press, so the release must not open it
        // again.
        if (!item->SubMenu || !Horizontal()) open = true;
      }
    } else if (held && index >= 0 && (index != Current || event.What == evMouseDown)) {
      Current = index;
      if (Horizontal()) open = true;
      else if (CurrentItem()->SubMenu) open = true;
    }
    return TStep::Stay;
  }
  if (ParentMenu && ParentMenu->MouseInView(where)) {
    int parentIndex = ParentMenu->ItemAt(ParentMenu->MakeLocal(where));
    if (parentIndex < 0 && event.What == evMouseDown) {
      // The bare part of the bar, as anywhere outside: every menu closes.
      Reason = TCloseReason::Abort;
      result = 0;
      return TStep::Close;
    }
    if (parentIndex == ParentMenu->Current || parentIndex < 0) {
      // A press on the title of the open menu closes the box. The event is not put back, so the
      // bar does not open it again.
      if (event.What == evMouseDown) {
        Reason = TCloseReason::Escape;
        return TStep::Close;
      }
      return TStep::Stay;
    }
    if (held) {
      // The press or drag is on another entry of the parent, so the parent gets the event again
      // and opens that entry itself.
      PutEvent(event);
      Reason = TCloseReason::PassOn;
      return TStep::Close;
    }
    return TStep::Stay;
  }
  // A press outside every menu, or the release of a drag that left them,
  // closes them all without a choice.
  if (event.What == evMouseDown || (event.What == evMouseUp && !InMenuChain(where))) {
    Reason = TCloseReason::Abort;
    result = 0;
    return TStep::Close;
  }
  return TStep::Stay;
}

bool TMenuView::InMenuChain(TPoint where) {
  for (TMenuView* menu = this; menu; menu = menu->ParentMenu)
    if (menu->MouseInView(where)) return true;
  return false;
}

// Setting open asks Execute to open or choose Current on its next pass; result matters only when
// Close is returned.
TMenuView::TStep TMenuView::StepKey(TEvent& event, bool& open, uint16_t& result) {
  uint16_t key = event.KeyDown.KeyCode;
  bool parentIsBar = ParentMenu && ParentMenu->Horizontal();
  auto passOn = [&]() {
    PutEvent(event);
    Reason = TCloseReason::PassOn;
    return TStep::Close;
  };
  switch (key) {
    case kbUp:
    case kbDown:
      if (Horizontal()) {
        if (key == kbDown) open = true;
      } else {
        Current = NextSelectable(Current, key == kbDown ? 1 : -1);
      }
      return TStep::Stay;
    case kbLeft:
    case kbRight:
      if (Horizontal()) {
        Current = NextSelectable(Current, key == kbRight ? 1 : -1);
        // Moving along the bar opens the next menu only if one was already down.
        open = Dropped;
        return TStep::Stay;
      }
      // In a box straight under the bar both arrows go to the bar, which moves to the neighbouring
      // title. Only deeper boxes use them to close or to open a submenu.
      if (parentIsBar) return passOn();
      // Reason still holds the Escape set at the start of Execute.
      if (key == kbLeft) return TStep::Close;
      if (CurrentItem() && CurrentItem()->SubMenu) open = true;
      return TStep::Stay;
    case kbHome:
    case kbEnd:
      if (!Horizontal()) Current = key == kbHome ? NextSelectable(-1, 1) : NextSelectable(0, -1);
      return TStep::Stay;
    case kbEnter:
      open = true;
      return TStep::Stay;
    case kbEsc:
      Reason = TCloseReason::Escape;
      result = 0;
      return TStep::Close;
    case kbF10:
      Reason = TCloseReason::Abort;
      result = 0;
      return TStep::Close;
    default:
      break;
  }
  char letter = GetAltChar(key);
  bool alt = letter != 0;
  if (!alt) letter = static_cast<char>(event.KeyDown.CharCode());
  // Alt with a letter names a menu of the bar wherever the user is; only a
  // plain letter picks an entry of an open box.
  if (alt && !Horizontal()) {
    int onBar = TopMenu()->FindHotLetter(letter);
    if (onBar >= 0) {
      // The wanted menu is already open. From a deeper box the key is passed on one level at a
      // time until it reaches this test or the bar.
      if (parentIsBar && ParentMenu->Current == onBar) return TStep::Stay;
      return passOn();
    }
  } else if (int index = FindHotLetter(letter); index >= 0) {
    Current = index;
    open = true;
    return TStep::Stay;
  }
  // Shortcuts are looked up from the top menu, so they work for entries outside the open box too.
  if (TMenuItem* item = TopMenu()->FindHotKey(key)) {
    result = item->Command;
    Reason = TCloseReason::Abort;
    return TStep::Close;
  }
  return TStep::Stay;
}
