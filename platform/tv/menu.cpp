/*
 * Copies and builds menu trees. Each item owns its submenu through a unique_ptr, so copying an
 * item clones everything below it, while the builders move their strings and item lists into
 * place.
 */
#include "tv/menu.h"

TMenuItem::TMenuItem(const TMenuItem& other)
    : Name(other.Name),
      Command(other.Command),
      Disabled(other.Disabled),
      KeyCode(other.KeyCode),
      HelpCtx(other.HelpCtx),
      Param(other.Param),
      SubMenu(other.SubMenu ? std::make_unique<TMenu>(*other.SubMenu) : nullptr) {}

TMenuItem& TMenuItem::operator=(const TMenuItem& other) {
  // Copying into a temporary first leaves this item untouched if the copy throws. The line relies
  // on TMenuItem having a move assignment; without one it would call itself.
  if (this != &other) *this = TMenuItem(other);
  return *this;
}

TMenuItem::~TMenuItem() = default;

TMenuItem NewItem(std::string name, std::string param, uint16_t keyCode, uint16_t command,
                  uint16_t helpCtx) {
  TMenuItem item;
  item.Name = std::move(name);
  item.Param = std::move(param);
  item.KeyCode = keyCode;
  item.Command = command;
  item.HelpCtx = helpCtx;
  return item;
}

TMenuItem NewSubMenu(std::string name, uint16_t helpCtx, std::vector<TMenuItem> items,
                     uint16_t keyCode) {
  TMenuItem item;
  item.Name = std::move(name);
  item.HelpCtx = helpCtx;
  item.KeyCode = keyCode;
  item.SubMenu = NewMenu(std::move(items));
  return item;
}

TMenuItem NewLine() { return TMenuItem(); }

std::unique_ptr<TMenu> NewMenu(std::vector<TMenuItem> items) {
  auto menu = std::make_unique<TMenu>();
  menu->Items = std::move(items);
  return menu;
}
