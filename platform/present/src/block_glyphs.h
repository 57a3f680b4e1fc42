// The character and two colours that best show a cell's sub-pixels.
#pragma once

#include <array>
#include <cstdint>

#include "present/blocks_encoder.h"

// The cell's four sub-pixels, upper left, upper right, lower left, lower
// right (a half-block cell gives each of its halves twice).
using TSubPixels = std::array<uint8_t, 4>;

// The most frequent lit colour is the foreground; the background is black
// when any sub-pixel is, so every lit sub-pixel stays lit, else the next
// most frequent colour, and the rest go to whichever of the two is nearer.
TBlockCell CellFor(const TSubPixels& sub, TColourMode mode);

// A text's character over a picture cell: the picture's background stays
// behind it (black behind a text on its own pixels).
TBlockCell TextCell(char32_t glyph, uint8_t colour, const TBlockCell& under, TColourMode mode);
