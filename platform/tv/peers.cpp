/*
 * Gives a view's place in its owner's tab order, counted from 1; 0 means not found.
 */
#include "tv/peers.h"

#include <algorithm>

#include "tv/group.h"

uint16_t PeerIndex(const TView& self, const TView* peer) {
  if (!self.Owner || !peer) return 0;
  std::vector<TView*> order = self.Owner->TabOrder();
  auto it = std::find(order.begin(), order.end(), peer);
  return it == order.end() ? 0 : static_cast<uint16_t>(it - order.begin() + 1);
}
