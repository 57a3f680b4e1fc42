/*
 * Shows the graph until a key; without memory for positions it skips DrawGraph but still presents
 * and waits.
 */
#include "display/view_graph.h"

#include "bgi/graphics.h"
#include "display/graph_drawing.h"
#include "display/graphics_mode.h"

bool ViewGraph(TGraph& graph) {
  if (!EnterGraphics()) return false;
  TPresenter& screen = *GraphicsScreen();
  if (EnsurePositions(graph)) DrawGraph(graph, 0, 0, nullptr);
  screen.Present(GraphicsFrame());
  WaitForKey(screen);
  LeaveGraphics();
  return true;
}
