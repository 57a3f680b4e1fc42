// One recorder a step algorithm, each in a file of its own; RecordSteps
// chooses among them.
#pragma once

#include "analysis/step_runs.h"

TStepRun RecordDijkstraSteps(const TGraph& graph, int from);
TStepRun RecordPrimSteps(const TGraph& graph, int from);
TStepRun RecordBreadthFirstSteps(const TGraph& graph, int from);
TStepRun RecordDepthFirstSteps(const TGraph& graph, int from);
TStepRun RecordTopologicalSteps(const TGraph& graph);
TStepRun RecordEulerSteps(const TGraph& graph);
TStepRun RecordFlowSteps(const TGraph& graph, int from, int to);
