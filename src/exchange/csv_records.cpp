/*
 * Splits CSV text into records by consuming Rest from the front. Next takes one cell at a time
 * until a line end or the end of the text closes the record, leaving cells that start with a quote
 * to QuotedCell. NextLine also counts line ends inside quotes, while RecordLine stays at the line
 * where the record began.
 */
#include "exchange/csv_records.h"

#include "exchange/graph_builder.h"

namespace {

// True when text[at] ends a line: a LF, or a CR not followed by one.
bool IsLineEnd(std::string_view text, size_t at) {
  return text[at] == '\n' || (text[at] == '\r' && text.substr(at + 1, 1) != "\n");
}

}  // namespace

char GuessCsvSeparator(std::string_view text) {
  int commas = 0, semicolons = 0, tabs = 0;
  bool quoted = false;
  for (char c : text.substr(0, text.find_first_of("\r\n"))) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    commas += c == ',';
    semicolons += c == ';';
    tabs += c == '\t';
  }
  // A semicolon must beat the commas but only equal the tabs; a comma wins its ties and is the
  // choice when no separator occurs.
  if (semicolons > commas && semicolons >= tabs) return ';';
  return tabs > commas ? '\t' : ',';
}

// The cell after its opening quote, up to the closing one.
std::string TCsvRecords::QuotedCell() {
  std::string cell;
  Rest.remove_prefix(1);
  while (true) {
    const size_t quote = Rest.find('"');
    if (quote == std::string_view::npos) {
      throw TImportRefusal{RecordLine, "a quoted cell is not closed"};
    }
    const std::string_view part = Rest.substr(0, quote);
    for (size_t i = 0; i < part.size(); ++i) NextLine += IsLineEnd(part, i);
    cell.append(part);
    Rest.remove_prefix(quote + 1);
    // A doubled quote stands for one quote inside the cell, so a""b between quotes gives a"b and
    // reading goes on.
    if (!Rest.starts_with('"')) return cell;
    cell.push_back('"');
    Rest.remove_prefix(1);
  }
}

bool TCsvRecords::Next(std::vector<std::string>& cells) {
  cells.clear();
  if (Rest.empty()) return false;
  RecordLine = NextLine;
  while (true) {
    if (Rest.starts_with('"')) {
      cells.push_back(QuotedCell());
      const size_t end = Rest.find_first_not_of(" \t");
      Rest.remove_prefix(end == std::string_view::npos ? Rest.size() : end);
      if (!AtRecordEnd() && Rest[0] != Separator) {
        throw TImportRefusal{NextLine, "text after the closing quote of a cell"};
      }
    } else {
      const size_t end = Rest.find_first_of(std::string{Separator, '\n', '\r'});
      cells.emplace_back(Rest.substr(0, end));
      Rest.remove_prefix(cells.back().size());
    }
    if (Rest.starts_with(Separator)) {
      Rest.remove_prefix(1);
      // After a separator another cell always follows, even at the end of the text: "a," gives two
      // cells, the second empty.
      continue;
    }
    if (Rest.starts_with('\r')) Rest.remove_prefix(1);
    if (Rest.starts_with('\n')) Rest.remove_prefix(1);
    ++NextLine;
    return true;
  }
}
