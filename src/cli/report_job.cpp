#include "cli/report_job.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <string>

#include "analysis/run_analyses.h"
#include "cli/file_failure.h"
#include "codepage/cp437.h"
#include "graph/graph_file.h"
#include "files/safe_file.h"
#include "report/report_name.h"
#include "report/report_writer.h"

namespace {

// The --output value that names standard output.
constexpr const char* StandardOutputArgument = "-";

std::string ReportTarget(const TBatchOptions& options) {
  return options.HasOutput ? options.Output : ReportFileName(options.GraphFile);
}

// A graph file named like its report (net.txt gives net.txt) or an --output
// naming the graph file would lose the graph to its own report.
bool IsTheGraphFile(const std::string& target, const std::string& graphFile) {
  std::error_code error;
  return std::filesystem::equivalent(target, graphFile, error) && !error;
}

}  // namespace

int RunReportJob(const TBatchOptions& options, std::FILE* out, std::FILE* err) {
  std::unique_ptr<TGraph> graph;
  std::error_code error;
  // A graph piped in by a slow producer, or a named pipe whose writer comes
  // later, is waited for, as a filter would.
  if (!ReadGraphFile(graph, options.GraphFile, TStreamWait::UntilEnd, error)) {
    return ReportFileFailure(err, options.GraphFile, ReadErrorText, error.message());
  }
  ClearResults(*graph);
  RunSelectedAnalyses(*graph, options.Analyses);
  std::string text = BuildReport(*graph, options.InputData, options.Analyses, options.Language);
  if (options.Encoding == TReportEncoding::Utf8) text = Cp437TextToUtf8(text);

  const std::string target = ReportTarget(options);
  if (target == StandardOutputArgument) {
    error = WriteToStream(out, text);
    return error ? ReportFileFailure(err, StandardOutputName, WriteErrorText, error.message()) : 0;
  }
  if (IsTheGraphFile(target, options.GraphFile)) {
    return ReportFileFailure(err, target, WriteErrorText,
                             "it is the graph file; choose another with --output");
  }
  return WriteFileSafely(target, text, error)
             ? 0
             : ReportFileFailure(err, target, WriteErrorText, error.message());
}
