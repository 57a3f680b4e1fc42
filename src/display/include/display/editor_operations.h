// What the editor's keys do to the graph record, apart from the keys and
// the screen: inserting and deleting nodes with the renumbering of every
// block, edges set, cleared and turned, the whole-graph operations and the
// clean-up when the editor ends. Each keeps the record's invariants (0 and 1
// in Adjacency, no loops, symmetry while undirected) where it held before.
#pragma once

#include "graph/graph.h"
#include "graph/graph_input.h"

// Adds a node at `at` with no edges and weight 0; false with 26 nodes.
// Adjacency must be present, as must NodeX and NodeY.
bool InsertNode(TGraph& graph, TAreaPoint at);

// Removes node `node` (1..NodeCount); every later node takes the number
// before its own, with its edges, weights and position.
void DeleteNode(TGraph& graph, int node);

// Sets the edge between a and b both ways when there is none either way,
// else clears both directions.
void ToggleEdge(TGraph& graph, int a, int b);

// Sets the edge from `from` to `to` alone when it is not there, else clears
// it alone; the edge back stays as it is. For directed graphs.
void ToggleArc(TGraph& graph, int from, int to);

// In a directed graph, turns the edge between `from` and `to`: only from
// to to becomes only to to from, that becomes both ways, both ways becomes
// only from to to. Nothing without an edge between them.
void CycleDirection(TGraph& graph, int from, int to);

// Every edge removed.
void RemoveEdges(TGraph& graph);

// Every pair of nodes joined both ways, in a directed graph too.
void CompleteGraph(TGraph& graph);

// Nodes 1..split-1 in a left column, split..n in a right one, joined by
// every edge from the left to the right (both ways while undirected) and by
// no other. Needs n >= 2 and split >= 2.
void PlaceOnSides(TGraph& graph, int split);

// Directed becomes undirected, each one-way edge getting its reverse with
// the same weight (a pair joined both ways keeps the weight of its lower to
// higher direction on both); undirected becomes directed unchanged.
void ToggleDirected(TGraph& graph);

// When editing starts: the blocks every key relies on. An adjacency made
// for a graph from a file without one starts with no edges; nodes from a
// file without positions go on the circle, as View shows them. False when
// memory ran out.
bool PrepareEditing(TGraph& graph);

// When editing ends: no weight where there is no edge, and no weight blocks
// in a graph without nodes.
void FinishEditing(TGraph& graph);

// The record as the editor leaves it. When, finished, it is what `entered`
// (the record as the editor found it) gives prepared and finished, nothing
// was changed, and it becomes `entered` again exactly, every block present
// or absent as it was; the same for `saved` (the document as last opened,
// saved or made new, when there is one), to which undoing led back.
// Otherwise it stays finished. `entered` may be null (memory ran out).
void LeaveEditing(TGraph& graph, const TGraphInput* entered, const TGraphInput* saved);
