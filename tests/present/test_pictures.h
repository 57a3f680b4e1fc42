// Pictures for the presenter tests, drawn with the framebuffer's own calls:
// lines, the graph drawing's node squares and edges, texts in the 8 x 8
// font with their text marks, and the editor's cursor.
#pragma once

#include <string>

#include "bgi/framebuffer.h"

void DrawLine(TFrameBuffer& frame, int x0, int y0, int x1, int y1, uint8_t colour);
// The characters' glyphs in the built-in font and the text's mark, as the
// graphics text call leaves them.
void DrawText(TFrameBuffer& frame, int x, int y, const std::string& text, uint8_t colour,
              TTextAnchor anchorX = TTextAnchor::Start);
// An arrowhead as the graphics library's Arrowhead draws it (wings 10
// pixels long, 0.8 pi from the direction), with its mark.
void DrawArrowhead(TFrameBuffer& frame, int x, int y, double direction, uint8_t colour);
// A graph as the View command shows it: twelve nodes on a circle with
// letters and weights, edges with weights, a red current node.
void DrawGraphPicture(TFrameBuffer& frame);
// The editor's cursor, two crossing diagonals 11 pixels long, drawn in
// XOR so that drawing it twice removes it.
void DrawCursor(TFrameBuffer& frame, int x, int y);
// The screen's pixels as RGB, for comparing with what a terminal shows.
TRgb ScreenRgb(const TFrameBuffer& frame, int x, int y);
