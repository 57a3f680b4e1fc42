#include "report/report_run.h"

#include "files/safe_file.h"

std::string AnalyseForReport(TGraph& graph, const TReportOptions& options) {
  ClearResults(graph);
  RunSelectedAnalyses(graph, options.Analyses);
  return BuildReport(graph, options.InputData, options.Analyses, options.Language);
}

bool RunReport(TGraph& graph, const std::string& fileName, const TReportOptions& options) {
  return WriteFileSafely(fileName, AnalyseForReport(graph, options), TStreamWait::Bounded);
}
