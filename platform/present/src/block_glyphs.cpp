#include "block_glyphs.h"

#include "max_pool.h"

namespace {

// The quadrant characters by mask: 1 upper left, 2 upper right, 4 lower
// left, 8 lower right.
constexpr std::array<char32_t, 16> Quadrants = {
    U' ',      U'\u2598', U'\u259D', U'\u2580', U'\u2596', U'\u258C', U'\u259E', U'\u259B',
    U'\u2597', U'\u259A', U'\u2590', U'\u259C', U'\u2584', U'\u2599', U'\u259F', U'\u2588'};
constexpr char32_t FullBlock = U'\u2588';

// The most frequent colour of the sub-pixels other than the two excluded,
// ties going to the brighter; 0 when there is none.
uint8_t MostFrequent(const TSubPixels& sub, uint8_t exclude1, uint8_t exclude2) {
  std::array<int, 16> counts{};
  for (uint8_t colour : sub) ++counts[colour & 15];
  uint8_t best = 0;
  int bestCount = 0;
  for (uint8_t colour = 0; colour < 16; ++colour) {
    if (colour == exclude1 || colour == exclude2 || counts[colour] == 0) continue;
    if (counts[colour] > bestCount || (counts[colour] == bestCount && Brighter(colour, best))) {
      best = colour;
      bestCount = counts[colour];
    }
  }
  return best;
}

int Distance(uint8_t a, uint8_t b) {
  const TRgb& x = StandardPalette()[a & 15];
  const TRgb& y = StandardPalette()[b & 15];
  const int r = x.R - y.R, g = x.G - y.G, bl = x.B - y.B;
  return r * r + g * g + bl * bl;
}

// The colours a terminal in this mode can show: no bright backgrounds on
// the Linux console (the cell is turned around where that helps).
TBlockCell InMode(TBlockCell cell, int mask, TColourMode mode) {
  if (mode == TColourMode::Colour8Bold && cell.Back >= 8) {
    if (cell.Fore < 8) {
      std::swap(cell.Fore, cell.Back);
      cell.Glyph = Quadrants[static_cast<size_t>(~mask & 15)];
    } else {
      cell.Back &= 7;
    }
  }
  return cell;
}

// In monochrome a sub-pixel is lit or not.
TBlockCell LitCell(const TSubPixels& sub) {
  int mask = 0;
  for (size_t i = 0; i < sub.size(); ++i)
    if (sub[i] != 0) mask |= 1 << i;
  return {Quadrants[static_cast<size_t>(mask)], static_cast<uint8_t>(mask == 0 ? 0 : 7), 0};
}

}  // namespace

TBlockCell CellFor(const TSubPixels& sub, TColourMode mode) {
  if (mode == TColourMode::Monochrome) return LitCell(sub);
  const uint8_t fore = MostFrequent(sub, 0, 0);
  if (fore == 0) return {};
  bool anyBlack = false;
  for (uint8_t colour : sub) anyBlack |= colour == 0;
  const uint8_t back = anyBlack ? 0 : MostFrequent(sub, fore, fore);
  int mask = 0;
  for (size_t i = 0; i < sub.size(); ++i) {
    const uint8_t colour = sub[i];
    const bool lit = back == 0 ? colour != 0
                               : colour == fore || (colour != back &&
                                                    Distance(colour, fore) <= Distance(colour, back));
    if (lit) mask |= 1 << i;
  }
  if (mask == 15) return InMode({FullBlock, fore, 0}, mask, mode);
  return InMode({Quadrants[static_cast<size_t>(mask)], fore, back}, mask, mode);
}

TBlockCell TextCell(char32_t glyph, uint8_t colour, const TBlockCell& under, TColourMode mode) {
  uint8_t back = under.Back;
  if (under.Glyph == FullBlock) back = under.Fore == colour ? 0 : under.Fore;
  if (mode == TColourMode::Monochrome) return {glyph, 7, 0};
  if (mode == TColourMode::Colour8Bold) back &= 7;
  return {glyph, static_cast<uint8_t>(colour & 15), back};
}
