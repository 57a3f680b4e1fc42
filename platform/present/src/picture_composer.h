// The graphics screen at the size a pixel presenter shows it (kitty,
// sixel): the lines and fills shrunk keeping every lit pixel, or enlarged
// with each screen pixel a block (see max_pool.h), and every text drawn
// over them in the 8 x 8 font at a whole multiple of its size, never
// shrunk, the point it was placed by (its justification: a left-justified
// text's left, a centred one's middle) at that point's scaled place.
// Shrunk glyphs would be blobs: "15" would read "16". The texts' glyph
// pixels are left out of the scaled lines, as the blocks presenter does.
//
// The composer keeps the picture it composed last and composes again only
// what a change reaches: the scaled place of the changed pixels, and every
// text whose glyphs or place the change touches, whole, where it stood and
// where it stands. It gives the rectangles whose pixels really differ.
// At 640 x 480 the picture is the framebuffer itself, and what changed in
// it is what differs.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "bgi/framebuffer.h"
#include "colour_image.h"
#include "max_pool.h"
#include "present/geometry.h"
#include "present/glyph_mask.h"

class TPictureComposer {
 public:
  // Brings the picture up to date with the frame, given the screen
  // rectangles that changed since the last call; returns the picture
  // rectangles that now differ. A new size, or the first call after Reset,
  // composes the whole picture and returns it whole.
  std::vector<TPixelRect> Compose(const TFrameBuffer& frame, std::span<const TPixelRect> changes,
                                  TPixelExtent size);
  // The next Compose starts afresh (the frame may be another one).
  void Reset() { Fresh = true; }

  int Width() const { return Across.Dest; }
  int Height() const { return Down.Dest; }
  TPixelRect Whole() const { return {0, 0, Width() - 1, Height() - 1}; }
  // The picture's pixels in rect, which lies inside it, until the next
  // Compose; the frame is the one last composed.
  TColourImage Region(const TFrameBuffer& frame, const TPixelRect& rect) const;

  // How many times the font's size the texts are drawn at: the largest
  // whole multiple not above the picture's scale, and at least 1.
  static int TextScale(TPixelExtent size);
  // Where a text's glyphs stand in a picture of this size: the point it
  // was placed by at that point's scaled place, moved inside the picture
  // where it would stand out of it.
  static TPixelRect TextPlace(const TTextMark& text, TPixelExtent size);

 private:
  // A rectangle of the picture being composed: its pixels, rows Stride apart.
  struct TCanvas {
    TPixelRect Rect;
    uint8_t* Pixels = nullptr;
    size_t Stride = 0;
    uint8_t* Row(int y) const { return Pixels + static_cast<size_t>(y - Rect.Top) * Stride; }
    // Sets the part of the block on the canvas.
    void Fill(const TPixelRect& block, uint8_t colour) const;
  };

  bool Unscaled() const { return Width() == ScreenWidth && Height() == ScreenHeight; }
  void Start(const TFrameBuffer& frame, TPixelExtent size);
  static void Tabulate(const TPoolAxis& axis, std::vector<int>& first, std::vector<int>& end);
  std::vector<TPixelRect> Dirty(const TFrameBuffer& frame, std::span<const TPixelRect> changes);
  void AddTextsOver(const TPixelRect& screenBox, std::span<const TTextMark> texts,
                    std::vector<TPixelRect>& dirty) const;
  TPixelRect Reach(const TPixelRect& change) const;
  TPixelRect Recompose(const TFrameBuffer& frame, const TPixelRect& rect);
  void Compose(const TFrameBuffer& frame, const TCanvas& canvas);
  void Pool(const TFrameBuffer& frame, const TCanvas& canvas);
  bool OnLine(const TFrameBuffer& frame, int x, int y) const;
  void DrawText(const TFrameBuffer& frame, const TTextMark& text, const TPixelRect& place,
                const TCanvas& canvas) const;
  void TakeTexts(std::span<const TTextMark> texts);
  bool SameText(size_t a, size_t b) const { return Places[a] == Places[b] && Texts[a].Text == Texts[b].Text; }

  bool Fresh = true;
  TPoolAxis Across{ScreenWidth, ScreenWidth};
  TPoolAxis Down{ScreenHeight, ScreenHeight};
  // Per picture column and row, the screen pixels [first, end) it stands for.
  std::vector<int> ColumnFirst, ColumnEnd, RowFirst, RowEnd;
  int Scale = 1;  // of the texts
  std::vector<uint8_t> Picture;   // as composed last, row by row (when scaled)
  std::optional<TGlyphMask> Mask;  // the glyph pixels, left out of the lines (when scaled)
  std::vector<TTextMark> Texts;   // the texts drawn last
  std::vector<TPixelRect> Places;  // and where each stands
  std::vector<uint8_t> Scratch;   // one rectangle being composed
  std::vector<size_t> OnCanvas;   // the texts drawn on it so far
  std::vector<uint8_t> Seen;      // the screen pixels under it, glyphs black
};
