#include "report_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "test_support/files.h"

std::string ReadGolden(const std::string& name) {
  const std::filesystem::path path =
      std::filesystem::path(VORNA_SOURCE_DIR) / "tests" / "report" / "golden" / name;
  EXPECT_TRUE(std::filesystem::is_regular_file(path)) << "missing golden file " << name;
  return ReadWholeFile(path);
}

std::vector<std::string> SplitLines(const std::string& report) {
  std::vector<std::string> lines;
  size_t start = 0;
  // A final CR LF leaves start equal to the size, so no empty line is added after it.
  while (start < report.size()) {
    size_t end = report.find('\n', start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "last line has no CR LF";
      lines.push_back(report.substr(start));
      break;
    }
    // The test end > start comes first because an empty line with a bare LF has no byte of its own
    // before the LF; at the start of the report, end - 1 would wrap round.
    EXPECT_TRUE(end > start && report[end - 1] == '\r') << "bare LF after line " << lines.size();
    size_t length = end > start && report[end - 1] == '\r' ? end - start - 1 : end - start;
    lines.push_back(report.substr(start, length));
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> SectionLines(const std::string& report, const std::string& heading) {
  std::vector<std::string> section;
  bool inside = false;
  for (const std::string& line : SplitLines(report)) {
    if (!inside && line.rfind(heading, 0) == 0) inside = true;
    if (!inside) continue;
    if (line.empty()) break;
    section.push_back(line);
  }
  return section;
}

bool HasLineStartingWith(const std::string& report, const std::string& prefix) {
  for (const std::string& line : SplitLines(report)) {
    if (line.rfind(prefix, 0) == 0) return true;
  }
  return false;
}
