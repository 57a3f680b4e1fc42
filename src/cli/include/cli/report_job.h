// The batch report: read the graph, analyse it, write its report.
#pragma once

#include <cstdio>

#include "cli/batch_options.h"

// Runs the report the options describe; messages go to `err`, a report for
// standard output to `out`. Returns 0, or 1 when a file could not be read or
// written.
int RunReportJob(const TBatchOptions& options, std::FILE* out, std::FILE* err);
