// The colour dialog's two lists: the groups of the screen's parts, and the
// items of the chosen group, each naming the application palette entry it
// edits. Focusing a group shows its items; focusing an item tells the
// dialog which entry to edit.
#pragma once

#include <string>
#include <vector>

#include "tv/list_viewer.h"

struct TColorItem {
  std::string Name;
  uint8_t Index = 0;  // 1-based entry of the application palette
};

struct TColorGroup {
  std::string Name;
  std::vector<TColorItem> Items;
  int Focused = 0;  // the item shown again when the group is chosen again
};

class TColorGroupList : public TListViewer {
public:
  TColorGroupList(const TRect& bounds, TScrollBar* scrollBar, std::vector<TColorGroup> groups);
  explicit TColorGroupList(TInStream& in);
  static constexpr uint16_t StreamTypeNumber = 24;
  static constexpr const char* StreamTypeName = "TColorGroupList";
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }
  // The list viewer's stream form, then each group's name and items.
  void Write(TOutStream& out) const override;

  std::string GetText(int item, size_t maxLen) const override;
  // Also shows the group's items in the item list.
  void FocusItem(int item) override;

  std::vector<TColorGroup> Groups;
};

class TColorItemList : public TListViewer {
public:
  TColorItemList(const TRect& bounds, TScrollBar* scrollBar);
  explicit TColorItemList(TInStream& in);
  static constexpr uint16_t StreamTypeNumber = 25;
  static constexpr const char* StreamTypeName = "TColorItemList";
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }

  std::string GetText(int item, size_t maxLen) const override;
  // Also tells the dialog the palette entry to edit.
  void FocusItem(int item) override;
  void HandleEvent(TEvent& event) override;

  // The group shown; it belongs to the group list.
  TColorGroup* Group = nullptr;
};
