// Where the blocks presenter shows each arrowhead of a frame, and as which
// arrow character: the one pointing the arrow's way as the terminal shows
// the picture, in the cell of its tip.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "bgi/framebuffer.h"
#include "present/geometry.h"
#include "present/text_layout.h"

struct TArrowPlace {
  size_t Arrow = 0;  // the arrow's index among the frame's
  int Row = 0;       // picture cell
  int Column = 0;
  char32_t Glyph = U' ';
};

// The arrow character nearest a direction (radians from the x axis, y
// down) as the picture shows it, where a pixel down looks `aspect` times
// as long as a pixel across: one of the eight arrows U+2190..2199, or with
// `eight` false one of the four ← ↑ → ↓.
char32_t ArrowGlyph(double direction, double aspect, bool eight);

// An arrow stands in the cell of its tip. Texts keep the places they were
// given: where one of them, or an arrow placed before, has that cell, the
// arrow moves one cell on along its way, else one cell back along it (so
// that two arrows of one edge, tip to tip, show side by side), and where
// those are taken too it is left out. The same arrow drawn again (in
// another colour, say) takes the earlier one's place. Arrows whose tip lies
// off the picture are left out.
std::vector<TArrowPlace> PlaceArrows(std::span<const TArrowMark> arrows, std::span<const TTextMark> texts,
                                     std::span<const TTextPlace> textPlaces, const TCellRect& picture,
                                     const TTerminalGeometry& geometry, bool eight);
