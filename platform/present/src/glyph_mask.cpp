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

// The texts in one list and not in the other, both sorted, as their boxes.
void AddDifference(const std::vector<TTextMark>& from, const std::vector<TTextMark>& without,
                   std::vector<TPixelRect>& boxes) {
  std::vector<TTextMark> only;
  std::set_difference(from.begin(), from.end(), without.begin(), without.end(),
                      std::back_inserter(only), Before);
  for (const TTextMark& text : only) boxes.push_back(OnScreen(TextBox(text)));
}

}  // namespace

TPixelRect TextBox(const TTextMark& text) {
  const int width = static_cast<int>(std::min<size_t>(text.Text.size(), ScreenWidth)) * GlyphWidth;
  return {text.At.X, text.At.Y, text.At.X + width - 1, text.At.Y + GlyphHeight - 1};
}

TGlyphMask::TGlyphMask()
    : Pixels(static_cast<size_t>(ScreenWidth) * ScreenHeight, 0), RowHasGlyphs(ScreenHeight, 0) {}

std::vector<TPixelRect> TGlyphMask::Update(std::span<const TTextMark> texts) {
  if (std::equal(texts.begin(), texts.end(), Stamped.begin(), Stamped.end())) return {};
  std::vector<TTextMark> now(texts.begin(), texts.end());
  std::vector<TTextMark> sortedNow = now, sortedBefore = Stamped;
  std::sort(sortedNow.begin(), sortedNow.end(), Before);
  std::sort(sortedBefore.begin(), sortedBefore.end(), Before);
  std::vector<TPixelRect> changed;
  AddDifference(sortedBefore, sortedNow, changed);
  const size_t gone = changed.size();
  AddDifference(sortedNow, sortedBefore, changed);
  // The same texts in another order: where they overlap, another one wins.
  if (changed.empty())
    for (const TTextMark& text : now) changed.push_back(OnScreen(TextBox(text)));
  // Texts may overlap, so a text that stays is stamped again where a gone
  // one was cleared; in drawing order, so that where texts overlap the
  // later one counts, as its pixels do on the screen.
  for (size_t i = 0; i < gone; ++i) Clear(changed[i]);
  std::fill(RowHasGlyphs.begin(), RowHasGlyphs.end(), 0);
  Stamped = std::move(now);
  for (const TTextMark& text : Stamped) Stamp(text);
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
    RowHasGlyphs[static_cast<size_t>(y)] = 1;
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
