// The pixels of the texts' glyphs and of the arrowheads' wings, for a
// presenter that shows them as characters: those pixels are left out of its
// blocks, or every text and arrow would also show as a smudge of blocks
// around its character. A glyph pixel is left out only while it still has
// its mark's colour, so a line or a cursor drawn over a text afterwards stays.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "bgi/framebuffer.h"

class TGlyphMask {
 public:
  TGlyphMask();

  // Takes the frame's texts and arrows, each in drawing order; returns the
  // boxes of those that came or went since the last call, whose pixels now
  // count otherwise, or nothing when they are those of the last call.
  std::optional<std::vector<TPixelRect>> Update(std::span<const TTextMark> texts,
                                                std::span<const TArrowMark> arrows = {});

  // The colour standing for the block [left, right) x [top, bottom) as
  // PoolColour picks it, with the glyph pixels counted as black.
  uint8_t PoolColour(const TFrameBuffer& frame, int left, int top, int right, int bottom) const;

  // The colour of (x, y) on the screen as the blocks count it: black for a
  // glyph pixel.
  uint8_t Seen(const TFrameBuffer& frame, int x, int y) const {
    const uint8_t pixel = frame.Row(y)[x];
    const uint8_t glyph = Pixels[static_cast<size_t>(y) * ScreenWidth + static_cast<size_t>(x)];
    return glyph == (pixel | GlyphBit) ? 0 : pixel;
  }

 private:
  static constexpr uint8_t GlyphBit = 0x10;  // set on every glyph pixel
  bool Touches(int top, int bottom) const;
  void Stamp(const TTextMark& text);
  void Stamp(const TArrowMark& arrow);
  void Clear(const TPixelRect& box);
  template <class TMark>
  void StampOver(const std::vector<TMark>& marks, const std::vector<TPixelRect>& changed);

  std::vector<uint8_t> Pixels;        // per pixel: GlyphBit | the mark's colour, or 0
  std::vector<uint8_t> RowHasGlyphs;  // per pixel row: whether a mark's box crosses it
  std::vector<TTextMark> Stamped;     // the texts stamped, in drawing order
  std::vector<TArrowMark> StampedArrows;
};
