#include "display/view_graph.h"

#include "bgi/graphics.h"
#include "display/graph_drawing.h"
#include "display/graphics_mode.h"

namespace {

// One whole key: an extended key's scan code is taken with its 0, so that
// it is not left behind for the next graphics command.
void WaitForKey(TPresenter& screen) {
  if (screen.ReadKey() == 0) screen.ReadKey();
}

}  // namespace

bool ViewGraph(TGraph& graph) {
  if (!EnterGraphics()) return false;
  TPresenter& screen = *GraphicsScreen();
  if (EnsurePositions(graph)) DrawGraph(graph, 0, 0, nullptr);
  screen.Present(GraphicsFrame());
  WaitForKey(screen);
  LeaveGraphics();
  return true;
}
