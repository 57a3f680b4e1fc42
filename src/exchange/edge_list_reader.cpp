/*
 * Reads a graph from lines of the form 'FROM TO WEIGHT', feeding each line's fields to a
 * TGraphBuilder. Lines left empty once the comment is cut are skipped. The direction comes from
 * the caller, as the lines do not state it.
 */
#include <string>
#include <vector>

#include "exchange/graph_builder.h"
#include "exchange/number_text.h"
#include "exchange/text_lines.h"

namespace {

// The fields of a line up to a '#' comment, split at spaces and tabs.
std::vector<std::string_view> Fields(std::string_view line) {
  line = line.substr(0, line.find('#'));
  std::vector<std::string_view> fields;
  size_t at = 0;
  while (true) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string_view::npos) return fields;
    const size_t end = line.find_first_of(" \t", at);
    // When the field ends the line, end is npos and the length is far too large, but substr clips
    // it.
    fields.push_back(line.substr(at, end - at));
    if (end == std::string_view::npos) return fields;
    at = end;
  }
}

// Expects at least one field. A single name adds a node without an edge.
void ReadLine(TGraphBuilder& builder, const std::vector<std::string_view>& fields, int line) {
  if (fields.size() > 3) {
    throw TImportRefusal{line, "more than three fields (expected 'FROM TO [WEIGHT]')"};
  }
  const int from = builder.AddNode(fields[0], line);
  if (fields.size() == 1) return;
  const int to = builder.AddNode(fields[1], line);
  // A missing weight stays unset and does not become 1, so "A B" followed by "A B 1" is refused as
  // a parallel edge.
  std::optional<int16_t> weight;
  if (fields.size() == 3) weight = ReadWeight(fields[2], line);
  builder.AddEdge(from, to, weight, line);
}

}  // namespace

TImportResult ReadEdgeList(std::string_view text, bool directed) {
  return RefusingImport([&] {
    TGraphBuilder builder(directed);
    TTextLines lines(WithoutByteOrderMark(text));
    std::string_view line;
    while (lines.Next(line)) {
      const std::vector<std::string_view> fields = Fields(line);
      if (!fields.empty()) ReadLine(builder, fields, lines.Number());
    }
    return builder.Finish();
  });
}
