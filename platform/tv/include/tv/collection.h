// An owning list of streamable objects. Its stream form is a 32-bit count
// followed by every element as an object (type number, byte count, bytes),
// so a collection holds elements of any registered type and reads each back
// with the type it was written with. Null elements are kept as null.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "tv/stream.h"

class TCollection : public TStreamable {
public:
  static constexpr uint16_t StreamTypeNumber = 900;
  static constexpr const char* StreamTypeName = "TCollection";

  TCollection() = default;
  explicit TCollection(TInStream& in);

  size_t Count() const { return Items.size(); }
  TStreamable* At(size_t index) const { return index < Items.size() ? Items[index].get() : nullptr; }
  template <class T>
  T* AtAs(size_t index) const { return dynamic_cast<T*>(At(index)); }
  void Insert(std::unique_ptr<TStreamable> item) { Items.push_back(std::move(item)); }
  // Takes an element out of the collection and hands it to the caller.
  std::unique_ptr<TStreamable> Remove(size_t index);
  void Clear() { Items.clear(); }

  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }

  void Write(TOutStream& out) const override;
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }

private:
  std::vector<std::unique_ptr<TStreamable>> Items;
};
