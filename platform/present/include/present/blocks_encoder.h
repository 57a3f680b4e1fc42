// Unicode blocks: the picture at the terminal's cell resolution, for
// terminals without graphics (tmux, screen, the Linux console, any other).
// Each cell shows 2 x 2 sub-pixels with a quadrant character (U+2596..259F
// and the half and full blocks), or 1 x 2 with half blocks where quadrants
// are missing (the Linux console's font), in one foreground and one
// background colour. Shrinking keeps every lit pixel, so one-pixel lines
// stay continuous.
//
// Text drawn on the graphics screen is shown as characters: a presenter too
// coarse for 8 x 8 glyphs would make node letters and weights unreadable.
// The texts come as TTextMark records (top-left pixel, code page 437
// string, colour) that the drawing calls keep beside the pixels
// (TFrameBuffer::AddText, dropped again by a Fill that covers them). A text
// starts in the cell under the middle of its first glyph and takes one
// column per character; blanks draw nothing, as on the graphics screen.
// Arrowheads likewise come as TArrowMark records and are shown as the arrow
// character pointing their way, in the cell of their tip, their wing pixels
// left out of the blocks.
//
// A terminal without UTF-8 (a locale such as C or Latin-1, as its glyph set
// tells) has no block characters: there each cell shows the character its
// source pixels look like (see cell_shapes.h), drawn from what the locale
// has, the line-drawing set and ASCII, and texts come through the locale's
// glyphs as on the text screen. G0 is back at ASCII after every frame.
//
// Only cells that differ from the last frame are written, with SGR colours
// as the text screen's encoder sends them (bright backgrounds as 100..107
// where the terminal has 16, darkened on the Linux console's 8; no colour
// at all in monochrome).
#pragma once

#include <cstdint>
#include <vector>

#include "present/arrow_layout.h"
#include "present/frame_encoder.h"
#include "present/glyph_mask.h"
#include "present/text_layout.h"
#include "term/glyph_set.h"
#include "term/screen_encoder.h"

enum class TBlockGlyphs : uint8_t { Quadrants, HalfBlocks };

struct TBlocksOptions {
  TColourMode Colours = TColourMode::Colour16;
  TBlockGlyphs Glyphs = TBlockGlyphs::Quadrants;
  TGlyphSet Characters = TGlyphSet::Utf8();  // how the terminal shows characters
};

// A cell as the blocks presenter shows it.
struct TBlockCell {
  char32_t Glyph = U' ';
  uint8_t Fore = 0;  // colour numbers 0..15
  uint8_t Back = 0;
  bool operator==(const TBlockCell&) const = default;
};

class TBlocksEncoder : public TFrameEncoder {
 public:
  explicit TBlocksEncoder(TBlocksOptions options = {}) : Options(options) {}

  // Shows the framebuffer's own texts.
  void Encode(const TFrameBuffer& frame, std::span<const TPixelRect> changes,
              const TTerminalGeometry& geometry, std::string& out) override;
  // Shows the texts given (and the framebuffer's arrows).
  void Encode(const TFrameBuffer& frame, std::span<const TPixelRect> changes,
              std::span<const TTextMark> texts, const TTerminalGeometry& geometry,
              std::string& out);
  void Reset() override { ShownValid = false; }
  void Leave(std::string& out) override;
  TPicturePlace PicturePlace(const TTerminalGeometry& geometry) const override;

  // The cells the picture covers: the whole terminal while its shape lies
  // between 4:3 and 8:5 (80 x 25 cells of 8 x 16 pixels, where each column
  // is one 8-pixel glyph wide), else the widest or tallest such part of it,
  // in the middle.
  static TCellRect PictureCells(const TTerminalGeometry& geometry);

  // The terminal's cells as the last frame left them, row by row.
  const std::vector<TBlockCell>& Cells() const { return Shown; }

 private:
  void Show(const TFrameBuffer& frame, std::span<const TPixelRect> changes,
            std::span<const TTextMark> texts, std::span<const TArrowMark> arrows,
            const TTerminalGeometry& geometry, std::string& out);
  void PlaceMarks(std::span<const TTextMark> texts, std::span<const TArrowMark> arrows);
  void Pool(const TFrameBuffer& frame, std::span<const TPixelRect> changes);
  void PoolCell(const TFrameBuffer& frame, int column, int row);
  // No pixel of [left, right) x [top, bottom) is lit, glyph pixels counted as black.
  bool DarkBlock(const TFrameBuffer& frame, int left, int top, int right, int bottom) const;
  void ShapeCellAt(const TFrameBuffer& frame, int column, int row);
  bool InCharacters() const { return !Options.Characters.IsUtf8(); }
  // The diagonal arrows are not in the Linux console's font (the one with
  // half blocks and no quadrants) nor in a locale without UTF-8.
  bool EightArrows() const { return !InCharacters() && Options.Glyphs == TBlockGlyphs::Quadrants; }
  std::vector<TBlockCell> Compose(std::span<const TTextMark> texts,
                                  std::span<const TArrowMark> arrows) const;
  void Overlay(const TTextMark& text, int row, int first, std::vector<TBlockCell>& cells) const;
  void Write(const std::vector<TBlockCell>& cells, std::string& out);

  TBlocksOptions Options;
  TTerminalGeometry Geometry;
  TCellRect Picture;
  TGlyphMask Mask;  // the texts' glyph pixels, left out of the blocks
  std::vector<TTextPlace> Places;  // where the texts stand
  std::vector<TArrowPlace> ArrowPlaces;  // where the arrows stand
  std::vector<TBlockCell> PictureGrid;  // the pixels' cells, without texts
  std::vector<TBlockCell> Shown;        // every terminal cell as shown
  bool ShownValid = false;
};
