#include "cli/batch.h"

#include "cli/batch_options.h"
#include "cli/report_job.h"
#include "cli/usage.h"

namespace {

bool Print(std::FILE* stream, std::string_view text) {
  const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  return std::fflush(stream) == 0 && written;
}

// --help and --version fail like any other output that cannot be written.
int Answer(std::FILE* out, std::FILE* err, std::string_view text) {
  if (Print(out, text)) return 0;
  Print(err, "vorna: Error writing file. (standard output)\n");
  return 1;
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
      return RunReportJob(options, out, err);
    case TBatchAction::UsageError:
      break;
  }
  Print(err, options.Error + "\n");
  return 2;
}
