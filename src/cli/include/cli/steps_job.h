// The batch step-by-step run: an algorithm run on a graph file, each of its
// steps written as a line, for worksheets and for checking them.
#pragma once

#include <cstdio>

#include "cli/batch_options.h"

// Runs the options' algorithm on the graph file, from --from (A by default)
// and, for the flow, to --to (the last node by default), and writes its
// steps to the output ("-" is `out`): a sentence a line in the options'
// language, UTF-8, the file's name and ": " first when several graph files
// are given; or a JSON object a line. A refused run writes its reason on
// `err` (and, as JSON, its object to the output). Returns 0, or 1 when the
// run was refused or a file could not be read or written.
int RunStepsJob(const TBatchOptions& options, std::FILE* out, std::FILE* err);
