#include "exchange/python_dict.h"

#include "exchange/number_text.h"

namespace {

// The index just after the string literal whose quote is at text[at]; a
// backslash escapes the next character. npos when it is not closed.
size_t AfterString(std::string_view text, size_t at) {
  const char quote = text[at];
  for (size_t i = at + 1; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (text[i] == quote) {
      return i + 1;
    }
  }
  return std::string_view::npos;
}

void AddEntry(TPythonDict& dict, std::string_view entry, size_t colon) {
  if (TrimBlanks(entry).empty()) return;  // "{}" or a trailing comma
  const std::string_view key = colon == std::string_view::npos ? entry : entry.substr(0, colon);
  const std::string_view value =
      colon == std::string_view::npos ? std::string_view() : entry.substr(colon + 1);
  dict.Entries.emplace_back(TrimBlanks(key), TrimBlanks(value));
}

}  // namespace

TPythonDict ReadPythonDict(std::string_view text) {
  TPythonDict dict;
  int depth = 0;
  size_t entryStart = 1, colon = std::string_view::npos;
  for (size_t at = 0; at < text.size();) {
    const char c = text[at];
    if (c == '\'' || c == '"') {
      at = AfterString(text, at);
      if (at == std::string_view::npos) return dict;
      continue;
    }
    if (c == '{' || c == '[' || c == '(') ++depth;
    if (c == '}' || c == ']' || c == ')') --depth;
    const bool entryEnds = (depth == 1 && c == ',') || depth == 0;
    if (depth == 1 && c == ':' && colon == std::string_view::npos) colon = at - entryStart;
    if (entryEnds) {
      AddEntry(dict, text.substr(entryStart, at - entryStart), colon);
      entryStart = at + 1;
      colon = std::string_view::npos;
    }
    ++at;
    if (depth == 0) {
      dict.Closed = true;
      dict.Length = at;
      return dict;
    }
  }
  return dict;
}
