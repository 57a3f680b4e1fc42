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

}  // namespace

void DrawPending(TEditor& editor) {
  if (!editor.Redraw) return;
  DrawGraph(editor.Graph, editor.Current, editor.Start, nullptr);
  editor.Redraw = false;
}

// The cursor is drawn before each key and erased after it, so it is never
// part of what a command draws. The graph is drawn only once the keys are
// caught up: a held key then costs one drawing, not one per repeat.
void EditGraph(TGraph& graph) {
  TPresenter* screen = GraphicsScreen();
  if (screen == nullptr || !PrepareBlocks(graph)) return;
  DrawScreen();
  TEditor editor{graph};
  while (true) {
    if (!screen->KeyPressed()) DrawPending(editor);
    DrawCursor(editor.Cursor);
    const TScreenKey key = ReadScreenKey(*screen);
    DrawCursor(editor.Cursor);
    if (!key.Extended && key.Code == Esc) break;
    HandleEditorKey(editor, key);
  }
  FinishEditing(graph);
}

bool EditCommand(TGraph& graph) {
  if (!EnterGraphics()) return false;
  EditGraph(graph);
  ClearResults(graph);
  LeaveGraphics();
  return true;
}
