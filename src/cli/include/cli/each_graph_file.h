// Batch work on many graph files at once, as a teacher checks a class's
// homework: one job, run file by file.
#pragma once

#include <cstdio>

#include "cli/batch_options.h"

// A job that reads `options.GraphFile` and writes its result; returns 0, or
// 1 after printing one line about the failure to `err`.
using TGraphFileJob = int (*)(const TBatchOptions& options, std::FILE* out, std::FILE* err);

// Runs the job for each graph file in the order given, going on past a
// failure. Returns 0 when every file was done, else 1.
int RunForEachGraphFile(const TBatchOptions& options, TGraphFileJob job, std::FILE* out,
                        std::FILE* err);
