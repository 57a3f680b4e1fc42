/*
 * Runs one job over the graph files in turn, on a copy of the options whose GraphFile changes each
 * round.
 */
#include "cli/each_graph_file.h"

#include <string>

int RunForEachGraphFile(const TBatchOptions& options, TGraphFileJob job, std::FILE* out,
                        std::FILE* err) {
  TBatchOptions one = options;
  int status = 0;
  for (const std::string& graphFile : options.GraphFiles) {
    one.GraphFile = graphFile;
    if (job(one, out, err) != 0) status = 1;
  }
  return status;
}
