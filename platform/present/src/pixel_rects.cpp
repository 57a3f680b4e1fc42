#include "pixel_rects.h"

#include <algorithm>

TPixelRect Union(const TPixelRect& a, const TPixelRect& b) {
  // An empty rectangle's coordinates must not stretch the result.
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

TPixelRect Intersect(const TPixelRect& a, const TPixelRect& b) {
  return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
}

long Area(const TPixelRect& rect) { return static_cast<long>(rect.Width()) * rect.Height(); }

long TotalArea(std::span<const TPixelRect> rects) {
  long area = 0;
  for (const TPixelRect& rect : rects) area += Area(rect);
  return area;
}

std::vector<TPixelRect> MergeRects(
    std::vector<TPixelRect> rects,
    const std::function<bool(const TPixelRect&, const TPixelRect&)>& worthMerging) {
  // Each merge restarts the search, because the grown rectangle may now pair with one already
  // passed over. A merge also removes an entry, so the loop ends.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rects.size() && !merged; ++i)
      for (size_t j = i + 1; j < rects.size() && !merged; ++j) {
        if (!worthMerging(rects[i], rects[j])) continue;
        rects[i] = Union(rects[i], rects[j]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
  }
  return rects;
}
