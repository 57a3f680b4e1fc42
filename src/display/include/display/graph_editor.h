// The graph editor: the current graph on the graphics screen, changed by
// keys. A cross-shaped cursor moves over the drawing area; keys insert and
// delete nodes at it, choose the current node (red) and the edge start
// (magenta), set, clear and turn edges between the two, type weights in a
// number box and change the whole graph at once; Ctrl+Z undoes a step and
// Ctrl+Y (or Ctrl+Shift+Z) redoes it. A help panel on the left lists the
// keys.
#pragma once

#include "display/edit_history.h"
#include "graph/graph.h"

// Runs the editor on the graphics screen that is shown until Esc; the
// graph changes in place, and each command that changed it is a step of
// `history`, which steps of earlier runs can be undone and redone from.
// Each run starts with the cursor in the middle of the drawing area, node 1
// current, no edge start and the current node not following the cursor. A
// graph without positions (from a file) is first placed on the default
// circle. At the end no weight is left where there is no edge, and a graph
// without nodes keeps no weight blocks; but a graph left as it came in, or
// brought back to the one last opened, saved or made new (history.Saved()),
// is given back exactly as that was. While the editor runs, Ctrl+Z does not
// stop the program. Nothing happens when no graphics screen is shown.
void EditGraph(TGraph& graph, TEditHistory& history);
// The same with a history of this run alone.
void EditGraph(TGraph& graph);

// The Edit command: the editor on the graphics screen, then the analysis
// results cleared (whether or not a key changed anything) and the desktop
// back. False when the graphics screen could not be shown; nothing is
// changed then.
bool EditCommand(TGraph& graph, TEditHistory& history);
bool EditCommand(TGraph& graph);
