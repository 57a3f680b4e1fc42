// The drawing area, the 460 x 471 pixels right of the editor's help panel
// where the graph is drawn, and the one conversion between its pixels
// (TAreaPoint, the space of node positions and the editor's cursor) and the
// pixels of the 640 x 480 screen (TPixelPoint, the space of the framebuffer
// and of what the graphics screen reads, such as a mouse click).
#pragma once

#include "bgi/framebuffer.h"
#include "graph/graph.h"

// The drawing area's top-left corner on the screen: area point (0, 0).
inline constexpr int DrawAreaLeft = 175;
inline constexpr int DrawAreaTop = 4;

// The screen pixel an area point is drawn at. Defined for any point; one
// outside 0..LastNodeX, 0..LastNodeY lies off the drawing area.
constexpr TPixelPoint ScreenPixelOf(TAreaPoint point) {
  return {point.X + DrawAreaLeft, point.Y + DrawAreaTop};
}

// The area point at a screen pixel, ScreenPixelOf's inverse. A pixel left
// of or above the drawing area gives a negative coordinate, one right of or
// below it a coordinate past LastNodeX or LastNodeY: the caller decides what
// such a point means.
constexpr TAreaPoint AreaPointOf(TPixelPoint pixel) {
  return {pixel.X - DrawAreaLeft, pixel.Y - DrawAreaTop};
}

// A block of area points, both corners included; empty when a corner lies
// past the other.
struct TAreaRect {
  int Left = 0;
  int Top = 0;
  int Right = -1;
  int Bottom = -1;
  constexpr bool Empty() const { return Right < Left || Bottom < Top; }
  bool operator==(const TAreaRect&) const = default;
};

// The area points over a block of screen pixels; empty for an empty block.
constexpr TAreaRect AreaRectOf(TPixelRect pixels) {
  if (pixels.Empty()) return {};
  const TAreaPoint first = AreaPointOf({pixels.Left, pixels.Top});
  const TAreaPoint last = AreaPointOf({pixels.Right, pixels.Bottom});
  return {first.X, first.Y, last.X, last.Y};
}

// The drawing area's bottom-right corner on the screen, area point
// (LastNodeX, LastNodeY); the viewport of the drawing runs from the corner
// above to this one.
inline constexpr int DrawAreaRight = ScreenPixelOf({LastNodeX, LastNodeY}).X;
inline constexpr int DrawAreaBottom = ScreenPixelOf({LastNodeX, LastNodeY}).Y;

// The middle of the drawing area: where the editor's cursor starts and
// Ctrl+Home puts it, the centre of the default circle, and the place of a
// lone node in a column.
inline constexpr TAreaPoint AreaCentre{230, 235};
