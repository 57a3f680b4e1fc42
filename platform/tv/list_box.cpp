/*
 * Supplies a list viewer with strings it owns; Range must match the number of Items.
 */
#include "tv/list_box.h"

#include <cstring>

#include "tv/stream.h"

TListBox::TListBox(TInStream& in) : TListViewer(in) {
  const uint32_t count = in.ReadU32();
  // Each string takes at least its 4-byte length.
  if (count > in.Remaining() / 4) in.Fail();
  for (uint32_t i = 0; i < count && in.Good(); ++i) Items.push_back(in.ReadString());
  if (in.Good() && static_cast<size_t>(Range) != Items.size()) in.Fail();
}

void TListBox::Write(TOutStream& out) const {
  TListViewer::Write(out);
  out.WriteU32(static_cast<uint32_t>(Items.size()));
  for (const std::string& item : Items) out.WriteString(item);
}

std::string TListBox::GetText(int item, size_t maxLen) const {
  if (item < 0 || static_cast<size_t>(item) >= Items.size()) return std::string();
  return Items[static_cast<size_t>(item)].substr(0, maxLen);
}

void TListBox::NewList(std::vector<std::string> list) {
  Items = std::move(list);
  // Reset first, since SetRange passes Focused on to the scroll bar.
  Focused = 0;
  TopItem = 0;
  SetRange(static_cast<int>(Items.size()));
  FocusItemNum(0);
  DrawView();
}

void TListBox::GetData(void* record) {
  TListBoxRec data;
  // Read first so that the write back changes nothing but Selection.
  std::memcpy(&data, record, sizeof data);
  data.Selection = static_cast<uint16_t>(Focused);
  std::memcpy(record, &data, sizeof data);
}

void TListBox::SetData(const void* record) {
  TListBoxRec data;
  std::memcpy(&data, record, sizeof data);
  if (data.Items) NewList(*data.Items);
  // Comes after NewList, which moves the focus to item 0.
  FocusItemNum(data.Selection);
}
