#include <memory>
#include <string>

#include "cli/exchange_jobs.h"
#include "cli/job_files.h"
#include "exchange/graph_export.h"
#include "report/report_name.h"

namespace {

// The report's name beside the graph, with the format's extension in the
// case the report's would have (NET.GRF gives NET.DOT).
std::string ExportFileName(const std::string& graphFile, TExchangeFormat format) {
  std::string name = ReportFileName(graphFile);
  const bool upper = name.ends_with(".TXT");
  name.resize(name.size() - 4);
  for (char c : ExchangeExtension(format)) name.push_back(upper && c >= 'a' ? c - 32 : c);
  return name;
}

}  // namespace

int RunExportJob(const TBatchOptions& options, std::FILE* out, std::FILE* err) {
  std::unique_ptr<TGraph> graph = ReadJobGraph(options.GraphFile, err);
  if (!graph) return 1;
  const std::string text = ExportGraph(*graph, options.Format);
  const std::string target =
      options.HasOutput ? options.Output : ExportFileName(options.GraphFile, options.Format);
  return WriteJobOutput(target, text, options.GraphFile, "--output", out, err);
}
