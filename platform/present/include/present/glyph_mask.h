// The pixels of the texts' glyphs, for a presenter that shows the texts as
// characters: those pixels are left out of its blocks, or every text would
// also show as a smudge of blocks around its characters. A glyph pixel is
// left out only while it still has the text's colour, so a line or a cursor
// drawn over a text afterwards stays.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "bgi/framebuffer.h"

class TGlyphMask {
 public:
  TGlyphMask();

  // Takes the frame's texts, in drawing order; returns the boxes of the
  // texts that came or went since the last call, whose pixels now count
  // otherwise, or nothing when the texts are those of the last call.
  std::optional<std::vector<TPixelRect>> Update(std::span<const TTextMark> texts);

  // The colour standing for the block [left, right) x [top, bottom) as
  // PoolColour picks it, with the glyph pixels counted as black.
  uint8_t PoolColour(const TFrameBuffer& frame, int left, int top, int right, int bottom) const;

  // The colour of (x, y), a screen pixel, as the blocks count it: black for a glyph pixel.
  uint8_t Seen(const TFrameBuffer& frame, int x, int y) const {
    const uint8_t pixel = frame.Row(y)[x];
    const uint8_t glyph = Pixels[static_cast<size_t>(y) * ScreenWidth + static_cast<size_t>(x)];
    return glyph == (pixel | GlyphBit) ? 0 : pixel;
  }

 private:
  static constexpr uint8_t GlyphBit = 0x10;  // set on every glyph pixel
  bool Touches(int top, int bottom) const;
  void Stamp(const TTextMark& text);
  void Clear(const TPixelRect& box);

  std::vector<uint8_t> Pixels;        // per pixel: GlyphBit | the text's colour, or 0
  std::vector<uint8_t> RowHasGlyphs;  // per pixel row: whether a text's box crosses it
  std::vector<TTextMark> Stamped;     // the texts stamped, in drawing order
};
