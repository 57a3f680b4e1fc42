#include "cli/report_job.h"

#include <memory>
#include <string>

#include "cli/file_failure.h"
#include "cli/job_files.h"
#include "report/json_report.h"
#include "report/report_name.h"
#include "report/report_run.h"

namespace {

// A node --from or --to names must be one of this graph's; the message
// says which nodes it has.
int CheckFlowNode(const TBatchOptions& options, const TGraph& graph, const char* option,
                  int node, std::FILE* err) {
  const int count = graph.NodeCount;
  if (node == 0 || node <= count) return 0;
  const std::string given = std::string(option) + "=" + NodeLetter(node);
  const std::string nodes = count <= 0 ? std::string("it has no nodes")
                            : count == 1 ? std::string("its only node is A")
                                         : std::string("its nodes are A to ") + NodeLetter(count);
  return ReportFileFailure(err, options.GraphFile, given + " names no node of the graph", nodes);
}

}  // namespace

int RunReportJob(const TBatchOptions& options, std::FILE* out, std::FILE* err) {
  std::unique_ptr<TGraph> graph = ReadJobGraph(options.GraphFile, err);
  if (!graph) return 1;
  if (CheckFlowNode(options, *graph, "--from", options.FlowFrom, err) != 0 ||
      CheckFlowNode(options, *graph, "--to", options.FlowTo, err) != 0) {
    return 1;
  }
  const TExtraRequest request{.FlowFrom = options.FlowFrom ? options.FlowFrom : 1,
                              .FlowTo = options.FlowTo};
  if (options.ReportFormat == TReportFormat::Json) {
    // One line per graph file, all of them on standard output unless one
    // file's line goes to --output.
    const std::string line = AnalyseForJson(*graph, options.GraphFile, options.Analyses, request);
    return WriteJobOutput(options.HasOutput ? options.Output : "-", line, options.GraphFile,
                          "--output", out, err);
  }
  const TReportOptions choices{options.InputData, static_cast<uint16_t>(options.Analyses & AnalysisAll),
                               options.Language};
  const std::string text =
      AnalyseForReport(*graph, choices, options.Analyses, request, options.Encoding);
  const std::string target = options.HasOutput ? options.Output : ReportFileName(options.GraphFile);
  return WriteJobOutput(target, text, options.GraphFile, "--output", out, err);
}
