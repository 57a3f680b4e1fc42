#include "report/report_name.h"

#include <string_view>

#include "codepage/letter_case.h"

namespace {

// The added extension follows the case of what it replaces, or of the name
// when there is no extension or the extension has no letters.
std::string_view TextExtensionFor(std::string_view base, std::string_view oldExtension) {
  std::string_view model = HasLetters(oldExtension) ? oldExtension : base;
  return WantsLowerExtension(model) ? ".txt" : ".TXT";
}

}  // namespace

std::string ReportFileName(const std::string& graphFileName) {
  if (graphFileName.empty()) return "REPORT.TXT";
  const size_t slash = graphFileName.rfind('/');
  const size_t baseStart = slash == std::string::npos ? 0 : slash + 1;
  std::string_view whole(graphFileName);
  std::string_view directory = whole.substr(0, baseStart);
  std::string_view base = whole.substr(baseStart);
  std::string_view oldExtension;
  size_t dot = ExtensionStart(base);
  if (dot != std::string_view::npos) {
    oldExtension = base.substr(dot);
    base = base.substr(0, dot);
  }
  std::string result(directory);
  result += base;
  result += TextExtensionFor(base, oldExtension);
  return result;
}
