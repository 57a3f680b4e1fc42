// A recorded picture written as an SVG document: lines, boxes, open
// arrowheads and texts in a monospace font, in the palette's colours on its
// black background, cropped to what was drawn with a margin around it
// (CropBox), though kept on the screen.
#pragma once

#include <string>

#include "bgi/shape_record.h"

inline constexpr int PictureMargin = 12;  // pixels of background around a cropped drawing

// The document, UTF-8; texts are taken as code page 437 and escaped for
// XML. Coordinates are the screen's pixels: a pixel (x, y) is the unit
// square from (x, y), so that a line runs through its pixels' centres. An
// empty record gives the whole screen's background. Its width and height
// are `scale` times its pixels.
std::string SvgPicture(const TShapeRecord& record, int scale = 1);
