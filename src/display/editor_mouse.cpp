// The mouse in the editor. The cursor follows it over the drawing area
// (its motion and presses; a release leaves the cursor where the press put
// it). The left button on a node makes it current and drags it while held;
// elsewhere it puts the cursor there. A double click opens the node's
// weight box, or the weight box of the edge whose middle or weight it hit,
// or puts a new node on the empty area. The right button on a node joins
// it to the current node, as S and then Space would: the current node
// becomes the edge start and the clicked one current, so that clicking
// node after node draws a chain.
#include "display/editor_operations.h"
#include "display/hit_test.h"
#include "editor.h"

namespace {

bool IsNode(const TEditor& e, int node) { return node >= 1 && node <= e.Count(); }

void Choose(TEditor& e, int node) {
  if (node != e.Current) e.Redraw = true;
  e.Current = node;
  e.CursorToCurrent();
}

// What a double click of the left button does where it landed.
void DoubleClick(TEditor& e, int node, const std::optional<TEdgeEnds>& edge) {
  if (node != 0) {
    Choose(e, node);
    NodeWeightCommand(e);
  } else if (edge) {
    e.Start = edge->From;
    Choose(e, edge->To);
    e.Redraw = true;
    EdgeWeightCommand(e);
  } else {
    NewNodeCommand(e);
  }
}

// The press opens the step that the drag's moves join, up to the release.
void LeftPress(TEditor& e, const TScreenMouse& mouse, TAreaPoint point) {
  EndDrag(e);
  const TAreaRect covers = AreaRectOf(mouse.Covers);
  const int node = NodeAt(e.Graph, point, covers);
  if (mouse.Double) {
    DoubleClick(e, node, node == 0 ? EdgeAt(e.Graph, point, covers) : std::nullopt);
    return;
  }
  if (node == 0) return;
  Choose(e, node);
  e.Dragged = node;
  BeginStep(e);
}

// Only the edge from the old current node to the clicked one changes in a
// directed graph; both directions at once while undirected, as Space does.
void RightPress(TEditor& e, const TScreenMouse& mouse, TAreaPoint point) {
  const int node = NodeAt(e.Graph, point, AreaRectOf(mouse.Covers));
  if (node == 0) return;
  e.Start = IsNode(e, e.Current) ? e.Current : 0;
  Choose(e, node);
  e.Redraw = true;
  if (!e.HasEdgeEnds()) return;
  if (e.Graph.Directed) ToggleArc(e.Graph, e.Start, e.Current);
  else ToggleEdge(e.Graph, e.Start, e.Current);
}

void Press(TEditor& e, const TScreenMouse& mouse, TAreaPoint point) {
  e.Cursor = point;
  if (mouse.Button == TMouseButton::Left) LeftPress(e, mouse, point);
  else if (mouse.Button == TMouseButton::Right) RightPress(e, mouse, point);
}

// The dragged node stands where the mouse is. A drag whose node is gone,
// or whose step something else ended, is over.
void Motion(TEditor& e, const TScreenMouse& mouse, TAreaPoint point) {
  e.Cursor = point;
  if (e.Dragged == 0 || mouse.Button != TMouseButton::Left) return;
  if (!StepOpen(e) || !IsNode(e, e.Dragged)) {
    e.Dragged = 0;
    return;
  }
  if (NodePosition(e.Graph, e.Dragged) == point) return;
  SetNodePosition(e.Graph, e.Dragged, point);
  e.Redraw = true;
}

bool IsLeftRelease(const TScreenMouse& mouse) {
  return mouse.Action == TMouseAction::Release &&
         (mouse.Button == TMouseButton::Left || mouse.Button == TMouseButton::None);
}

}  // namespace

void EndDrag(TEditor& editor) {
  if (editor.Dragged == 0) return;
  editor.Dragged = 0;
  EndStep(editor);
}

void HandleEditorMouse(TEditor& editor, const TScreenMouse& mouse) {
  if (IsLeftRelease(mouse)) {
    EndDrag(editor);
    return;
  }
  if (!mouse.Pixel) return;
  const TAreaPoint point = AreaPointOf(*mouse.Pixel);
  if (!InDrawingArea(point)) return;
  RunCommand(editor, [&mouse, point](TEditor& e) {
    switch (mouse.Action) {
      case TMouseAction::Motion: Motion(e, mouse, point); break;
      case TMouseAction::Press: Press(e, mouse, point); break;
      default: break;
    }
  });
}
