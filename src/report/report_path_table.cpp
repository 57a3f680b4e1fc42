// Section 11 of the report: the cheapest path and its cost for every pair,
// cut into blocks of whole columns so that no line passes 253 characters.
#include <algorithm>
#include <string>

#include "analysis/paths.h"
#include "report_sections.h"

namespace {

struct TPathBlock {
  int FirstColumn;
  int ColumnCount;
  int Width;
};

// The path from r to col, right-aligned in its column; "." when there is none.
void WritePathLine(TReportOutput& out, const TGraph& graph, int r, const TPathBlock& block) {
  out.Put(" ");
  out.Letter(r);
  out.Put("|");
  for (int col = block.FirstColumn; col < block.FirstColumn + block.ColumnCount; ++col) {
    if (graph.PathCost->At(r, col) == CostInfinity) {
      out.Blanks(block.Width - 1);
      out.Put(".");
      continue;
    }
    std::string path(1, NodeLetter(r));
    path += PathString(graph, r, col);
    path += NodeLetter(col);
    out.Blanks(block.Width - static_cast<int>(path.size()));
    out.Put(path);
  }
  out.EndLine();
}

void WriteCostLine(TReportOutput& out, const TGraph& graph, int r, const TPathBlock& block) {
  out.Put("  |");
  for (int col = block.FirstColumn; col < block.FirstColumn + block.ColumnCount; ++col) {
    const int cost = graph.PathCost->At(r, col);
    if (cost == CostInfinity) {
      out.Blanks(block.Width);
      continue;
    }
    std::string digits = std::to_string(cost);
    out.Blanks(block.Width - static_cast<int>(digits.size()) - 2);
    out.Put("(");
    out.Put(digits);
    out.Put(")");
  }
  out.EndLine();
}

void WriteBlock(TReportOutput& out, const TGraph& graph, int n, const TPathBlock& block) {
  out.Blanks(3);
  for (int col = block.FirstColumn; col < block.FirstColumn + block.ColumnCount; ++col) {
    out.Blanks(block.Width - 1);
    out.Letter(col);
  }
  out.EndLine();
  out.Blanks(3);
  out.Dashes(block.Width * block.ColumnCount);
  out.EndLine();
  for (int r = 1; r <= n; ++r) {
    WritePathLine(out, graph, r, block);
    WriteCostLine(out, graph, r, block);
    out.Put("  |");
    out.EndLine();
  }
  out.EmptyLine();
}

}  // namespace

void WritePathTable(TReportOutput& out, const TGraph& graph, int n) {
  out.Text(TextPaths);
  out.EndLine();
  const int width = std::max(9, n + 1);
  const int perBlock = 250 / width;
  // Division toward zero: an empty graph still gets one block, of no columns.
  const int lastBlock = (n - 1) / perBlock;
  for (int j = 0; j <= lastBlock; ++j) {
    const int count = j < lastBlock ? perBlock : n - lastBlock * perBlock;
    WriteBlock(out, graph, n, TPathBlock{j * perBlock + 1, count, width});
  }
}
