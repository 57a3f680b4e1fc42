// The Show command on the desktop: the stored Show dialog over the choices
// kept for the run, the result on the graphics screen, and the message when
// it cannot be shown.
#pragma once

#include "display/show_results.h"
#include "graph/graph.h"

// Asks with the Show dialog, whose confirmed choices stay in `options`, and
// shows the result on the graph; says in an error box when graphics cannot
// start or the request cannot be met. The document is not changed by it.
void ShowCommand(TGraph& graph, TShowOptions& options);
