// Sections 3 to 5 of the report: the graph's input data as tables.
#include "report_sections.h"

void WriteLetterHeader(TReportOutput& out, int indent, int gap, int n) {
  out.Blanks(indent);
  for (int v = 1; v <= n; ++v) {
    out.Blanks(gap);
    out.Letter(v);
  }
  out.EndLine();
}

void WriteColumnRule(TReportOutput& out, int indent, int width, int n) {
  out.Blanks(indent);
  out.Dashes(width * n);
  out.EndLine();
}

void WriteMatrixRows(TReportOutput& out, const TNodeMatrix& matrix, int n) {
  for (int r = 1; r <= n; ++r) {
    out.Put(" ");
    out.Letter(r);
    out.Put("|");
    for (int c = 1; c <= n; ++c) out.Number(matrix.At(r, c), 3);
    out.EndLine();
  }
}

void WriteNodeWeights(TReportOutput& out, const TNodeArray& weights, int n) {
  out.Text(TextNodeWeights);
  out.EndLine();
  WriteLetterHeader(out, 1, 5, n);
  WriteColumnRule(out, 1, 6, n);
  out.Blanks(1);
  for (int v = 1; v <= n; ++v) out.Number(weights[v], 6);
  out.EndLine();
  out.EmptyLine();
}

// A cell holds the weight where the adjacency matrix has an edge and "." where
// it has none. A record with weights but no adjacency matrix shows every
// weight it holds, so that no stored data is hidden from the reader.
void WriteEdgeWeights(TReportOutput& out, const TGraph& graph, int n) {
  const TNodeMatrix& weights = *graph.EdgeWeights;
  out.Text(TextEdgeWeights);
  out.EndLine();
  WriteLetterHeader(out, 3, 5, n);
  WriteColumnRule(out, 3, 6, n);
  for (int r = 1; r <= n; ++r) {
    out.Put(" ");
    out.Letter(r);
    out.Put("|");
    for (int c = 1; c <= n; ++c) {
      bool isEdge = !graph.Adjacency || graph.Adjacency->At(r, c) != 0;
      if (isEdge) {
        out.Number(weights.At(r, c), 6);
      } else {
        out.Put("     .");
      }
    }
    out.EndLine();
  }
  out.EmptyLine();
}

void WriteAdjacency(TReportOutput& out, const TNodeMatrix& adjacency, int n) {
  out.Text(TextAdjacency);
  out.EndLine();
  WriteLetterHeader(out, 3, 2, n);
  WriteColumnRule(out, 3, 3, n);
  WriteMatrixRows(out, adjacency, n);
  out.EmptyLine();
}
