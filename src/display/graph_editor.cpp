#include "display/graph_editor.h"

#include "bgi/graphics.h"
#include "display/editor_operations.h"
#include "display/editor_screen.h"
#include "display/graph_drawing.h"
#include "display/graphics_mode.h"
#include "editor.h"
#include "term/keys.h"

namespace {

constexpr uint8_t Esc = KeyCharCode(kbEsc);

// The blocks every key may rely on. The adjacency made for a graph from a
// file without one starts with no edges; nodes from a file without
// positions go on the circle, as View shows them.
bool PrepareBlocks(TGraph& graph) {
  return EnsureBlock(graph.Adjacency) && EnsurePositions(graph);
}

void DrawScreen() {
  SetLineStyle(SolidLn, 0, NormWidth);
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetTextJustify(LeftText, TopText);
  DrawHelpPanel();
  DrawEditorFrame();
  ViewDrawArea();
}

// With follow on, the current node goes where the cursor went.
void Follow(TEditor& e) {
  if (!e.Follow || e.Count() < 1) return;
  if (NodePosition(e.Graph, e.Current) == e.Cursor) return;
  SetNodePosition(e.Graph, e.Current, e.Cursor);
  e.Redraw = true;
}

}  // namespace

void DrawPending(TEditor& editor) {
  if (!editor.Redraw) return;
  DrawGraph(editor.Graph, editor.Current, editor.Start, nullptr);
  editor.Redraw = false;
}

// The cursor is drawn before each event and erased after it, so it is
// never part of what a command draws. The graph is drawn only once the
// events are caught up: a held key or a quick drag then costs one drawing,
// not one per repeat or motion. While the editor runs the mouse is read
// moving without a button too, so that the cursor follows it.
void EditGraph(TGraph& graph) {
  TPresenter* screen = GraphicsScreen();
  if (screen == nullptr || !PrepareBlocks(graph)) return;
  DrawScreen();
  TEditor editor{graph};
  screen->ReportMotion(true);
  while (true) {
    if (!screen->EventWaiting()) DrawPending(editor);
    DrawCursor(editor.Cursor);
    const TScreenEvent event = ReadScreenEvent(*screen);
    DrawCursor(editor.Cursor);
    if (event.IsKey() && !event.Key.Extended && event.Key.Code == Esc) break;
    if (event.IsKey()) HandleEditorKey(editor, event.Key);
    else HandleEditorMouse(editor, event.Mouse);
    Follow(editor);
  }
  screen->ReportMotion(false);
  FinishEditing(graph);
}

bool EditCommand(TGraph& graph) {
  if (!EnterGraphics()) return false;
  EditGraph(graph);
  ClearResults(graph);
  LeaveGraphics();
  return true;
}
