// Drawing a graph on the graphics screen: nodes as small squares with their
// letters and weights, edges as lines with arrowheads and weights, and the
// editor's and the results' highlights. Everything is drawn through the
// graphics library in the drawing area right of the editor's help panel.
#pragma once

#include "graph/graph.h"

// The drawing area on the 640 x 480 screen; node positions are pixels
// relative to its top-left corner, x 0..460 and y 0..471.
inline constexpr int DrawAreaLeft = 175;
inline constexpr int DrawAreaTop = 4;
inline constexpr int DrawAreaRight = 635;
inline constexpr int DrawAreaBottom = 475;

// Gives every node its place on the default circle, centred at (230, 235)
// with radius 210.5, node n at the right end of the horizontal diameter and
// the others clockwise after it; creates NodeX and NodeY when absent. All
// existing positions are overwritten. False when memory ran out (positions
// then stay as they were).
bool PlaceOnCircle(TGraph& graph);
