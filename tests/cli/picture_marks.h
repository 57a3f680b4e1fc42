// Reading what a picture of the graph marks: a pixel's colour, and whether
// an edge is drawn in Show's magenta where it passes.
#pragma once

#include <string>

#include "graph/graph.h"
#include "test_support/png_picture.h"

// The colour "#rrggbb" of a pixel of the picture.
std::string ColourAt(const TPngPicture& picture, int x, int y);

// Magenta, the colour Show marks its result in.
bool IsMagenta(const TPngPicture& picture, int x, int y);

// Magenta within a pixel of the middle of the edge between two nodes
// (letters), where the line passes, in the full 640 x 480 picture.
bool MagentaAtMiddle(const TPngPicture& picture, const TGraph& graph, char a, char b);
