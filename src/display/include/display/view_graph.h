// The View command: the current graph on the graphics screen until a key
// or a click.
#pragma once

#include "graph/graph.h"

// Shows the graph with no current node, no edge start and no marks, its
// nodes first placed on the default circle when it has no positions (they
// stay in the graph; the document is not changed by that), and waits for
// one key or click, whose only effect is to end the view. False when the
// graphics screen could not be shown; the desktop is then as it was.
bool ViewGraph(TGraph& graph);
