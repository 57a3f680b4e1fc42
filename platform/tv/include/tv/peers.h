// How a stored view names a sibling it refers to (a scroll bar, say): by
// its 1-based place in the owner's tab order, 0 for none.
#pragma once

#include <cstdint>
#include <vector>

#include "tv/view.h"

uint16_t PeerIndex(const TView& self, const TView* peer);

// The sibling at a place, if it is of the wanted type.
template <class T>
T* PeerAt(const std::vector<TView*>& tabOrder, uint16_t index) {
  if (index == 0 || index > tabOrder.size()) return nullptr;
  return dynamic_cast<T*>(tabOrder[index - 1]);
}
