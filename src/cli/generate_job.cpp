#include "cli/generate_job.h"

#include <memory>

#include "cli/file_failure.h"
#include "cli/job_files.h"
#include "generate/graph_generator.h"
#include "graph/graph_file.h"

int RunGenerateJob(const TBatchOptions& options, std::FILE* out, std::FILE* err) {
  const std::unique_ptr<TGraph> graph = GenerateGraph(options.Generate);
  if (!graph) return ReportFileFailure(err, options.Output, WriteErrorText, "out of memory");
  return WriteJobOutput(options.Output, EncodeGraphFile(*graph), std::string(), "--output", out,
                        err);
}
