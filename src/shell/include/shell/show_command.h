// The Show command on the desktop: the stored Show dialog over the choices
// kept for the run, the result on the graphics screen, and the message when
// it cannot be shown.
#pragma once

#include "display/further_results.h"
#include "display/show_results.h"
#include "display/step_view.h"
#include "graph/graph.h"

// Asks with the Show dialog, whose confirmed choices stay in `options`, and
// shows the result on the graph; says in an error box when graphics cannot
// start or the request cannot be met. The document is not changed by it.
void ShowCommand(TGraph& graph, TShowOptions& options);

// Show more: asks with the stored Show Result dialog, whose confirmed
// choices stay in `options` (a To node left at the graph's last node goes
// on following it), and draws the further analysis result on the graph;
// says in a message box why there is nothing to draw, or that graphics
// cannot start. The document is not changed by it.
void ShowMoreCommand(TGraph& graph, TResultOptions& options);

// Step through: asks with the stored Step through dialog, whose confirmed
// choices stay in `options` (a To node left at the graph's last node goes
// on following it), and shows the run step by step until Esc; says in a
// message box why there is nothing to step through, or that graphics
// cannot start. The document is not changed by it.
void StepThroughCommand(TGraph& graph, TStepOptions& options);
