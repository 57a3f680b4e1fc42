#include "report/report_name.h"

#include <string_view>

namespace {

bool HasLower(std::string_view text) {
  for (char ch : text) {
    if (ch >= 'a' && ch <= 'z') return true;
  }
  return false;
}

bool HasUpper(std::string_view text) {
  for (char ch : text) {
    if (ch >= 'A' && ch <= 'Z') return true;
  }
  return false;
}

bool HasLetters(std::string_view text) { return HasLower(text) || HasUpper(text); }

// Where the extension of a base name starts: its last dot, unless that dot
// belongs to the leading dots of a hidden name. npos when there is none.
size_t ExtensionStart(std::string_view base) {
  size_t nameStart = base.find_first_not_of('.');
  if (nameStart == std::string_view::npos) return std::string_view::npos;
  size_t dot = base.rfind('.');
  return dot != std::string_view::npos && dot > nameStart ? dot : std::string_view::npos;
}

// The added extension follows the case of what it replaces, or of the name
// when there is no extension or the extension has no letters.
std::string_view TextExtensionFor(std::string_view base, std::string_view oldExtension) {
  std::string_view model = HasLetters(oldExtension) ? oldExtension : base;
  return HasLower(model) && !HasUpper(model) ? ".txt" : ".TXT";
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
