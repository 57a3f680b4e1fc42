// The batch picture: the graph file drawn as the View command shows it,
// written as a PNG, without a terminal.
#pragma once

#include <cstdio>

#include "cli/batch_options.h"

// Draws the graph the options name into the 640 x 480 graphics screen (its
// nodes on the default circle when the file has no positions; the file is
// never changed) and writes it as a PNG to the render path or --output ("-"
// is `out`), else beside the graph file.
// Returns 0, or 1 when a file could not be read or written.
int RunRenderJob(const TBatchOptions& options, std::FILE* out, std::FILE* err);
