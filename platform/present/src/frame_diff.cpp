/*
 * Finds which pixels of a frame really changed inside the rectangles drawn to, and returns them as
 * a few bounding rectangles. CompareRow checks each row against Last, updates it and grows the
 * bounds kept per tile; DirtyRuns joins neighbouring tiles and MergeRects joins the runs. Since
 * Last is updated on the way, each difference is reported once, and one outside the drawn
 * rectangles waits until a later call covers it.
 */
#include "present/frame_diff.h"

#include <algorithm>
#include <cstring>

#include "pixel_rects.h"

namespace {

// Must divide both screen sides evenly, or edge pixels would land in another row's tile or past
// the last.
constexpr int TileSize = 16;
constexpr int TileColumns = ScreenWidth / TileSize;
constexpr int TileRows = ScreenHeight / TileSize;
// Two rectangles become one when that wastes little: their union holds at
// most twice their pixels, or is small anyway (a separate rectangle costs
// a command header of its own).
constexpr long SmallUnion = 64 * 64;

bool WorthMerging(const TPixelRect& a, const TPixelRect& b) {
  const long both = Area(Union(a, b));
  return both <= SmallUnion || both <= 2 * (Area(a) + Area(b));
}

}  // namespace

TFrameDiff::TFrameDiff()
    : Last(static_cast<size_t>(ScreenWidth) * ScreenHeight, 0),
      Tiles(static_cast<size_t>(TileColumns) * TileRows) {}

std::vector<TPixelRect> TFrameDiff::Changes(const TFrameBuffer& frame,
                                            std::span<const TPixelRect> drawn) {
  std::fill(Tiles.begin(), Tiles.end(), TPixelRect{});
  for (const TPixelRect& rect : drawn) {
    if (rect.Empty()) continue;
    for (int y = std::max(rect.Top, 0); y <= std::min(rect.Bottom, ScreenHeight - 1); ++y)
      CompareRow(frame, y, std::max(rect.Left, 0), std::min(rect.Right, ScreenWidth - 1));
  }
  return MergeRects(DirtyRuns(), WorthMerging);
}

// Differences taken over here are not reported by a later Changes.
void TFrameDiff::Rebase(const TFrameBuffer& frame) {
  for (int y = 0; y < ScreenHeight; ++y)
    std::memcpy(&Last[static_cast<size_t>(y) * ScreenWidth], frame.Row(y), ScreenWidth);
}

void TFrameDiff::CompareRow(const TFrameBuffer& frame, int y, int left, int right) {
  const uint8_t* now = frame.Row(y);
  uint8_t* before = &Last[static_cast<size_t>(y) * ScreenWidth];
  if (right < left || std::memcmp(now + left, before + left, static_cast<size_t>(right - left + 1)) == 0)
    return;
  for (int x = left; x <= right; ++x) {
    if (now[x] == before[x]) continue;
    before[x] = now[x];
    // Pixel (37, 20) falls in tile column 2 of tile row 1.
    TPixelRect& tile = Tiles[static_cast<size_t>(y / TileSize) * TileColumns + x / TileSize];
    tile = Union(tile, {x, y, x, y});
  }
}

// Each run of differing tiles along a tile row, as its pixels' bounds.
std::vector<TPixelRect> TFrameDiff::DirtyRuns() const {
  std::vector<TPixelRect> runs;
  for (int row = 0; row < TileRows; ++row) {
    TPixelRect run;
    // One step past the last column supplies an empty tile, which closes a run reaching the right
    // edge.
    for (int column = 0; column <= TileColumns; ++column) {
      const TPixelRect tile =
          column < TileColumns ? Tiles[static_cast<size_t>(row) * TileColumns + column] : TPixelRect{};
      if (!tile.Empty()) {
        run = Union(run, tile);
      } else if (!run.Empty()) {
        runs.push_back(run);
        run = {};
      }
    }
  }
  return runs;
}
