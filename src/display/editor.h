// The editor's state for one run, and the keys that act on it.
#pragma once

#include "display/drawing_area.h"
#include "graph/graph.h"
#include "present/presenter.h"
#include "screen_key.h"

struct TEditor {
  TGraph& Graph;
  TAreaPoint Cursor = AreaCentre;  // every run's cursor starts in the middle
  int Current = 1;  // designates a node only while within 1..NodeCount
  int Start = 0;    // the edge start, 0 for none
  bool Follow = false;
  bool Redraw = true;

  int Count() const { return Graph.NodeCount; }
  // Puts the cursor on the current node.
  void CursorToCurrent() { Cursor = NodePosition(Graph, Current); }
  // The edge start and the current node are two different nodes.
  bool HasEdgeEnds() const { return Count() >= 1 && Start != 0 && Start != Current; }
};

// Draws the graph when a key asked for it and the drawing is not yet done.
void DrawPending(TEditor& editor);

// Carries out one key's command; keys without one, and commands whose
// condition does not hold, do nothing.
void HandleEditorKey(TEditor& editor, const TScreenKey& key);

// Carries out what the mouse does on the drawing area; off it (on the
// panel, the frame, past the picture) the mouse moves nothing.
void HandleEditorMouse(TEditor& editor, const TScreenMouse& mouse);
