#include "cli/batch.h"

#include "cli/batch_options.h"
#include "cli/report_job.h"
#include "cli/usage.h"

namespace {

void Print(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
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
      Print(out, UsageText);
      return 0;
    case TBatchAction::Version:
      Print(out, VersionText);
      return 0;
    case TBatchAction::Report:
      return RunReportJob(options, out, err);
    case TBatchAction::UsageError:
      break;
  }
  Print(err, options.Error + "\n");
  return 2;
}
