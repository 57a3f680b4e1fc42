#include "picture_marks.h"

#include <cstdio>

std::string ColourAt(const TPngPicture& picture, int x, int y) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", picture.At(x, y, 0), picture.At(x, y, 1),
                picture.At(x, y, 2));
  return text;
}

bool IsMagenta(const TPngPicture& picture, int x, int y) { return ColourAt(picture, x, y) == "#aa00aa"; }

bool MagentaAtMiddle(const TPngPicture& picture, const TGraph& graph, char a, char b) {
  const TAreaPoint pa = NodePosition(graph, a - 'A' + 1), pb = NodePosition(graph, b - 'A' + 1);
  // The drawing area's corner on the screen.
  const int x = 175 + (pa.X + pb.X) / 2, y = 4 + (pa.Y + pb.Y) / 2;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (IsMagenta(picture, x + dx, y + dy)) return true;
  return false;
}
