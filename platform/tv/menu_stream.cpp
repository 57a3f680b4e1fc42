// The stream form of the menu bar: its view fields, then the menu tree,
// each entry with its submenu nested in place.
#include "tv/menu_bar.h"
#include "tv/stream.h"

namespace {
// Deeper menus than this are refused, so bad data cannot exhaust the stack.
constexpr int MaxMenuDepth = 8;
// The smallest stored entry: two empty strings and the fixed fields.
constexpr size_t MinItemBytes = 4 + 2 + 1 + 2 + 2 + 4 + 1;

std::unique_ptr<TMenu> ReadMenu(TInStream& in, int depth) {
  auto menu = std::make_unique<TMenu>();
  uint16_t count = in.ReadU16();
  if (depth > MaxMenuDepth || count > in.Remaining() / MinItemBytes) {
    in.Fail();
    return menu;
  }
  for (uint16_t i = 0; i < count && in.Good(); ++i) {
    TMenuItem item;
    item.Name = in.ReadString();
    item.Command = in.ReadU16();
    item.Disabled = in.ReadBool();
    item.KeyCode = in.ReadU16();
    item.HelpCtx = in.ReadU16();
    item.Param = in.ReadString();
    if (in.ReadBool()) item.SubMenu = ReadMenu(in, depth + 1);
    menu->Items.push_back(std::move(item));
  }
  menu->Default = in.ReadI16();
  if (menu->Default < 0 || menu->Default >= static_cast<int>(menu->Items.size()))
    menu->Default = 0;
  return menu;
}

void WriteMenu(TOutStream& out, const TMenu& menu) {
  out.WriteU16(static_cast<uint16_t>(menu.Items.size()));
  for (const TMenuItem& item : menu.Items) {
    out.WriteString(item.Name);
    out.WriteU16(item.Command);
    out.WriteBool(item.Disabled);
    out.WriteU16(item.KeyCode);
    out.WriteU16(item.HelpCtx);
    out.WriteString(item.Param);
    out.WriteBool(item.SubMenu != nullptr);
    if (item.SubMenu) WriteMenu(out, *item.SubMenu);
  }
  out.WriteI16(static_cast<int16_t>(menu.Default));
}
}  // namespace

TMenuView::TMenuView(TInStream& in) : TView(in) {}

TMenuBar::TMenuBar(TInStream& in) : TMenuView(in), OwnedMenu(ReadMenu(in, 0)) {
  Menu = OwnedMenu.get();
  Current = -1;
}

void TMenuBar::Write(TOutStream& out) const {
  TView::Write(out);
  WriteMenu(out, OwnedMenu ? *OwnedMenu : TMenu());
}
