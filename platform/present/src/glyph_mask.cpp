#include "present/glyph_mask.h"

#include <algorithm>
#include <tuple>

#include "bgi/font8x8.h"
#include "max_pool.h"

namespace {

bool Before(const TTextMark& a, const TTextMark& b) {
  return std::tie(a.At.Y, a.At.X, a.Text, a.Colour) < std::tie(b.At.Y, b.At.X, b.Text, b.Colour);
}

TPixelRect OnScreen(const TPixelRect& box) {
  return {std::max(box.Left, 0), std::max(box.Top, 0), std::min(box.Right, ScreenWidth - 1),
          std::min(box.Bottom, ScreenHeight - 1)};
}

// The texts in one list and not in the other, as their boxes.
void AddDifference(std::vector<TTextMark> from, std::vector<TTextMark> without,
                   std::vector<TPixelRect>& boxes) {
  std::sort(from.begin(), from.end(), Before);
  std::sort(without.begin(), without.end(), Before);
  std::vector<TTextMark> only;
  std::set_difference(from.begin(), from.end(), without.begin(), without.end(),
                      std::back_inserter(only), Before);
  for (const TTextMark& text : only) boxes.push_back(OnScreen(TextBox(text)));
}

bool Overlap(const TPixelRect& a, const TPixelRect& b) {
  return a.Left <= b.Right && b.Left <= a.Right && a.Top <= b.Bottom && b.Top <= a.Bottom;
}

}  // namespace

TGlyphMask::TGlyphMask()
    : Pixels(static_cast<size_t>(ScreenWidth) * ScreenHeight, 0), RowHasGlyphs(ScreenHeight, 0) {}

std::optional<std::vector<TPixelRect>> TGlyphMask::Update(std::span<const TTextMark> texts) {
  if (std::equal(texts.begin(), texts.end(), Stamped.begin(), Stamped.end())) return std::nullopt;
  // A redrawn frame mostly draws the same texts in the same order: only
  // the part between the common beginning and end is compared as sets.
  const auto [before, now] = std::mismatch(Stamped.begin(), Stamped.end(), texts.begin(), texts.end());
  const auto [beforeEnd, nowEnd] =
      std::mismatch(Stamped.rbegin(), std::make_reverse_iterator(before), texts.rbegin(),
                    std::make_reverse_iterator(now));
  std::vector<TPixelRect> changed;
  AddDifference({before, beforeEnd.base()}, {now, nowEnd.base()}, changed);
  const size_t gone = changed.size();
  AddDifference({now, nowEnd.base()}, {before, beforeEnd.base()}, changed);
  // The same texts in another order: where they overlap, another one wins.
  if (changed.empty())
    for (auto text = now; text != nowEnd.base(); ++text) changed.push_back(OnScreen(TextBox(*text)));
  for (size_t i = 0; i < gone; ++i) Clear(changed[i]);
  Stamped.assign(texts.begin(), texts.end());
  // Every text over a changed box is stamped again, since texts may overlap;
  // in drawing order, so that the later one counts, as its pixels do.
  std::fill(RowHasGlyphs.begin(), RowHasGlyphs.end(), 0);
  for (const TTextMark& text : Stamped) {
    const TPixelRect box = OnScreen(TextBox(text));
    if (box.Empty()) continue;
    std::fill(RowHasGlyphs.begin() + box.Top, RowHasGlyphs.begin() + box.Bottom + 1, 1);
    if (std::any_of(changed.begin(), changed.end(), [&](const TPixelRect& c) { return Overlap(box, c); }))
      Stamp(text);
  }
  return changed;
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

void TGlyphMask::Clear(const TPixelRect& box) {
  if (box.Empty()) return;
  for (int y = box.Top; y <= box.Bottom; ++y) {
    uint8_t* row = &Pixels[static_cast<size_t>(y) * ScreenWidth];
    std::fill(row + box.Left, row + box.Right + 1, static_cast<uint8_t>(0));
  }
}
