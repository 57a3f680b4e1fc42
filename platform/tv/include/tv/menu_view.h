// TMenuView: what the menu bar and the menu boxes share: highlighting an
// entry, hot letters, shortcut keys, greying entries whose command is
// disabled, and the modal loop that runs while a menu is open.
#pragma once

#include "tv/menu.h"
#include "tv/view.h"

class TGroup;

class TMenuView : public TView {
public:
  TMenuView(const TRect& bounds, TMenu* menu, TMenuView* parent);
  explicit TMenuView(TInStream& in);

  uint16_t Execute() override;
  void HandleEvent(TEvent& event) override;
  uint16_t GetHelpCtx() override;
  TPalette GetPalette() const override;

  // The entry under a point in view coordinates, or -1.
  int ItemAt(TPoint local) const;
  // The rectangle of an entry in view coordinates.
  virtual TRect ItemRect(int index) const = 0;
  virtual bool Horizontal() const = 0;

  // The enabled entry anywhere below this menu whose shortcut is keyCode.
  TMenuItem* FindHotKey(uint16_t keyCode);
  // The entry of this menu whose hot letter is c, or -1.
  int FindHotLetter(char c) const;
  // Greys entries whose command is disabled; true when anything changed.
  bool UpdateMenu();
  // Where the box of the current entry's submenu has its top left corner,
  // in the coordinates of host: under a title of the bar, beside an entry
  // of a box.
  TPoint SubMenuTopLeft(const TGroup& host);

  TMenu* Menu = nullptr;
  TMenuView* ParentMenu = nullptr;
  int Current = -1;

  // Why a menu box's loop ended: escape back to the parent, hand the event
  // just put back to the parent, or close every menu.
  enum class TCloseReason { Escape, PassOn, Abort };
  TCloseReason Reason = TCloseReason::Escape;

protected:
  // Opens the bar's menu loop from an event outside it; the loop drops the
  // current entry's submenu at once when openCurrent.
  void DoSelect(TEvent& event, bool openCurrent);
  uint16_t ColorFor(const TMenuItem& item, bool highlighted) const;
  TMenuItem* CurrentItem();
  bool Selectable(int index) const;
  int NextSelectable(int from, int step) const;

private:
  enum class TStep { Stay, Open, Close };
  TStep StepMouse(TEvent& event, bool& open, uint16_t& result);
  // True when a screen point lies on this menu or on one it was opened from.
  bool InMenuChain(TPoint where);
  TStep StepKey(TEvent& event, bool& open, uint16_t& result);
  // Runs the submenu of the current entry; returns its command (0 if none).
  uint16_t RunSubMenu(TCloseReason& reason);
  TMenuView* TopMenu();

  bool OpenOnStart = false;
  bool Dropped = false;
};
