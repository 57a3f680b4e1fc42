#include <string>

#include "cli/exchange_jobs.h"
#include "cli/file_failure.h"
#include "cli/job_files.h"
#include "codepage/printable_text.h"
#include "exchange/graph_import.h"
#include "files/safe_file.h"
#include "graph/graph_file.h"

namespace {

constexpr const char* StandardInputArgument = "-";

bool ReadInput(const std::string& input, std::string& text, std::FILE* err) {
  std::error_code error;
  const std::string path = input == StandardInputArgument ? "/dev/stdin" : input;
  if (!ReadFileStart(path, text, LargestImport + 1, TStreamWait::UntilEnd, error)) {
    ReportFileFailure(err, input, ReadErrorText, error.message());
    return false;
  }
  if (text.size() > LargestImport) {
    ReportFileFailure(err, input, ReadErrorText, LargerThanLargestImport);
    return false;
  }
  return true;
}

// "vorna: FILE:LINE: REASON", as compilers name a place in a file.
int ReportRefusal(std::FILE* err, const std::string& input, const TImportResult& result) {
  const std::string message =
      "vorna: " + RefusalText(PrintableText(input), result.Line, PrintableText(result.Reason)) + "\n";
  (void)WriteToStream(err, message);
  return 1;
}

void ListRenamedNodes(std::FILE* err, const std::string& input, const TImportResult& result) {
  std::string list;
  for (const auto& [name, letter] : result.Renamed) {
    list += "vorna: " + PrintableText(input) + ": " + RenamedNodeText(PrintableText(name), letter) +
            "\n";
  }
  if (!list.empty()) (void)WriteToStream(err, list);
}

}  // namespace

int RunImportJob(const TBatchOptions& options, std::FILE* out, std::FILE* err) {
  std::string text;
  if (!ReadInput(options.GraphFile, text, err)) return 1;
  const TImportResult result = ImportGraph(text, options.Format, options.Directed);
  if (!result.Graph) return ReportRefusal(err, options.GraphFile, result);
  // Listed before the write, so the new letters are told even when the output then fails.
  ListRenamedNodes(err, options.GraphFile, result);
  return WriteJobOutput(options.Output, EncodeGraphFile(*result.Graph), options.GraphFile,
                        "--output", out, err);
}
