#include "display/show_results.h"

#include "bgi/graphics.h"
#include "display/graph_drawing.h"
#include "display/graphics_mode.h"
#include "display/show_request.h"

TShowOutcome ShowResults(TGraph& graph, TShowOptions& options, const TShowDialog& askUser) {
  if (!askUser(options)) return TShowOutcome::Cancelled;
  if (!EnterGraphics()) return TShowOutcome::NoGraphics;
  TShowPicture picture;
  if (!EnsurePositions(graph) || ResolveShowRequestWhy(graph, options, picture) != TShowRefusal::None) {
    LeaveGraphics();
    return TShowOutcome::CannotShow;
  }
  TPresenter& screen = *GraphicsScreen();
  DrawShowPicture(graph, picture);
  screen.Present(GraphicsFrame());
  WaitForKey(screen);
  LeaveGraphics();
  return TShowOutcome::Shown;
}
