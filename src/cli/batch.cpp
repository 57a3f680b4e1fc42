#include "cli/batch.h"

#include "cli/batch_options.h"
#include "cli/compare_job.h"
#include "cli/exchange_jobs.h"
#include "cli/each_graph_file.h"
#include "cli/file_failure.h"
#include "cli/generate_job.h"
#include "cli/render_job.h"
#include "cli/report_job.h"
#include "cli/steps_job.h"
#include "cli/usage.h"

namespace {

// --help and --version fail like any other output that cannot be written.
int Answer(std::FILE* out, std::FILE* err, std::string_view text) {
  const std::error_code error = WriteToStream(out, text);
  if (!error) return 0;
  return ReportFileFailure(err, StandardOutputName, WriteErrorText, error.message());
}

}  // namespace

// Every option but the desktop's own makes the call a batch one, so that a
// mistyped option gets the usage hint instead of starting the desktop.
bool IsBatchCommand(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (argument == "--") return false;
    if (argument.size() < 2 || argument[0] != '-') continue;
    if (!IsDesktopOption(argument.substr(0, argument.find('=')))) return true;
  }
  return false;
}

int RunBatch(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* err) {
  const TBatchOptions options = ParseBatchOptions(arguments);
  switch (options.Action) {
    case TBatchAction::Help:
      return Answer(out, err, UsageText);
    case TBatchAction::Version:
      return Answer(out, err, VersionText);
    case TBatchAction::Report:
      return RunForEachGraphFile(options, RunReportJob, out, err);
    case TBatchAction::Render:
      return RunForEachGraphFile(options, RunRenderJob, out, err);
    case TBatchAction::Export:
      return RunForEachGraphFile(options, RunExportJob, out, err);
    case TBatchAction::Import:
      return RunImportJob(options, out, err);
    case TBatchAction::Compare:
      return RunCompareJob(options, out, err);
    case TBatchAction::Steps:
      return RunForEachGraphFile(options, RunStepsJob, out, err);
    case TBatchAction::Generate:
      return RunGenerateJob(options, out, err);
    case TBatchAction::UsageError:
      break;
  }
  (void)WriteToStream(err, options.Error + "\n");
  return 2;
}
