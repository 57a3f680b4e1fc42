#include "bgi/graphics.h"
#include "display/further_results.h"
#include "display/graphics_mode.h"

TResultOutcome ShowFurtherResult(TGraph& graph, TResultOptions& options, const TResultDialog& askUser) {
  if (!askUser(options)) return {};
  TResultPicture picture;
  TResultOutcome outcome;
  outcome.Reason = ResolveFurtherResult(graph, options, picture, outcome.Detail);
  if (outcome.Reason != TNothingToShow::None) {
    outcome.Outcome = TShowOutcome::CannotShow;
    return outcome;
  }
  return ShowOnGraphicsScreen(graph, [&graph, &picture](TPresenter& screen) {
    DrawResultPicture(graph, picture);
    screen.Present(GraphicsFrame());
    WaitForKey(screen);
  });
}

TResultOutcome ShowOnGraphicsScreen(TGraph& graph, const std::function<void(TPresenter& screen)>& show) {
  if (!EnterGraphics()) return {TShowOutcome::NoGraphics, TNothingToShow::None, {}};
  if (!EnsurePositions(graph)) {
    LeaveGraphics();
    return {TShowOutcome::CannotShow, TNothingToShow::NoResult, {}};
  }
  show(*GraphicsScreen());
  LeaveGraphics();
  return {TShowOutcome::Shown, TNothingToShow::None, {}};
}
