// The editor's state for one run, and the keys that act on it.
#pragma once

#include <functional>

#include "display/drawing_area.h"
#include "display/edit_history.h"
#include "graph/graph.h"
#include "present/presenter.h"
#include "screen_key.h"

// The step being recorded: the graph as the last step left it (or as the
// run began), the current node and edge start when this step began, and
// how many BeginStep calls hold it open.
struct TOpenStep {
  TGraphInput Graph;
  int Current = 1;
  int Start = 0;
  int Depth = 0;
  bool Recording = true;  // false once memory ran out for a state
};

struct TEditor {
  TGraph& Graph;
  TEditHistory& History;
  TAreaPoint Cursor = AreaCentre;  // every run's cursor starts in the middle
  int Current = 1;  // designates a node only while within 1..NodeCount
  int Start = 0;    // the edge start, 0 for none
  bool Follow = false;
  bool Redraw = true;
  TOpenStep Step = {};
  int Dragged = 0;  // the node the left button holds, moving with the mouse; 0 for none

  int Count() const { return Graph.NodeCount; }
  // Puts the cursor on the current node.
  void CursorToCurrent() { Cursor = NodePosition(Graph, Current); }
  // The edge start and the current node are two different nodes.
  bool HasEdgeEnds() const { return Count() >= 1 && Start != 0 && Start != Current; }
};

// Draws the graph when a key asked for it and the drawing is not yet done.
void DrawPending(TEditor& editor);

// What a command does to the editor and its graph.
using TEditorCommand = std::function<void(TEditor&)>;

// Carries out one command; afterwards, with follow on, the current node
// stands where the cursor went. Every change of the graph in the editor
// runs through here: a command that changed the graph is one step of the
// history, unless a step is open, which it then joins.
void RunCommand(TEditor& editor, const TEditorCommand& command);

// Opens a step: what changes from now until the matching EndStep, by
// every command run meanwhile, is one step (a follow, a drag). Steps nest;
// the outermost EndStep ends it, and an EndStep without its BeginStep does
// nothing.
void BeginStep(TEditor& editor);
void EndStep(TEditor& editor);
// A step is open.
bool StepOpen(const TEditor& editor);

// Where the history starts for this run: the graph as it is now.
void StartSteps(TEditor& editor);
// Ends the step in progress, whatever holds it open, and switches follow
// off. Undo, redo and leaving the editor do this first.
void EndAllSteps(TEditor& editor);

// Ends the step in progress, then gives back the graph, the current node
// and the edge start as they were before the last step done (Undo) or
// after the first step undone (Redo); nothing when there is none.
void UndoStep(TEditor& editor);
void RedoStep(TEditor& editor);

// Carries out one key's command; keys without one, and commands whose
// condition does not hold, do nothing.
void HandleEditorKey(TEditor& editor, const TScreenKey& key);

// Carries out what the mouse does on the drawing area; off it (on the
// panel, the frame, past the picture) the mouse moves nothing, though a
// release there ends a drag. A drag is one step, each other change one.
void HandleEditorMouse(TEditor& editor, const TScreenMouse& mouse);
// A drag in progress ends where it is (a key ends it).
void EndDrag(TEditor& editor);

// The key commands that the mouse gives too: Ins's new node at the cursor,
// and the weight boxes of C (the current node) and E (the edge from the
// edge start to the current node).
void NewNodeCommand(TEditor& editor);
void NodeWeightCommand(TEditor& editor);
void EdgeWeightCommand(TEditor& editor);
