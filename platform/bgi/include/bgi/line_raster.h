// The pixels of a line by one fixed Bresenham rule. The line is walked from
// its end with the smaller coordinate along its longer axis (x when the two
// spans are equal); the pixel at step i is off the axis by i * rise / length
// rounded to the nearest integer, halves away from the start. So the same
// two endpoints give the same pixels whichever is given first, a line moved
// by whole pixels moves its pixels with it, and a clip rectangle only picks
// out those of its pixels that lie inside, without shifting any.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "bgi/framebuffer.h"

namespace line_raster {

// Products of two coordinate spans need more than 64 bits.
__extension__ using TWide = __int128;

// Calls plot(x, y) once for every pixel of the line from (x1, y1) to
// (x2, y2) that lies inside clip, all in screen coordinates. The work is
// bounded by the clip's size, however far off the screen the ends lie.
template <class TPlot>
void Raster(long long x1, long long y1, long long x2, long long y2, const TPixelRect& clip,
            TPlot&& plot) {
  const bool steep = std::llabs(y2 - y1) > std::llabs(x2 - x1);
  // Along the longer axis ("major") and across it ("minor").
  long long major0 = steep ? y1 : x1, minor0 = steep ? x1 : y1;
  long long major1 = steep ? y2 : x2, minor1 = steep ? x2 : y2;
  if (major0 > major1) {
    std::swap(major0, major1);
    std::swap(minor0, minor1);
  }
  const long long length = major1 - major0;
  const long long rise = std::llabs(minor1 - minor0);
  const long long step = minor1 >= minor0 ? 1 : -1;
  const long long majorLow = steep ? clip.Top : clip.Left;
  const long long majorHigh = steep ? clip.Bottom : clip.Right;
  const long long minorLow = steep ? clip.Left : clip.Top;
  const long long minorHigh = steep ? clip.Right : clip.Bottom;

  const long long first = std::max(0LL, majorLow - major0);
  const long long last = std::min(length, majorHigh - major0);
  if (first > last) return;
  // offset = round(i * rise / length) as floor((2 i rise + length) / 2 length),
  // with the remainder carried from step to step.
  const long long twiceLength = 2 * std::max(length, 1LL);
  const TWide start = TWide{2} * first * rise + length;
  long long offset = static_cast<long long>(start / twiceLength);
  long long remainder = static_cast<long long>(start % twiceLength);
  for (long long i = first; i <= last; ++i) {
    const long long minor = minor0 + step * offset;
    if (minor >= minorLow && minor <= minorHigh) {
      const long long major = major0 + i;
      plot(static_cast<int>(steep ? minor : major), static_cast<int>(steep ? major : minor));
    } else if (step > 0 ? minor > minorHigh : minor < minorLow) {
      break;  // moving away from the clip: no later pixel is inside
    }
    remainder += 2 * rise;
    if (remainder >= twiceLength) {
      remainder -= twiceLength;
      ++offset;
    }
  }
}

}  // namespace line_raster
