// What the mouse points at on the drawn graph: a node by its mark, an edge
// by its middle or by its weight's text. A point of the drawing area says
// where the mouse is; beside it the points its report may stand for (a
// terminal cell's), which hit what they show wherever that is more than a
// few pixels around the point.
#pragma once

#include <optional>

#include "display/drawing_area.h"
#include "graph/graph.h"

// How far from a node's 5 x 5 mark, and from an edge's middle, the mouse
// still hits it, in pixels along either axis.
inline constexpr int NodeReach = 3;
inline constexpr int EdgeMiddleReach = 5;

// The node whose mark lies within NodeReach of the point, or meets
// `covers`; of several the one whose centre is nearest the point, of
// those the lowest. 0 for none. Needs NodeX and NodeY.
int NodeAt(const TGraph& graph, TAreaPoint point, const TAreaRect& covers = {});

// An edge named by its ends, as the E key takes them: the edge start and
// the current node.
struct TEdgeEnds {
  int From = 0;
  int To = 0;
  bool operator==(const TEdgeEnds&) const = default;
};

// The edge whose middle lies within EdgeMiddleReach of the point or inside
// `covers`, or whose weight's text (while there are edge weights) holds the
// point or meets `covers`; of several the one whose middle or text is
// nearest, of those the lowest pair. A weight names the direction it is
// the weight of; a middle names the one direction a directed edge has,
// else lower to higher. Nothing for none.
std::optional<TEdgeEnds> EdgeAt(const TGraph& graph, TAreaPoint point, const TAreaRect& covers = {});
