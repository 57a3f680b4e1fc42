/*
 * Converts the plain menu and status tables into framework objects, working from the innermost
 * entries outwards. Finished vectors are moved into their parents, and table order becomes screen
 * order.
 */
#include "resources/menu_objects.h"

#include "resources/menu_table.h"

namespace {

TMenuItem MakeEntry(const TMenuEntryData& entry) {
  // This test comes first because a separator has no text to pass to NewItem.
  if (!entry.Text) return NewLine();
  TMenuItem item = NewItem(entry.Text, entry.Label ? entry.Label : "", entry.Key, entry.Command, entry.HelpCtx);
  item.Disabled = entry.Disabled;
  return item;
}

TMenuItem MakeSubMenu(const TSubMenuData& menu) {
  std::vector<TMenuItem> entries;
  for (const TMenuEntryData& entry : menu.Entries) entries.push_back(MakeEntry(entry));
  return NewSubMenu(menu.Text, menu.HelpCtx, std::move(entries));
}

TStatusDef MakeStatusDef(const TStatusDefData& def) {
  std::vector<TStatusItem> items;
  // Null text becomes an empty string, but the item is kept, because its key must still issue its
  // command.
  for (const TStatusItemData& item : def.Items) items.push_back({item.Text ? item.Text : "", item.Key, item.Command});
  return TStatusDef(def.Min, def.Max, std::move(items));
}

}  // namespace

std::unique_ptr<TMenuBar> MakeMenuBar() {
  std::vector<TMenuItem> menus;
  for (const TSubMenuData& menu : ProgramMenus()) menus.push_back(MakeSubMenu(menu));
  return std::make_unique<TMenuBar>(TRect(0, 0, 80, 1), NewMenu(std::move(menus)));
}

std::unique_ptr<THintStatusLine> MakeStatusLine() {
  std::vector<TStatusDef> defs;
  for (const TStatusDefData& def : ProgramStatusDefs()) defs.push_back(MakeStatusDef(def));
  // Row 24 is the last of 25, counted from 0.
  return std::make_unique<THintStatusLine>(TRect(0, 24, 80, 25), std::move(defs));
}
