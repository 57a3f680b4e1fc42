// The mouse in the editor: the cursor follows it over the drawing area
// (its motion and presses; a release leaves the cursor where the press put
// it), and a click of the left button chooses the node under it as the
// current node.
#include "display/hit_test.h"
#include "editor.h"

namespace {

void Choose(TEditor& e, int node) {
  if (node != e.Current) e.Redraw = true;
  e.Current = node;
  e.CursorToCurrent();
}

// The cursor goes where any button is pressed; the left one on a node
// puts it on the node instead.
void Press(TEditor& e, const TScreenMouse& mouse, TAreaPoint point) {
  e.Cursor = point;
  if (mouse.Button != TMouseButton::Left) return;
  const int node = NodeAt(e.Graph, point, AreaRectOf(mouse.Covers));
  if (node != 0) Choose(e, node);
}

}  // namespace

void HandleEditorMouse(TEditor& editor, const TScreenMouse& mouse) {
  if (!mouse.Pixel) return;
  const TAreaPoint point = AreaPointOf(*mouse.Pixel);
  if (!InDrawingArea(point)) return;
  RunCommand(editor, [&mouse, point](TEditor& e) {
    switch (mouse.Action) {
      case TMouseAction::Motion: e.Cursor = point; break;
      case TMouseAction::Press: Press(e, mouse, point); break;
      default: break;
    }
  });
}
