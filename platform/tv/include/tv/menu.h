// The menu tree: entries with a text (a tilde pair marks the hot letter), a
// command, a shortcut key, a help context and a shortcut label, or a
// submenu; an entry without text is a separator line.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct TMenu;

struct TMenuItem {
  std::string Name;
  uint16_t Command = 0;
  bool Disabled = false;
  uint16_t KeyCode = 0;
  uint16_t HelpCtx = 0;
  std::string Param;
  std::unique_ptr<TMenu> SubMenu;

  TMenuItem() = default;
  TMenuItem(const TMenuItem& other);
  TMenuItem& operator=(const TMenuItem& other);
  TMenuItem(TMenuItem&&) noexcept = default;
  TMenuItem& operator=(TMenuItem&&) noexcept = default;
  ~TMenuItem();

  bool IsSeparator() const { return Name.empty(); }
};

struct TMenu {
  std::vector<TMenuItem> Items;
  int Default = 0;  // index of the entry highlighted first
};

TMenuItem NewItem(std::string name, std::string param, uint16_t keyCode, uint16_t command,
                  uint16_t helpCtx = 0);
TMenuItem NewSubMenu(std::string name, uint16_t helpCtx, std::vector<TMenuItem> items,
                     uint16_t keyCode = 0);
TMenuItem NewLine();
std::unique_ptr<TMenu> NewMenu(std::vector<TMenuItem> items);
