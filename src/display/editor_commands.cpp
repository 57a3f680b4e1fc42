// Running the editor's commands: the current node following the cursor,
// and each command that changed the graph recorded as a step.
#include <new>

#include "editor.h"

namespace {

// With follow on, the current node goes where the cursor went.
void FollowCursor(TEditor& e) {
  if (!e.Follow || e.Count() < 1) return;
  if (NodePosition(e.Graph, e.Current) == e.Cursor) return;
  SetNodePosition(e.Graph, e.Current, e.Cursor);
  e.Redraw = true;
}

// The step ends: when the graph changed since the last one, the states
// before and after are recorded. Without memory for a state the history
// is dropped, so that no undo gives a wrong graph.
void Commit(TEditor& e) {
  TOpenStep& step = e.Step;
  if (!step.Recording || SameInput(e.Graph, step.Graph)) return;
  try {
    TEditState after{InputOf(e.Graph, step.Graph), e.Current, e.Start};
    TEditState before{step.Graph, step.Current, step.Start};
    step.Graph = after.Graph;
    e.History.Record({std::move(before), std::move(after)});
  } catch (const std::bad_alloc&) {
    e.History.Clear();
    step.Recording = false;
  }
}

// The graph and the selection become a state of the history, which the
// next step starts from. False when memory ran out; nothing changed then.
bool Restore(TEditor& e, const TEditState& state) {
  if (!SetInput(e.Graph, state.Graph)) return false;
  e.Current = state.Current;
  e.Start = state.Start;
  e.Step.Graph = state.Graph;
  e.Redraw = true;
  return true;
}

}  // namespace

void RunCommand(TEditor& editor, const TEditorCommand& command) {
  BeginStep(editor);
  command(editor);
  FollowCursor(editor);
  EndStep(editor);
}

void BeginStep(TEditor& editor) {
  TOpenStep& step = editor.Step;
  if (step.Depth++ > 0) return;
  step.Current = editor.Current;
  step.Start = editor.Start;
}

void EndStep(TEditor& editor) {
  TOpenStep& step = editor.Step;
  if (step.Depth == 0) return;
  if (--step.Depth == 0) Commit(editor);
}

bool StepOpen(const TEditor& editor) { return editor.Step.Depth > 0; }

void StartSteps(TEditor& editor) {
  TOpenStep& step = editor.Step;
  try {
    step.Graph = InputOf(editor.Graph, editor.History.Latest());
  } catch (const std::bad_alloc&) {
    editor.History.Clear();
    step.Recording = false;
  }
}

void EndAllSteps(TEditor& editor) {
  editor.Follow = false;
  if (editor.Step.Depth == 0) return;
  editor.Step.Depth = 0;
  Commit(editor);
}

void UndoStep(TEditor& editor) {
  EndAllSteps(editor);
  const TEditStep* step = editor.History.Undo();
  if (step && !Restore(editor, step->Before)) editor.History.Redo();
}

void RedoStep(TEditor& editor) {
  EndAllSteps(editor);
  const TEditStep* step = editor.History.Redo();
  if (step && !Restore(editor, step->After)) editor.History.Undo();
}
