// Running the editor's commands: what every command is followed by.
#include "editor.h"

namespace {

// With follow on, the current node goes where the cursor went.
void FollowCursor(TEditor& e) {
  if (!e.Follow || e.Count() < 1) return;
  if (NodePosition(e.Graph, e.Current) == e.Cursor) return;
  SetNodePosition(e.Graph, e.Current, e.Cursor);
  e.Redraw = true;
}

}  // namespace

void RunCommand(TEditor& editor, const TEditorCommand& command) {
  command(editor);
  FollowCursor(editor);
}
