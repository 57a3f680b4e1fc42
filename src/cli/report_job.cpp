#include "cli/report_job.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <string>

#include "analysis/run_analyses.h"
#include "codepage/cp437.h"
#include "graph/graph_file.h"
#include "graph/safe_file.h"
#include "report/report_name.h"
#include "report/report_writer.h"

namespace {

constexpr const char* StandardOutputName = "-";

// The messages are the desktop's, followed by the file they are about.
int ReportFailure(std::FILE* err, const char* message, const std::string& fileName) {
  std::fprintf(err, "vorna: %s %s\n", message, fileName.c_str());
  return 1;
}

bool WriteToStream(std::FILE* out, const std::string& text) {
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  return std::fflush(out) == 0 && written && !std::ferror(out);
}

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
  // A graph piped in by a slow producer is waited for, as a filter would.
  if (!ReadGraphFile(graph, options.GraphFile, TStreamWait::UntilEnd)) {
    return ReportFailure(err, "Error reading file.", options.GraphFile);
  }
  ClearResults(*graph);
  RunSelectedAnalyses(*graph, options.Analyses);
  std::string text = BuildReport(*graph, options.InputData, options.Analyses, options.Language);
  if (options.Encoding == TReportEncoding::Utf8) text = Cp437TextToUtf8(text);

  const std::string target = ReportTarget(options);
  if (target != StandardOutputName && IsTheGraphFile(target, options.GraphFile)) {
    return ReportFailure(err, "Error writing file.",
                         target + " (it is the graph file; choose another with --output)");
  }
  const bool written = target == StandardOutputName ? WriteToStream(out, text)
                                                    : WriteFileSafely(target, text);
  if (!written) {
    return ReportFailure(err, "Error writing file.",
                         target == StandardOutputName ? "(standard output)" : target);
  }
  return 0;
}
