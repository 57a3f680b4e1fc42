// A graph made from its description, written as a graph file.
#pragma once

#include <cstdio>

#include "cli/batch_options.h"

// Makes the graph the options' request describes and writes it as the
// output graph file ("-" is `out`), safely: an old file survives a failed
// write. Returns 0, or 1 after naming the file when it could not be written.
int RunGenerateJob(const TBatchOptions& options, std::FILE* out, std::FILE* err);
