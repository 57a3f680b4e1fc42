// Show more: one further analysis result drawn onto the graph on the
// graphics screen, as Show draws a path, until a key or a click. The dialog
// and the messages belong to the desktop: the caller hands the dialog in
// and says why nothing could be shown.
#pragma once

#include <functional>
#include <string>

#include "display/further_pictures.h"
#include "display/show_results.h"
#include "graph/graph.h"
#include "present/presenter.h"

struct TResultOutcome {
  TShowOutcome Outcome = TShowOutcome::Cancelled;
  TNothingToShow Reason = TNothingToShow::None;  // when Outcome is CannotShow
  std::string Detail;                            // node letters for the reason
};

// Runs the Show Result dialog on the record; false when the user cancelled
// it (the record is then as it was).
using TResultDialog = std::function<bool(TResultOptions& options)>;

// Shows something on the graphics screen: starts graphics, gives a graph
// without positions its places on the default circle (it keeps them), lets
// `show` draw and read input, and brings the desktop back. NoGraphics when
// graphics cannot start; CannotShow with NoResult when memory for the
// positions ran out.
TResultOutcome ShowOnGraphicsScreen(TGraph& graph, const std::function<void(TPresenter& screen)>& show);

// Asks with the dialog, runs the analysis, and when there is something to
// draw shows it on the graphics screen until a key or a click. A graph
// without positions gets them on the default circle, and keeps them; the
// graph is not changed otherwise. When there is nothing to draw, graphics
// are not started at all.
TResultOutcome ShowFurtherResult(TGraph& graph, TResultOptions& options, const TResultDialog& askUser);
