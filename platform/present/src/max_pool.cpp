/*
 * Picks the one colour that stands for a block of source pixels: PoolColour tallies the block,
 * PoolCounts chooses from the tally, and Brighter settles ties from a luma table built once, on
 * first use.
 */
#include "max_pool.h"


namespace {

// The colours ordered by how light they look (ITU-R BT.601 luma).
const std::array<int, 16>& Luma() {
  static const std::array<int, 16> luma = [] {
    std::array<int, 16> values{};
    for (size_t i = 0; i < values.size(); ++i) {
      const TRgb& c = StandardPalette()[i];
      values[i] = 299 * c.R + 587 * c.G + 114 * c.B;
    }
    return values;
  }();
  return luma;
}

}  // namespace

bool Brighter(uint8_t a, uint8_t b) { return Luma()[a & 15] > Luma()[b & 15]; }

uint8_t PoolColour(const TFrameBuffer& frame, int left, int top, int right, int bottom) {
  if (right - left == 1 && bottom - top == 1) return frame.At(left, top);
  std::array<int, 16> counts{};
  for (int y = top; y < bottom; ++y) {
    const uint8_t* row = frame.Row(y);
    // The pixel indexes the counters directly, so it must be a colour number 0..15.
    for (int x = left; x < right; ++x) ++counts[row[x]];
  }
  return PoolCounts(counts);
}

uint8_t PoolCounts(const std::array<int, 16>& counts) {
  // Black doubles as "nothing lit yet", so the first lit colour replaces it whatever the counts:
  // 60 pixels of colour 0 and 4 of colour 1 give 1.
  uint8_t best = 0;
  for (uint8_t colour = 1; colour < 16; ++colour) {
    if (counts[colour] == 0) continue;
    if (best == 0 || counts[colour] > counts[best] ||
        (counts[colour] == counts[best] && Brighter(colour, best)))
      best = colour;
  }
  return best;
}
