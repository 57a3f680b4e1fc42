/*
 * Provides two linked lists, one of colour groups and one of the items in the focused group.
 * Focusing a group broadcasts its address through the owner; the item list keeps that pointer,
 * takes its range from the group and focuses the item last used there, which in turn broadcasts a
 * palette index. The item list does not own the group, so the group list's vector must stay in
 * place while the pointer is in use.
 */
#include "tv/color_lists.h"

#include "tv/color_selectors.h"
#include "tv/group.h"
#include "tv/stream.h"

namespace {

// Each stored name takes at least its 4-byte length.
bool CountFits(TInStream& in, uint32_t count) { return count <= in.Remaining() / 4; }

TColorGroup ReadGroup(TInStream& in) {
  TColorGroup group;
  group.Name = in.ReadString();
  const uint32_t count = in.ReadU32();
  // The count is tested before any item is read: with 20 bytes left, 5 passes and 6 fails the
  // stream, which also keeps the loop from starting.
  if (!CountFits(in, count)) in.Fail();
  for (uint32_t i = 0; i < count && in.Good(); ++i) {
    TColorItem item;
    item.Name = in.ReadString();
    item.Index = in.ReadU8();
    group.Items.push_back(std::move(item));
  }
  return group;
}

// The group's focused item is not stored, just its name and items, in the order ReadGroup expects.
void WriteGroup(TOutStream& out, const TColorGroup& group) {
  out.WriteString(group.Name);
  out.WriteU32(static_cast<uint32_t>(group.Items.size()));
  for (const TColorItem& item : group.Items) {
    out.WriteString(item.Name);
    out.WriteU8(item.Index);
  }
}

}  // namespace

TColorGroupList::TColorGroupList(const TRect& bounds, TScrollBar* scrollBar,
                                 std::vector<TColorGroup> groups)
    : TListViewer(bounds, 1, nullptr, scrollBar), Groups(std::move(groups)) {
  SetRange(static_cast<int>(Groups.size()));
}

TColorGroupList::TColorGroupList(TInStream& in) : TListViewer(in) {
  const uint32_t count = in.ReadU32();
  if (!CountFits(in, count)) in.Fail();
  for (uint32_t i = 0; i < count && in.Good(); ++i) Groups.push_back(ReadGroup(in));
  // The range loaded by the base class must equal the number of groups, so that each list position
  // has a group behind it.
  if (in.Good() && static_cast<size_t>(Range) != Groups.size()) in.Fail();
}

void TColorGroupList::Write(TOutStream& out) const {
  TListViewer::Write(out);
  out.WriteU32(static_cast<uint32_t>(Groups.size()));
  for (const TColorGroup& group : Groups) WriteGroup(out, group);
}

std::string TColorGroupList::GetText(int item, size_t maxLen) const {
  if (item < 0 || static_cast<size_t>(item) >= Groups.size()) return std::string();
  return Groups[static_cast<size_t>(item)].Name.substr(0, maxLen);
}

void TColorGroupList::FocusItem(int item) {
  TListViewer::FocusItem(item);
  if (Owner && item >= 0 && static_cast<size_t>(item) < Groups.size())
    Message(Owner, evBroadcast, cmNewColorItem, &Groups[static_cast<size_t>(item)]);
}

TColorItemList::TColorItemList(const TRect& bounds, TScrollBar* scrollBar)
    : TListViewer(bounds, 1, nullptr, scrollBar) {
  // Without this bit the owner would not pass on the broadcast that brings a group.
  EventMask |= evBroadcast;
}

TColorItemList::TColorItemList(TInStream& in) : TListViewer(in) {
  EventMask |= evBroadcast;
  // The items come from the group list once the dialog is shown.
  Range = 0;
  Focused = 0;
  TopItem = 0;
}

std::string TColorItemList::GetText(int item, size_t maxLen) const {
  if (!Group || item < 0 || static_cast<size_t>(item) >= Group->Items.size()) return std::string();
  return Group->Items[static_cast<size_t>(item)].Name.substr(0, maxLen);
}

void TColorItemList::FocusItem(int item) {
  TListViewer::FocusItem(item);
  if (!Group || item < 0 || static_cast<size_t>(item) >= Group->Items.size()) return;
  // Kept in the group itself, so returning to the group later finds the same item again.
  Group->Focused = item;
  if (Owner)
    Message(Owner, evBroadcast, cmNewColorIndex, ColorInfo(Group->Items[static_cast<size_t>(item)].Index));
}

void TColorItemList::HandleEvent(TEvent& event) {
  TListViewer::HandleEvent(event);
  if (event.What != evBroadcast || event.Message.Command != cmNewColorItem) return;
  Group = static_cast<TColorGroup*>(event.Message.InfoPtr);
  if (!Group) return;
  // The old group's scroll position and range are replaced before focusing, since the new group
  // may be shorter.
  TopItem = 0;
  SetRange(static_cast<int>(Group->Items.size()));
  FocusItemNum(Group->Focused);
  DrawView();
}
