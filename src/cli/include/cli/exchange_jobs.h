// The exchange with other tools: a graph file written in their formats, and
// their files read into a graph file.
#pragma once

#include <cstdio>

#include "cli/batch_options.h"

// Writes the graph file in the options' format, beside it (net.grf gives
// net.dot) or to the output ("-" is `out`). Returns 0, or 1 when a file
// could not be read or written.
int RunExportJob(const TBatchOptions& options, std::FILE* out, std::FILE* err);

// Reads the input ("-" is standard input) in the options' format and writes
// it as the output graph file. A refused input is named on `err` with its
// line and the reason, and nothing is written; renamed nodes are listed on
// `err`. Returns 0, or 1 when refused or a file could not be read or written.
int RunImportJob(const TBatchOptions& options, std::FILE* out, std::FILE* err);
