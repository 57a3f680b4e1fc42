// The menu bar and the status line of the program as plain tables; the
// resource builder turns them into the framework's menu and status objects.
#pragma once

#include <cstdint>
#include <span>

#include "term/keys.h"

// One entry of a pull-down menu; Text null marks a separator line.
struct TMenuEntryData {
  const char* Text;
  uint16_t Command;
  TKeyCode Key;       // shortcut, kbNoKey for none
  const char* Label;  // shortcut label at the right, null for none
  uint16_t HelpCtx;
  bool Disabled;      // stored disabled; the framework enables it when usable
};

struct TSubMenuData {
  const char* Text;
  uint16_t HelpCtx;
  std::span<const TMenuEntryData> Entries;
};

// One status item; Text null makes it an invisible key binding.
struct TStatusItemData {
  const char* Text;
  TKeyCode Key;  // kbNoKey for an item without key
  uint16_t Command;
};

// A status line definition, shown for help contexts Min..Max.
struct TStatusDefData {
  uint16_t Min;
  uint16_t Max;
  std::span<const TStatusItemData> Items;
};

std::span<const TSubMenuData> ProgramMenus();
std::span<const TStatusDefData> ProgramStatusDefs();
