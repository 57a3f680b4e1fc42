#include "report/report_run.h"

namespace {

void RunChosenAnalyses(TGraph& graph, const TReportOptions& options) {
  ClearResults(graph);
  RunSelectedAnalyses(graph, options.Analyses);
}

}  // namespace

std::string AnalyseForReport(TGraph& graph, const TReportOptions& options) {
  RunChosenAnalyses(graph, options);
  return BuildReport(graph, options.InputData, options.Analyses, options.Language);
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
