// Shrinking the picture without losing thin lines: each destination pixel
// stands for a block of source pixels and takes a colour that is lit in it
// (not black) whenever any is, so a one-pixel line stays continuous at any
// size. Among the lit colours the most frequent wins (a red node square
// outweighs the cyan edge crossing it), ties going to the brighter.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "bgi/framebuffer.h"

// How Dest indices divide Source pixels along one axis: index i covers
// [First(i), End(i)), never empty, so the mapping also enlarges.
struct TPoolAxis {
  int Source = 1;
  int Dest = 1;
  int First(int i) const { return static_cast<int>(static_cast<long>(i) * Source / Dest); }
  int End(int i) const { return std::max(First(i) + 1, First(i + 1)); }
  // The destination indices whose blocks may hold a source pixel in
  // [from, to], with one to spare on either side.
  int Low(int from) const { return std::max(0, static_cast<int>(static_cast<long>(from) * Dest / Source) - 1); }
  int High(int to) const {
    return std::min(Dest - 1, static_cast<int>(static_cast<long>(to + 1) * Dest / Source) + 1);
  }
  // The destination index whose block holds source pixel s.
  int Of(int s) const { return static_cast<int>(((static_cast<long>(s) + 1) * Dest - 1) / Source); }
};

// The colour standing for the source pixels [left, right) x [top, bottom).
uint8_t PoolColour(const TFrameBuffer& frame, int left, int top, int right, int bottom);

// The colour standing for pixels counted by colour number.
uint8_t PoolCounts(const std::array<int, 16>& counts);

// The same for destination pixel (x, y) of a picture mapped by two axes.
inline uint8_t PooledPixel(const TFrameBuffer& frame, const TPoolAxis& across, const TPoolAxis& down,
                           int x, int y) {
  return PoolColour(frame, across.First(x), down.First(y), across.End(x), down.End(y));
}

// True when colour a is brighter than colour b on the standard palette.
bool Brighter(uint8_t a, uint8_t b);
