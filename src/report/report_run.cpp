#include "report/report_run.h"

#include "report/extra_report.h"

namespace {

void RunChosenAnalyses(TGraph& graph, const TReportOptions& options) {
  ClearResults(graph);
  RunSelectedAnalyses(graph, options.Analyses);
}

}  // namespace

std::string AnalyseForReport(TGraph& graph, const TReportOptions& options) {
  return AnalyseForReport(graph, options, options.Analyses, TExtraRequest{});
}

std::string AnalyseForReport(TGraph& graph, const TReportOptions& options, uint32_t analyses,
                             const TExtraRequest& request, TReportEncoding encoding) {
  RunChosenAnalyses(graph, options);
  std::string report =
      BuildReport(graph, options.InputData, options.Analyses, options.Language, encoding);
  if ((analyses & AnalysisExtra) == 0) return report;
  const TExtraResults results = RunExtraAnalyses(graph, analyses, request);
  AppendExtraSection(report, BuildExtraSection(graph, results, options.Language, encoding));
  return report;
}

bool RunReport(TGraph& graph, const std::string& fileName, const TReportOptions& options) {
  TWriteFailure ignored;
  return RunReport(graph, fileName, options, ignored);
}

bool RunReport(TGraph& graph, const std::string& fileName, const TReportOptions& options,
               TWriteFailure& failure) {
  RunChosenAnalyses(graph, options);
  return WriteReport(graph, fileName, options.InputData, options.Analyses, options.Language,
                     failure);
}
