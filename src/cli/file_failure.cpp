#include "cli/file_failure.h"

#include <cerrno>
#include <string>

#include "codepage/printable_text.h"

int ReportFileFailure(std::FILE* err, std::string_view fileName, std::string_view message,
                      std::string_view cause) {
  std::string problem(message);
  problem.append(" (").append(cause).append(")");
  return ReportFileProblem(err, fileName, problem);
}

int ReportFileProblem(std::FILE* err, std::string_view fileName, std::string_view problem) {
  std::string line = "vorna: ";
  line.append(PrintableText(fileName)).append(": ").append(problem).append("\n");
  (void)WriteToStream(err, line);
  return 1;
}

std::error_code WriteToStream(std::FILE* stream, std::string_view text) {
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  const bool flushed = std::fflush(stream) == 0;
  if (written && flushed && !std::ferror(stream)) return {};
  // A stream keeps only a flag; the cause is the errno its failed write left.
  return {errno != 0 ? errno : EIO, std::generic_category()};
}
