// Drawing a graph on the graphics screen: nodes as small squares with their
// letters and weights, edges as lines with arrowheads and weights, and the
// editor's and the results' highlights. Everything is drawn through the
// graphics library in the drawing area right of the editor's help panel.
#pragma once

#include "display/drawing_area.h"
#include "graph/graph.h"

// Makes the drawing area the clipped viewport, so that the drawing calls
// take area points' coordinates as they are.
void ViewDrawArea();

// Colours of the drawing.
inline constexpr int EdgeColour = 3;       // ordinary edges, their arrowheads and weights
inline constexpr int CurrentColour = 4;    // the current node, and the edge to it from the start
inline constexpr int MarkColour = 5;       // the edge-start node and marked edges
inline constexpr int NodeColour = 7;       // ordinary nodes, their letters and weights

// Clears the drawing area and draws the whole graph: edges, then marked
// edges over them, then the edge from `start` to `current`, then the nodes
// over everything, the current one red and the start one magenta. `current`
// and `start` are node numbers, 0 for none; `marks` marks edges [from][to]
// (or none). Needs NodeX and NodeY; an absent Adjacency is a graph without
// edges. The text justification and fill style are as before afterwards.
void DrawGraph(const TGraph& graph, int current, int start, const TNodeMatrix* marks);

// Draws node i over what is there, as DrawGraph draws it (its square, its
// letter and its weight) in one colour; the text justification and fill
// style are as before afterwards.
void DrawGraphNode(const TGraph& graph, int node, int colour);
// Draws the edge from `from` to `to` over what is there, as DrawGraph
// draws a marked edge (its line, its arrowhead and its weight that way), in
// one colour; the text justification is as before afterwards.
void DrawMarkedEdge(const TGraph& graph, int from, int to, int colour);
// The arrowhead of a directed edge from `from` to `to`, at the edge's
// middle, in the current colour.
void DrawEdgeArrow(const TGraph& graph, int from, int to);

// The middle of the edge between a and b, where a directed edge's
// arrowheads point from; the same either way round.
TAreaPoint EdgeMiddle(const TGraph& graph, int a, int b);
// Where the weight of the edge from `from` to `to` is written: the middle
// of its text's top edge (the text is centred on it). Above the edge's
// middle from a lower to a higher node of a directed graph, below it
// otherwise.
TAreaPoint EdgeWeightTop(const TGraph& graph, int from, int to);

// The default circle's radius, in pixels of the drawing area.
inline constexpr double DefaultCircleRadius = 210.5;

// Gives every node its place on the default circle, centred at AreaCentre,
// (230, 235), with radius DefaultCircleRadius, node n at the right end of the horizontal diameter and
// the others clockwise after it; creates NodeX and NodeY when absent. All
// existing positions are overwritten. False when memory ran out (positions
// then stay as they were).
bool PlaceOnCircle(TGraph& graph);

// Places the nodes on the default circle when the graph lacks NodeX or
// NodeY, as showing a graph from a file without positions needs; positions
// it has are kept. False when memory ran out.
bool EnsurePositions(TGraph& graph);
