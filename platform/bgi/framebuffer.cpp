#include "bgi/framebuffer.h"

#include <algorithm>
#include <utility>

#include "bgi/font8x8.h"

namespace {

// More separate rectangles than this are merged into their bounding box: a
// presenter then sends one larger patch instead of many small ones.
constexpr size_t MaxChangedRects = 32;

TPixelRect ClipToScreen(const TPixelRect& rect) {
  return {std::max(rect.Left, 0), std::max(rect.Top, 0), std::min(rect.Right, ScreenWidth - 1),
          std::min(rect.Bottom, ScreenHeight - 1)};
}

// Overlapping or edge to edge: one rectangle covers both with no waste worth
// a second patch.
bool Touch(const TPixelRect& a, const TPixelRect& b) {
  // Both ends are inclusive, hence the + 1: columns 0..7 and 8..15 touch, 0..7 and 9..15 do not.
  return a.Left <= b.Right + 1 && b.Left <= a.Right + 1 && a.Top <= b.Bottom + 1 &&
         b.Top <= a.Bottom + 1;
}

TPixelRect Union(const TPixelRect& a, const TPixelRect& b) {
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

}  // namespace

// The VGA's 16 standard colours.
const std::array<TRgb, 16>& StandardPalette() {
  static const std::array<TRgb, 16> Palette = {{
      {0, 0, 0},       {0, 0, 170},     {0, 170, 0},     {0, 170, 170},
      {170, 0, 0},     {170, 0, 170},   {170, 85, 0},    {170, 170, 170},
      {85, 85, 85},    {85, 85, 255},   {85, 255, 85},   {85, 255, 255},
      {255, 85, 85},   {255, 85, 255},  {255, 255, 85},  {255, 255, 255},
  }};
  return Palette;
}

TPixelRect TextBox(const TTextMark& text) {
  // The length is capped before it is narrowed and multiplied, so a huge text cannot overflow int;
  // the widest box is 640 * 8 = 5120 pixels.
  const int width = static_cast<int>(std::min<size_t>(text.Text.size(), ScreenWidth)) * GlyphWidth;
  return {text.At.X, text.At.Y, text.At.X + width - 1, text.At.Y + GlyphHeight - 1};
}

TPixelRect WingsBox(const TArrowMark& arrow) {
  const auto [left, right] = std::minmax({arrow.Tip.X, arrow.Wings[0].X, arrow.Wings[1].X});
  const auto [top, bottom] = std::minmax({arrow.Tip.Y, arrow.Wings[0].Y, arrow.Wings[1].Y});
  return {left, top, right, bottom};
}

TFrameBuffer::TFrameBuffer() : Pixels(static_cast<size_t>(ScreenWidth) * ScreenHeight, 0) {}

uint8_t TFrameBuffer::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight) return 0;
  return Pixels[static_cast<size_t>(y) * ScreenWidth + static_cast<size_t>(x)];
}

void TFrameBuffer::Set(int x, int y, uint8_t colour) {
  if (x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight) return;
  Pixels[static_cast<size_t>(y) * ScreenWidth + static_cast<size_t>(x)] = colour & 0x0F;
  MarkChanged({x, y, x, y});
}

void TFrameBuffer::Fill(const TPixelRect& rect, uint8_t colour) {
  const TPixelRect clipped = ClipToScreen(rect);
  if (clipped.Empty()) return;
  for (int y = clipped.Top; y <= clipped.Bottom; ++y) {
    uint8_t* row = &Pixels[static_cast<size_t>(y) * ScreenWidth];
    std::fill(row + clipped.Left, row + clipped.Right + 1, static_cast<uint8_t>(colour & 0x0F));
  }
  MarkChanged(clipped);
  std::erase_if(TextMarks, [&](const TTextMark& mark) { return clipped.Contains(TextBox(mark)); });
  std::erase_if(ArrowMarks, [&](const TArrowMark& mark) { return clipped.Contains(mark.Box); });
}

void TFrameBuffer::AddText(TTextMark mark) { TextMarks.push_back(std::move(mark)); }

void TFrameBuffer::AddArrow(const TArrowMark& mark) { ArrowMarks.push_back(mark); }

void TFrameBuffer::MarkAllChanged() {
  Changed.assign(1, {0, 0, ScreenWidth - 1, ScreenHeight - 1});
}

std::vector<TPixelRect> TFrameBuffer::TakeChanges() {
  std::vector<TPixelRect> changes;
  changes.swap(Changed);
  return changes;
}

// A new rectangle absorbs every one it touches, so that a line drawn pixel
// by pixel becomes one rectangle, not hundreds.
void TFrameBuffer::MarkChanged(const TPixelRect& rect) {
  TPixelRect merged = rect;
  // Growing can make the box reach rectangles already passed over, so the scan restarts after each
  // merge until a pass finds nothing. With 0..3 and 10..13 listed, a new 4..9 on the same rows
  // absorbs both into 0..13. Listed rectangles therefore never touch one another.
  for (bool grown = true; grown;) {
    grown = false;
    for (size_t i = 0; i < Changed.size(); ++i) {
      if (!Touch(Changed[i], merged)) continue;
      merged = Union(merged, Changed[i]);
      Changed.erase(Changed.begin() + static_cast<std::ptrdiff_t>(i));
      grown = true;
      break;
    }
  }
  Changed.push_back(merged);
  if (Changed.size() <= MaxChangedRects) return;
  TPixelRect all = Changed.front();
  for (const TPixelRect& r : Changed) all = Union(all, r);
  Changed.assign(1, all);
}

// Box starts out crossed, so a batch that plotted nothing on the screen marks nothing. The frame
// must outlive the batch.
TPixelBatch::~TPixelBatch() {
  if (!Box.Empty()) Frame.MarkChanged(Box);
}
