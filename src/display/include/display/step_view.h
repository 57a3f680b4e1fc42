// Step through: one of the classic algorithms of the step runs shown on the
// graphics screen one step at a time. Each step is drawn on the graph (what
// is done, what the step looks at, what waits) with a table of the
// algorithm's state in the strip left of the drawing area and a line at the
// foot of the screen saying what the step did, in English or Hungarian.
// Right or Space and the wheel down step forward, Left and the wheel up
// back, Home and End go to the first and the last step, and Esc alone ends
// it: a click does nothing, so that it never ends the run unasked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "analysis/step_runs.h"
#include "bgi/graphics.h"
#include "display/further_results.h"
#include "display/result_picture.h"
#include "display/show_results.h"
#include "graph/graph.h"
#include "present/presenter.h"

// The Step through dialog's data record, in the order its controls transfer
// it. A To field left empty stands for the graph's last node.
struct TStepOptions {
  uint16_t Algorithm = 0;  // the row of StepAlgorithms
  TLetterField From;       // A
  TLetterField To{0, 'A'};
  uint16_t Language = 0;  // 0 English, 1 Hungarian
};
static_assert(sizeof(TStepOptions) == 8, "the dialog transfers 2 + 2 + 2 + 2 bytes");

// Runs the Step through dialog on the record; false when the user cancelled
// it (the record is then as it was).
using TStepDialog = std::function<bool(TStepOptions& options)>;

// The colours of a step, each with the mark its node's texts carry, so
// that a picture without colours reads too: what the step looks at (its
// node, its edge; the flow's path) ">", what is done "*", what waits "?".
inline constexpr int StepNowColour = Yellow;
inline constexpr int StepDoneColour = LightGreen;
inline constexpr int StepWaitingColour = LightMagenta;
inline constexpr int StepSinkColour = LightRed;  // the flow's To
inline constexpr int StepLineColour = White;

// The line saying what the step did, at the foot of the screen below the
// legend's last line, across the whole width.
inline constexpr int StepLineLeft = LegendLeft;
inline constexpr int StepLineTop = ScreenHeight - 8;
// The strip's rows: the legend's lists, then the table, then the keys in
// its last two rows.
inline constexpr int StepKeyRows = 2;
inline constexpr int StepStripRows = LegendLines - StepKeyRows;
// A table cell is StepCellWidth characters, wider only for a value that
// needs it. Each row of the table is one text, so that no two texts meet
// where the picture is shown smaller and its texts keep their size: a cell
// a row in its node's colour while the rows suffice, else two cells a row,
// the second from StepCellColumn, in NodeColour, their marks telling what
// each node is.
inline constexpr std::size_t StepCellWidth = 10;
inline constexpr std::size_t StepCellColumn = 11;

struct TStepPicture {
  // The graph's marks, node colours and labels, and the legend's title and
  // lists.
  TResultPicture Graph;
  // The rows of the table below the legend.
  std::vector<TLegendLine> Table;
  std::vector<TLegendLine> Keys;
  std::string Line;  // "Step 3 of 7: C settled at cost 9, from A"
};

// The picture of the run's step numbered `step` from 0, which the run has,
// its texts in `language` (0 English, else Hungarian) in code page 437.
TStepPicture StepPicture(const TGraph& graph, const TStepRun& run, std::size_t step, uint16_t language);

// Draws the graph with the step over it, the strip and the line. Needs
// NodeX and NodeY, as DrawGraph.
void DrawStepPicture(const TGraph& graph, const TStepPicture& picture);

// The run the options ask for, on the graph's input data; the reason there
// is nothing to step through otherwise (a refused run, or one without
// steps), with its Detail.
TNothingToShow ResolveStepRun(const TGraph& graph, const TStepOptions& options, TStepRun& run,
                              std::string& detail);

// Shows the run's steps, which it has, from the first, moving by the keys
// and the wheel until Esc.
void StepThrough(TPresenter& screen, const TGraph& graph, const TStepRun& run, uint16_t language);

// Asks with the dialog, records the run, and when it has steps shows them
// on the graphics screen until Esc. A graph without positions gets them on
// the default circle, and keeps them; the graph is not changed otherwise.
// When there is nothing to show, graphics are not started at all.
TResultOutcome ShowSteps(TGraph& graph, TStepOptions& options, const TStepDialog& askUser);
