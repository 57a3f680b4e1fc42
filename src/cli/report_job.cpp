#include "cli/report_job.h"

#include <memory>
#include <string>

#include "cli/job_files.h"
#include "codepage/cp437.h"
#include "report/report_name.h"
#include "report/report_run.h"

int RunReportJob(const TBatchOptions& options, std::FILE* out, std::FILE* err) {
  std::unique_ptr<TGraph> graph = ReadJobGraph(options.GraphFile, err);
  if (!graph) return 1;
  const TReportOptions choices{options.InputData, static_cast<uint16_t>(options.Analyses & AnalysisAll),
                               options.Language};
  std::string text = AnalyseForReport(*graph, choices);
  if (options.Encoding == TReportEncoding::Utf8) text = Cp437TextToUtf8(text);
  const std::string target = options.HasOutput ? options.Output : ReportFileName(options.GraphFile);
  return WriteJobOutput(target, text, options.GraphFile, "--output", out, err);
}
