/*
 * Streams an owned list of objects as a 32-bit count followed by each object in order.
 */
#include "tv/collection.h"

namespace {
// The smallest element is a null object: its 16-bit type number alone.
constexpr size_t MinElementBytes = 2;
}  // namespace

TCollection::TCollection(TInStream& in) {
  uint32_t count = in.ReadU32();
  // Dividing avoids overflow: with 10 bytes left, a count of 5 passes and 6 fails.
  if (count > in.Remaining() / MinElementBytes) {
    in.Fail();
    return;
  }
  for (uint32_t i = 0; i < count && in.Good(); ++i) Items.push_back(in.ReadObject());
  // A failure part way through drops the objects already read.
  if (!in.Good()) Items.clear();
}

std::unique_ptr<TStreamable> TCollection::Remove(size_t index) {
  if (index >= Items.size()) return nullptr;
  std::unique_ptr<TStreamable> item = std::move(Items[index]);
  Items.erase(Items.begin() + static_cast<std::ptrdiff_t>(index));
  return item;
}

void TCollection::Write(TOutStream& out) const {
  out.WriteU32(static_cast<uint32_t>(Items.size()));
  for (const auto& item : Items) out.WriteObject(item.get());
}
