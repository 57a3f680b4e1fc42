// The drawing calls' shapes kept as shapes, beside their pixels: a line's
// ends, a bar's box, a text and an arrowhead, in screen coordinates and in
// the order drawn, so that a picture can be written as vectors (SVG) from
// the very calls that draw the screen. Recording is off until a record is
// handed to RecordShapes.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "bgi/framebuffer.h"

struct TLineShape {
  TPixelPoint From;
  TPixelPoint To;
  uint8_t Colour = 15;
};

struct TBoxShape {
  TPixelRect Box;
  uint8_t Colour = 15;
};

// A text as the framebuffer keeps it (the part shown inside the clip), an
// arrowhead as an open V of two wings meeting at its tip.
using TShape = std::variant<TLineShape, TBoxShape, TTextMark, TArrowMark>;

class TShapeRecord;

// The pixels the recorded shapes cover, but boxes of the background colour
// 0, grown by `margin` on every side and kept on the screen: a picture
// cropped to what is drawn. The whole screen when nothing is drawn.
TPixelRect CropBox(const TShapeRecord& record, int margin);

class TShapeRecord {
 public:
  // A shape drawn again where it stands (the same text, line or arrowhead
  // at the same place, in any colour) lights the very pixels of the first,
  // so only the last one is kept.
  void Add(TShape shape);
  // A box painted in one colour: every shape wholly inside it is painted
  // over and dropped; a box in the background colour 0 is kept only where
  // it covers part of a shape still there.
  void Fill(const TPixelRect& box, uint8_t colour);
  const std::vector<TShape>& Shapes() const { return List; }

 private:
  std::vector<TShape> List;
};

// Makes the drawing calls add what they draw to `record` as well, until
// they are handed another one or nullptr. Lines are kept whole (a viewport's
// clip cuts only their pixels), write modes are not kept: a picture to be
// recorded is drawn in CopyPut.
void RecordShapes(TShapeRecord* record);
