#include "cli/steps_job.h"

#include <algorithm>
#include <memory>
#include <string>

#include "cli/file_failure.h"
#include "cli/job_files.h"
#include "codepage/printable_text.h"
#include "report/step_json.h"
#include "report/step_texts.h"

namespace {

// Every step's line, each after `prefix` and ended by a line feed.
std::string TextLines(const TGraph& graph, const TStepRun& run, TReportLanguage language,
                      const std::string& prefix) {
  if (run.Steps.empty()) return prefix + NoStepsLine(run, language) + "\n";
  std::string lines;
  for (size_t k = 0; k < run.Steps.size(); ++k) {
    lines.append(prefix).append(StepLine(graph, run, k, language)).append("\n");
  }
  return lines;
}

std::string JsonLines(const TStepRun& run, const std::string& fileName) {
  std::string lines;
  for (size_t k = 0; k < run.Steps.size(); ++k)
    lines.append(StepJson(fileName, run, k)).append("\n");
  return lines;
}

}  // namespace

int RunStepsJob(const TBatchOptions& options, std::FILE* out, std::FILE* err) {
  const std::unique_ptr<TGraph> graph = ReadJobGraph(options.GraphFile, err);
  if (!graph) return 1;
  const int nodeCount = std::clamp<int>(graph->NodeCount, 0, MaxNodes);
  const int from = options.FlowFrom ? options.FlowFrom : 1;
  const int to = options.FlowTo ? options.FlowTo : nodeCount;
  const TStepRun run = RecordSteps(*graph, options.StepAlgorithm, from, to);
  const TReportLanguage language = ReportLanguageOf(options.Language);
  const bool json = options.ReportFormat == TReportFormat::Json;
  const std::string& target = options.HasOutput ? options.Output : "-";
  if (run.Refusal != TStepRefusal::None) {
    if (json) {
      const std::string line = StepRefusalJson(options.GraphFile, run, nodeCount) + "\n";
      if (WriteJobOutput(target, line, options.GraphFile, "--output", out, err) != 0) return 1;
    }
    return ReportFileProblem(err, options.GraphFile, StepRefusalText(run, nodeCount, language));
  }
  const std::string prefix =
      options.GraphFiles.size() > 1 ? PrintableText(options.GraphFile) + ": " : std::string();
  const std::string lines =
      json ? JsonLines(run, options.GraphFile) : TextLines(*graph, run, language, prefix);
  return WriteJobOutput(target, lines, options.GraphFile, "--output", out, err);
}
