// The files of a batch job: the graph it reads and the file it writes,
// with the messages the batch command gives when either fails.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "graph/graph.h"

// Reads the graph file, waiting for a slow producer or a named pipe's
// writer as a filter would. Null after printing the message when it fails.
std::unique_ptr<TGraph> ReadJobGraph(const std::string& graphFile, std::FILE* err);

// Writes `bytes` to `target` as a whole ("-" is `out`), never over the
// graph file itself (the message names `option`, which chooses another);
// the old file stays when the write fails. Returns the exit status: 0, or 1
// after printing the message.
int WriteJobOutput(const std::string& target, std::string_view bytes,
                   const std::string& graphFile, std::string_view option, std::FILE* out,
                   std::FILE* err);
