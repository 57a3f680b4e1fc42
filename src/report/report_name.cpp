/*
 * Builds an output file's name from a graph file's name by splitting off the directory, cutting
 * the last extension and adding a new one in matching letter case. ReportFileName handles the
 * untitled graph itself and passes other names on to FileNameBesideGraph.
 */
#include "report/report_name.h"

#include <string_view>

#include "codepage/letter_case.h"

namespace {

// The added extension follows the case of what it replaces, or of the name
// when there is no extension or the extension has no letters.
std::string ExtensionFor(std::string_view base, std::string_view oldExtension,
                         std::string_view lowerExtension) {
  // An extension without letters shows no case, so for Net.123 the base Net decides, and its
  // capital gives .TXT.
  std::string_view model = HasLetters(oldExtension) ? oldExtension : base;
  std::string extension = ".";
  extension += lowerExtension;
  if (WantsLowerExtension(model)) return extension;
  for (char& c : extension) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return extension;
}

}  // namespace

std::string ReportFileName(const std::string& graphFileName) {
  if (graphFileName.empty()) return "REPORT.TXT";
  return FileNameBesideGraph(graphFileName, "txt");
}

std::string FileNameBesideGraph(const std::string& graphFileName, std::string_view extension) {
  const size_t slash = graphFileName.rfind('/');
  // Only the part after the last slash is searched for an extension, so a dot in a directory name
  // is never cut.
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
  result += ExtensionFor(base, oldExtension, extension);
  return result;
}
