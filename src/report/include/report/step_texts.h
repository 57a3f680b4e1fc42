// What each step of a step-by-step run did, and why a run was refused, in
// English or Hungarian: one sentence each, for the command line's lines and
// the graphics screen's alike. The texts are UTF-8, the Hungarian ones with
// their own letters; StepTextOnScreen turns them into the code page 437
// bytes the graphics font draws.
//
// Nodes are written as letters, as the report writes them: an edge as "BC"
// (its walking way, its tree node first), a path or cycle as "ACD", a list
// of nodes as "C D".
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "analysis/step_runs.h"
#include "report/report_texts.h"

// Step `index` (from 0) of the graph's run with steps, numbered among them:
// "Step 3 of 7: C settled at cost 9, from A", "3/7. lépés: ...". The
// topological order's step names the nodes it makes ready, those the taken
// node leads to.
std::string StepLine(const TGraph& graph, const TStepRun& run, size_t index,
                     TReportLanguage language);

// The line of a run that is not refused and has no step: a flow of 0 or a
// directed graph without nodes. "No steps: the flow from A to D is 0".
std::string NoStepsLine(const TStepRun& run, TReportLanguage language);

// Why a refused run was refused, naming what its refusal names: "Dijkstra
// cannot take the negative weight of the edge BC". The node count is the
// graph's, kept to 0..26, for the nodes a missing node is not among.
std::string StepRefusalText(const TStepRun& run, int nodeCount, TReportLanguage language);

// The node a NoSuchNode refusal names: From when it is missing, else To.
int MissingNode(const TStepRun& run, int nodeCount);

// The text in code page 437, as the report's Hungarian is written there:
// ő as ô, ű as û, Á as Å; any other letter the code page lacks as '?'.
std::string StepTextOnScreen(std::string_view utf8);

// The pattern with %1, %2, ... standing for the values in their order; a
// mark without its value stays as it is. The sentences above and the texts
// the graphics screen shows beside a step are filled by it.
std::string FillStepPattern(std::string_view pattern, std::initializer_list<std::string_view> values);
