// Sections 6 to 10 and 12 to 15 of the report: the analysis results.
#include <algorithm>

#include "report_sections.h"

void WriteIncidence(TReportOutput& out, const TGraph& graph, int n) {
  out.Text(TextIncidence);
  out.EndLine();
  WriteLetterHeader(out, 0, 2, n);
  WriteColumnRule(out, 0, 3, n);
  // The matrix has room for MaxEdges edges; a larger stored count is cut there.
  const int edges = std::min<int>(graph.EdgeCount, MaxEdges);
  for (int e = 1; e <= edges; ++e) {
    for (int v = 1; v <= n; ++v) out.Number(graph.Incidence->At(v, e), 3);
    out.EndLine();
  }
  out.EmptyLine();
}

void WriteGroups(TReportOutput& out, int heading, int count, const TNodeArray& groupOf, int n) {
  out.Text(heading);
  out.EndLine();
  for (int k = 1; k <= count; ++k) {
    out.Number(k, 3);
    out.Put(": ");
    for (int v = 1; v <= n; ++v) {
      if (groupOf[v] != k) continue;
      out.Letter(v);
      out.Blanks(2);
    }
    out.EndLine();
  }
  out.EmptyLine();
}

// Out- and in-degree lines for a directed graph, one unlabelled degree line
// for an undirected one. The in-degree line needs its block.
void WriteNodeDegrees(TReportOutput& out, const TGraph& graph, int n) {
  out.Text(TextNodeDegrees);
  out.EndLine();
  WriteLetterHeader(out, 5, 2, n);
  WriteColumnRule(out, 5, 3, n);
  if (graph.Directed) {
    out.Text(TextOutLabel);
  } else {
    out.Blanks(5);
  }
  for (int v = 1; v <= n; ++v) out.Number((*graph.OutDegree)[v], 3);
  out.EndLine();
  if (graph.Directed && graph.InDegree) {
    out.Text(TextInLabel);
    for (int v = 1; v <= n; ++v) out.Number((*graph.InDegree)[v], 3);
    out.EndLine();
  }
  out.EmptyLine();
}

void WritePruferCode(TReportOutput& out, const TNodeArray& code, int n) {
  out.Text(TextPrufer);
  for (int i = 1; i <= n - 1; ++i) {
    out.Letter(code[i]);
    out.Blanks(1);
  }
  out.EndLine();
}

void WriteCenter(TReportOutput& out, int center) {
  out.Text(TextCenter);
  out.Letter(center);
  out.EndLine();
}

void WriteEccentricities(TReportOutput& out, const TNodeArray& eccentricity, int n) {
  out.Text(TextEccentricities);
  out.EndLine();
  WriteNodeValueRow(out, eccentricity, n, [](int value) { return value >= CostInfinity; });
  out.EmptyLine();
}

void WriteSpanningTree(TReportOutput& out, const TGraph& graph, int n) {
  out.Text(TextSpanningTree);
  out.EndLine();
  // The tree and its cost are computed together, so the tree's presence says
  // the cost is known: a real total of -1 must not read as "not computed".
  out.Text(TextTotalCost);
  out.Number(graph.TreeCost);
  out.Put(")");
  out.EndLine();
  WriteLetterHeader(out, 3, 2, n);
  WriteColumnRule(out, 3, 3, n);
  WriteMatrixRows(out, *graph.SpanningTree, n);
  out.EmptyLine();
}

// The nodes in reverse finishing order of the depth-first search.
void WriteTopologicalOrder(TReportOutput& out, const TNodeArray& finishOrder, int n) {
  out.Text(TextTopologicalOrder);
  for (int i = n; i >= 1; --i) {
    out.Letter(finishOrder[i]);
    out.Blanks(1);
  }
  out.EndLine();
}
