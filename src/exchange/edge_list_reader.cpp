#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "exchange/graph_builder.h"
#include "exchange/number_text.h"
#include "exchange/python_dict.h"
#include "exchange/text_lines.h"

namespace {

// The fields of `text`, split at spaces and tabs.
std::vector<std::string_view> Fields(std::string_view text) {
  std::vector<std::string_view> fields;
  size_t at = 0;
  while (true) {
    at = text.find_first_not_of(" \t", at);
    if (at == std::string_view::npos) return fields;
    const size_t end = text.find_first_of(" \t", at);
    fields.push_back(text.substr(at, end - at));
    if (end == std::string_view::npos) return fields;
    at = end;
  }
}

// The weight of a line's data as NetworkX's write_edgelist writes it, a
// Python dict ("{'weight': 3, 'color': 'red'}"); its other keys are passed
// over. Text after the dict must be a '#' comment.
std::optional<int16_t> DataWeight(std::string_view data, int line) {
  const TPythonDict dict = ReadPythonDict(data);
  if (!dict.Closed) throw TImportRefusal{line, "the data '{...}' is not closed"};
  const std::string_view after = TrimBlanks(data.substr(dict.Length));
  if (!after.empty() && !after.starts_with('#')) {
    throw TImportRefusal{line, "text after the data '{...}'"};
  }
  for (const auto& [key, value] : dict.Entries) {
    if (key == "'weight'" || key == "\"weight\"") return ReadWeight(value, line);
  }
  return std::nullopt;
}

// Where the data of a line starts: a '{' after a blank, before any comment
// (a brace inside a name is part of it).
size_t DataStart(std::string_view line) {
  const std::string_view uncommented = line.substr(0, line.find('#'));
  for (size_t at = 1; at < uncommented.size(); ++at) {
    if (uncommented[at] == '{' && (uncommented[at - 1] == ' ' || uncommented[at - 1] == '\t')) {
      return at;
    }
  }
  return std::string_view::npos;
}

void ReadLine(TGraphBuilder& builder, std::string_view line, int number) {
  const size_t comment = line.find('#');
  const size_t data = DataStart(line);
  std::vector<std::string_view> fields = Fields(line.substr(0, std::min(comment, data)));
  if (fields.empty()) return;
  if (data != std::string_view::npos && fields.size() != 2) {
    throw TImportRefusal{number, "expected 'FROM TO {DATA}' (two names before the data)"};
  }
  if (fields.size() > 3) {
    throw TImportRefusal{number, "more than three fields (expected 'FROM TO [WEIGHT]')"};
  }
  const int from = builder.AddNode(fields[0], number);
  if (fields.size() == 1) return;
  const int to = builder.AddNode(fields[1], number);
  std::optional<int16_t> weight;
  if (fields.size() == 3) weight = ReadWeight(fields[2], number);
  if (data != std::string_view::npos) weight = DataWeight(line.substr(data), number);
  builder.AddEdge(from, to, weight, number);
}

}  // namespace

TImportResult ReadEdgeList(std::string_view text, bool directed) {
  return RefusingImport([&] {
    TGraphBuilder builder(directed);
    TTextLines lines(WithoutByteOrderMark(text));
    std::string_view line;
    while (lines.Next(line)) ReadLine(builder, line, lines.Number());
    return builder.Finish();
  });
}
