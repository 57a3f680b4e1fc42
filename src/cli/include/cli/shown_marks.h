// What --render --show draws onto the picture: Show's cheapest path or
// spanning tree, or one further analysis's result as Show more draws it,
// found by the same code the desktop uses; or why there is nothing to draw,
// in the batch's words.
#pragma once

#include <optional>
#include <string>

#include "cli/batch_options.h"
#include "display/result_picture.h"
#include "display/show_request.h"
#include "graph/graph.h"

struct TShownMarks {
  TShowPicture Show;                    // the path or the tree, when that was asked
  std::optional<TResultPicture> Result;  // a further result, when that was asked
};

// Runs the analysis the options' --show names (the nodes of the path and
// the flow from --from, A when not given, to --to, the graph's last node
// when not given) and fills `marks`. Empty when there is a picture, else
// the cause ("no path from F to A").
std::string FindShownMarks(TGraph& graph, const TBatchOptions& options, TShownMarks& marks);

// Draws the graph with the marks, as Show or Show more draws it.
void DrawShownMarks(const TGraph& graph, const TShownMarks& marks);
