/*
 * Turns a CSV matrix with a row and a column of names into a graph. ReadCsv collects the records
 * that are not blank, adds a node for each header name, checks the other rows against those names
 * in TCsvMatrix and gives the filled cells to the builder as edges. Nodes go in before edges,
 * because an edge names its ends by node number, which is the header position counted from 1.
 * Input that does not fit throws TImportRefusal inside the function handed to RefusingImport.
 */
#include <optional>
#include <string>
#include <vector>

#include "exchange/csv_records.h"
#include "exchange/graph_builder.h"
#include "exchange/number_text.h"

namespace {

struct TMatrixRow {
  int Line;
  std::vector<std::string> Cells;  // the row's name first
};

bool IsBlankRecord(const std::vector<std::string>& cells) {
  for (const std::string& cell : cells) {
    // A record of nothing but separators has only empty cells and so counts as blank too.
    if (!TrimBlanks(cell).empty()) return false;
  }
  return true;
}

// The header's names: every cell after the first, without the empty ones a
// spreadsheet leaves at the end.
std::vector<std::string> ColumnNames(std::vector<std::string> header) {
  while (header.size() > 1 && TrimBlanks(header.back()).empty()) header.pop_back();
  std::vector<std::string> names;
  for (size_t i = 1; i < header.size(); ++i) names.emplace_back(TrimBlanks(header[i]));
  return names;
}

// The cells of the matrix as weights, row by row; no value for an empty cell.
class TCsvMatrix {
 public:
  TCsvMatrix(const std::vector<std::string>& names, const std::vector<TMatrixRow>& rows);
  std::optional<int16_t> At(size_t row, size_t column) const { return Cells[row * Size + column]; }
  size_t Size;

 private:
  std::vector<std::optional<int16_t>> Cells;
};

std::optional<int16_t> CellWeight(std::string_view cell, int line) {
  cell = TrimBlanks(cell);
  if (cell.empty()) return std::nullopt;
  return ReadWeight(cell, line);
}

TCsvMatrix::TCsvMatrix(const std::vector<std::string>& names, const std::vector<TMatrixRow>& rows)
    : Size(names.size()), Cells(names.size() * names.size()) {
  // rows[Size] is the first surplus row, which gives the refusal its line; missing rows have no
  // line, so that refusal carries 0.
  if (rows.size() > Size) throw TImportRefusal{rows[Size].Line, "more rows than columns"};
  if (rows.size() < Size) {
    throw TImportRefusal{
        0, std::to_string(Size) + " columns but " + std::to_string(rows.size()) + " rows"};
  }
  for (size_t r = 0; r < Size; ++r) {
    const TMatrixRow& row = rows[r];
    // Cells[0] exists in each row, because TCsvRecords::Next adds at least one cell before it
    // returns true.
    const std::string_view name = TrimBlanks(row.Cells[0]);
    if (name != names[r]) {
      throw TImportRefusal{row.Line, "row '" + std::string(name) + "' where column " +
                                         std::to_string(r + 1) + " is '" + names[r] + "'"};
    }
    for (size_t c = 1; c < row.Cells.size(); ++c) {
      const std::optional<int16_t> weight = CellWeight(row.Cells[c], row.Line);
      // Cell 0 is the name, so cell c belongs to column c - 1: with Size 3, cell 2 of row 1 goes
      // to index 4. Empty cells past the last column are tolerated, and a short row leaves its
      // remaining cells without a value.
      if (c > Size && weight) throw TImportRefusal{row.Line, "more cells than columns"};
      if (c <= Size) Cells[r * Size + c - 1] = weight;
    }
  }
}

void AddNodes(TGraphBuilder& builder, const std::vector<std::string>& names, int line) {
  for (size_t i = 0; i < names.size(); ++i) {
    // A repeated name shows in the returned number: for A, B, A the third call must give 3, and
    // anything else is refused.
    if (builder.AddNode(names[i], line) != static_cast<int>(i) + 1) {
      throw TImportRefusal{line, "column '" + names[i] + "' twice"};
    }
  }
}

void CheckSymmetric(const TCsvMatrix& matrix, const std::vector<std::string>& names,
                    const std::vector<TMatrixRow>& rows) {
  for (size_t r = 0; r < matrix.Size; ++r) {
    for (size_t c = r + 1; c < matrix.Size; ++c) {
      // Two empty cells are equal here, but an empty cell and a 0 are not.
      if (matrix.At(r, c) == matrix.At(c, r)) continue;
      throw TImportRefusal{rows[r].Line, "an undirected graph needs a symmetric matrix, but " +
                                             names[r] + "," + names[c] + " differs from " +
                                             names[c] + "," + names[r]};
    }
  }
}

void AddEdges(TGraphBuilder& builder, const TCsvMatrix& matrix,
              const std::vector<TMatrixRow>& rows) {
  for (size_t r = 0; r < matrix.Size; ++r) {
    // Undirected, the lower half only mirrors the upper, so starting at the diagonal adds each
    // pair once.
    for (size_t c = builder.Directed() ? 0 : r; c < matrix.Size; ++c) {
      const std::optional<int16_t> weight = matrix.At(r, c);
      if (!weight) continue;
      builder.AddEdge(static_cast<int>(r) + 1, static_cast<int>(c) + 1, weight, rows[r].Line);
    }
  }
}

}  // namespace

TImportResult ReadCsv(std::string_view text, bool directed) {
  return RefusingImport([&] {
    text = WithoutByteOrderMark(text);
    TCsvRecords records(text, GuessCsvSeparator(text));
    std::vector<std::string> cells;
    std::vector<TMatrixRow> rows;
    while (records.Next(cells)) {
      if (!IsBlankRecord(cells)) rows.push_back({records.Line(), cells});
    }
    TGraphBuilder builder(directed);
    if (rows.empty()) return builder.Finish();  // the matrix of no nodes
    const std::vector<std::string> names = ColumnNames(rows[0].Cells);
    AddNodes(builder, names, rows[0].Line);
    // With the header gone, rows[r] and names[r] stand for the same node, as TCsvMatrix and the
    // line numbers in AddEdges need.
    rows.erase(rows.begin());
    const TCsvMatrix matrix(names, rows);
    if (!directed) CheckSymmetric(matrix, names, rows);
    AddEdges(builder, matrix, rows);
    return builder.Finish();
  });
}
