/*
 * Turns one graph file into text of the chosen format, complete in memory before any output is
 * opened, so a failed read leaves the target untouched.
 */
#include <memory>
#include <string>

#include "cli/exchange_jobs.h"
#include "cli/job_files.h"
#include "exchange/graph_export.h"
#include "report/report_name.h"

int RunExportJob(const TBatchOptions& options, std::FILE* out, std::FILE* err) {
  std::unique_ptr<TGraph> graph = ReadJobGraph(options.GraphFile, err);
  if (!graph) return 1;
  const std::string text = ExportGraph(*graph, options.Format);
  // Beside the graph, in the case its report's name would have (NET.GRF
  // gives NET.DOT).
  const std::string target = options.HasOutput
                                 ? options.Output
                                 : FileNameBesideGraph(options.GraphFile,
                                                       ExchangeExtension(options.Format));
  // The graph file's name goes along so that the writer can refuse a target that is the graph
  // itself.
  return WriteJobOutput(target, text, options.GraphFile, "--output", out, err);
}
