// The stream form of a group: its view fields, then its children in tab
// order, then which of them is current.
#include <memory>

#include "tv/group.h"
#include "tv/stream.h"

TGroup::TGroup(TInStream& in) : TView(in) { ReadChildren(in); }

void TGroup::Write(TOutStream& out) const {
  TView::Write(out);
  WriteChildren(out);
}

void TGroup::ReadChildren(TInStream& in) {
  uint16_t count = in.ReadU16();
  for (uint16_t i = 0; i < count && in.Good(); ++i) {
    std::unique_ptr<TStreamable> object = in.ReadObject();
    auto* view = dynamic_cast<TView*>(object.get());
    // The unique_ptr still owns an object of another type and frees it on the way out.
    if (!view) {
      in.Fail();
      break;
    }
    object.release();
    // Insert puts each view in front, so reading in tab order rebuilds the same stacking.
    Insert(view);
  }
  uint16_t current = in.ReadU16();
  std::vector<TView*> order = TabOrder();
  // Peers are resolved once the children are read, since a view may refer to a later one.
  for (TView* v : order) v->ResolvePeers(order);
  // Positions count from 1, and 0 means no current view.
  if (current > 0 && current <= order.size()) SetCurrent(order[current - 1], NormalSelect);
}

void TGroup::WriteChildren(TOutStream& out) const {
  std::vector<TView*> order = TabOrder();
  out.WriteU16(static_cast<uint16_t>(order.size()));
  uint16_t current = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    out.WriteObject(order[i]);
    if (order[i] == Current) current = static_cast<uint16_t>(i + 1);
  }
  out.WriteU16(current);
}
