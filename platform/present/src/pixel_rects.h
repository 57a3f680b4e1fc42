// Rectangle arithmetic the presenters share when they group changes.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "bgi/framebuffer.h"

// The smallest rectangle holding both (an empty one holds nothing).
TPixelRect Union(const TPixelRect& a, const TPixelRect& b);
// The pixels in both (empty when they do not overlap).
TPixelRect Intersect(const TPixelRect& a, const TPixelRect& b);
long Area(const TPixelRect& rect);
long TotalArea(std::span<const TPixelRect> rects);

// Replaces two rectangles by their union while any pair is worth it.
std::vector<TPixelRect> MergeRects(
    std::vector<TPixelRect> rects,
    const std::function<bool(const TPixelRect&, const TPixelRect&)>& worthMerging);
