#include "cli/job_files.h"

#include <string>
#include <system_error>

#include "cli/file_failure.h"
#include "codepage/printable_text.h"
#include "files/safe_file.h"
#include "graph/graph_file.h"

namespace {

// The output argument that names standard output.
constexpr const char* StandardOutputArgument = "-";

}  // namespace

std::unique_ptr<TGraph> ReadJobGraph(const std::string& graphFile, std::FILE* err) {
  std::unique_ptr<TGraph> graph;
  std::error_code error;
  if (ReadGraphFile(graph, graphFile, TStreamWait::UntilEnd, error)) return graph;
  ReportFileFailure(err, graphFile, ReadErrorText, error.message());
  return nullptr;
}

int WriteJobOutput(const std::string& target, std::string_view bytes,
                   const std::string& graphFile, std::string_view option, std::FILE* out,
                   std::FILE* err) {
  std::error_code error;
  if (target == StandardOutputArgument) {
    error = WriteToStream(out, bytes);
    return error ? ReportFileFailure(err, StandardOutputName, WriteErrorText, error.message()) : 0;
  }
  // An output named like the graph file (net.txt for net.txt) would lose
  // the graph to what is written.
  if (IsSameFile(target, graphFile)) {
    return ReportFileFailure(err, target, WriteErrorText,
                             "it is the graph file; choose another with " + std::string(option));
  }
  TWriteFailure failure;
  if (WriteFileSafely(target, bytes, TStreamWait::UntilEnd, failure)) return 0;
  std::string cause = failure.Error.message();
  if (!failure.KeptCopy.empty())
    cause += "; the old content is kept in " + PrintableText(failure.KeptCopy);
  return ReportFileFailure(err, target, WriteErrorText, cause);
}
