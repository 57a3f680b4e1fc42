#include "present/glyph_mask.h"

#include <algorithm>
#include <tuple>

#include "bgi/font8x8.h"
#include "bgi/line_raster.h"
#include "max_pool.h"

namespace {

auto Key(const TTextMark& text) { return std::tie(text.At.Y, text.At.X, text.Text, text.Colour); }
auto Key(const TArrowMark& arrow) {
  return std::tie(arrow.Tip.Y, arrow.Tip.X, arrow.Direction, arrow.Colour, arrow.Wings[0].X,
                  arrow.Wings[0].Y, arrow.Wings[1].X, arrow.Wings[1].Y);
}
template <class TMark>
bool Before(const TMark& a, const TMark& b) { return Key(a) < Key(b); }

TPixelRect OnScreen(const TPixelRect& box) {
  return {std::max(box.Left, 0), std::max(box.Top, 0), std::min(box.Right, ScreenWidth - 1),
          std::min(box.Bottom, ScreenHeight - 1)};
}

TPixelRect BoxOf(const TTextMark& text) { return OnScreen(TextBox(text)); }
TPixelRect BoxOf(const TArrowMark& arrow) { return OnScreen(arrow.Box); }

// The marks in one list and not in the other, as their boxes.
template <class TMark>
void AddDifference(std::vector<TMark> from, std::vector<TMark> without, std::vector<TPixelRect>& boxes) {
  std::sort(from.begin(), from.end(), Before<TMark>);
  std::sort(without.begin(), without.end(), Before<TMark>);
  std::vector<TMark> only;
  std::set_difference(from.begin(), from.end(), without.begin(), without.end(),
                      std::back_inserter(only), Before<TMark>);
  for (const TMark& mark : only) boxes.push_back(BoxOf(mark));
}

// The boxes of the marks that came or went, those that went first, their
// number in `gone`; a mere change of order counts as all of them changed,
// since where they overlap another one wins.
template <class TMark>
std::vector<TPixelRect> Changed(const std::vector<TMark>& before, std::span<const TMark> now, size_t& gone) {
  std::vector<TPixelRect> changed;
  gone = 0;
  if (std::equal(now.begin(), now.end(), before.begin(), before.end())) return changed;
  // A redrawn frame mostly draws the same marks in the same order: only
  // the part between the common beginning and end is compared as sets.
  const auto [was, is] = std::mismatch(before.begin(), before.end(), now.begin(), now.end());
  const auto [wasEnd, isEnd] = std::mismatch(before.rbegin(), std::make_reverse_iterator(was), now.rbegin(),
                                             std::make_reverse_iterator(is));
  AddDifference<TMark>({was, wasEnd.base()}, {is, isEnd.base()}, changed);
  gone = changed.size();
  AddDifference<TMark>({is, isEnd.base()}, {was, wasEnd.base()}, changed);
  if (changed.empty())
    for (auto mark = is; mark != isEnd.base(); ++mark) changed.push_back(BoxOf(*mark));
  return changed;
}

}  // namespace

TGlyphMask::TGlyphMask()
    : Pixels(static_cast<size_t>(ScreenWidth) * ScreenHeight, 0), RowHasGlyphs(ScreenHeight, 0) {}

std::optional<std::vector<TPixelRect>> TGlyphMask::Update(std::span<const TTextMark> texts,
                                                          std::span<const TArrowMark> arrows) {
  size_t textsGone = 0, arrowsGone = 0;
  std::vector<TPixelRect> changed = Changed(Stamped, texts, textsGone);
  std::vector<TPixelRect> arrowsChanged = Changed(StampedArrows, arrows, arrowsGone);
  if (changed.empty() && arrowsChanged.empty()) return std::nullopt;
  for (size_t i = 0; i < textsGone; ++i) Clear(changed[i]);
  for (size_t i = 0; i < arrowsGone; ++i) Clear(arrowsChanged[i]);
  changed.insert(changed.end(), arrowsChanged.begin(), arrowsChanged.end());
  Stamped.assign(texts.begin(), texts.end());
  StampedArrows.assign(arrows.begin(), arrows.end());
  // Every mark over a changed box is stamped again, since marks may overlap;
  // in drawing order, so that the later one counts, as its pixels do.
  std::fill(RowHasGlyphs.begin(), RowHasGlyphs.end(), 0);
  StampOver(Stamped, changed);
  StampOver(StampedArrows, changed);
  return changed;
}

template <class TMark>
void TGlyphMask::StampOver(const std::vector<TMark>& marks, const std::vector<TPixelRect>& changed) {
  for (const TMark& mark : marks) {
    const TPixelRect box = BoxOf(mark);
    if (box.Empty()) continue;
    std::fill(RowHasGlyphs.begin() + box.Top, RowHasGlyphs.begin() + box.Bottom + 1, 1);
    if (std::any_of(changed.begin(), changed.end(), [&](const TPixelRect& c) { return box.Overlaps(c); }))
      Stamp(mark);
  }
}

uint8_t TGlyphMask::PoolColour(const TFrameBuffer& frame, int left, int top, int right,
                               int bottom) const {
  if (!Touches(top, bottom)) return ::PoolColour(frame, left, top, right, bottom);
  std::array<int, 16> counts{};
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) ++counts[Seen(frame, x, y)];
  return PoolCounts(counts);
}

// Whether a text's box crosses the pixel rows [top, bottom).
bool TGlyphMask::Touches(int top, int bottom) const {
  for (int y = std::max(top, 0); y < std::min(bottom, ScreenHeight); ++y)
    if (RowHasGlyphs[static_cast<size_t>(y)]) return true;
  return false;
}

void TGlyphMask::Stamp(const TTextMark& text) {
  const TPixelRect box = OnScreen(TextBox(text));
  if (box.Empty()) return;
  const auto value = static_cast<uint8_t>(GlyphBit | (text.Colour & 0x0F));
  for (int y = box.Top; y <= box.Bottom; ++y) {
    uint8_t* row = &Pixels[static_cast<size_t>(y) * ScreenWidth];
    for (int x = box.Left; x <= box.Right; ++x) {
      const int offset = x - text.At.X;
      const auto ch = static_cast<uint8_t>(text.Text[static_cast<size_t>(offset / GlyphWidth)]);
      if (Font8x8[ch][static_cast<size_t>(y - text.At.Y)] & (0x80 >> (offset % GlyphWidth)))
        row[x] = value;
    }
  }
}

// The pixels of both wings, as the line drawing lit them inside the clip.
void TGlyphMask::Stamp(const TArrowMark& arrow) {
  const TPixelRect box = BoxOf(arrow);
  if (box.Empty()) return;
  const auto value = static_cast<uint8_t>(GlyphBit | (arrow.Colour & 0x0F));
  for (const TPixelPoint& wing : arrow.Wings)
    line_raster::Raster(wing.X, wing.Y, arrow.Tip.X, arrow.Tip.Y, box, [&](int x, int y) {
      Pixels[static_cast<size_t>(y) * ScreenWidth + static_cast<size_t>(x)] = value;
    });
}

void TGlyphMask::Clear(const TPixelRect& box) {
  if (box.Empty()) return;
  for (int y = box.Top; y <= box.Bottom; ++y) {
    uint8_t* row = &Pixels[static_cast<size_t>(y) * ScreenWidth];
    std::fill(row + box.Left, row + box.Right + 1, static_cast<uint8_t>(0));
  }
}
