// Where the blocks presenter writes each text of a frame, so that no two
// texts overprint each other letter by letter when the terminal has fewer
// rows than the screen has lines of text.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "bgi/framebuffer.h"

struct TTextPlace {
  size_t Text = 0;  // the text's index among the frame's
  int Row = 0;     // picture cell row
  int Column = 0;  // picture cell column of the text's first character
};

// A text belongs in the cell row under the middle of its glyphs, from the
// column under the middle of its first glyph, one column per character; it
// takes the cells from its first to its last non-blank character. When an
// earlier text of the frame took one of them, the text goes to the nearest
// row (by the distance of the row's middle from its glyphs' middle) among
// those its eight pixel rows cross and one more above and below, that has
// all its cells free; when there is none, it is dropped whole, since a
// text that overprints another leaves neither readable. The same text
// drawn again at the same place (in another colour, say) takes the earlier
// one's place. Texts wholly off the picture are left out.
std::vector<TTextPlace> PlaceTexts(std::span<const TTextMark> texts, int columns, int rows);
