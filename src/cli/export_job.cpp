#include <memory>
#include <string>

#include "cli/exchange_jobs.h"
#include "cli/file_failure.h"
#include "cli/job_files.h"
#include "display/graph_drawing.h"
#include "exchange/graph_export.h"
#include "report/report_name.h"

int RunExportJob(const TBatchOptions& options, std::FILE* out, std::FILE* err) {
  std::unique_ptr<TGraph> graph = ReadJobGraph(options.GraphFile, err);
  if (!graph) return 1;
  // A picture needs every node somewhere: one without positions stands
  // where View would show it.
  if (NeedsPositions(options.Format) && !EnsurePositions(*graph)) {
    return ReportFileFailure(err, options.GraphFile, ReadErrorText, "Cannot allocate memory");
  }
  const std::string text = ExportGraph(*graph, options.Format);
  // Beside the graph, in the case its report's name would have (NET.GRF
  // gives NET.DOT).
  const std::string target = options.HasOutput
                                 ? options.Output
                                 : FileNameBesideGraph(options.GraphFile,
                                                       ExchangeExtension(options.Format));
  return WriteJobOutput(target, text, options.GraphFile, "--output", out, err);
}
