// The writers of the report's sections, in the order they appear. Each takes
// the node count already limited to 0..26 and writes its section whole; the
// caller decides whether the section is wanted.
#pragma once

#include "graph/graph.h"
#include "report_output.h"

void WriteHeading(TReportOutput& out);
void WriteGeneralFacts(TReportOutput& out, const TGraph& graph, int n);

void WriteNodeWeights(TReportOutput& out, const TNodeArray& weights, int n);
void WriteEdgeWeights(TReportOutput& out, const TGraph& graph, int n);
void WriteAdjacency(TReportOutput& out, const TNodeMatrix& adjacency, int n);

void WriteIncidence(TReportOutput& out, const TGraph& graph, int n);
// Components and strong components: one line per group 1..count.
void WriteGroups(TReportOutput& out, int heading, int count, const TNodeArray& groupOf, int n);
void WriteNodeDegrees(TReportOutput& out, const TGraph& graph, int n);
void WritePruferCode(TReportOutput& out, const TNodeArray& code, int n);
void WritePathTable(TReportOutput& out, const TGraph& graph, int n);
void WriteCenter(TReportOutput& out, int center);
void WriteEccentricities(TReportOutput& out, const TNodeArray& eccentricity, int n);
void WriteSpanningTree(TReportOutput& out, const TGraph& graph, int n);
void WriteTopologicalOrder(TReportOutput& out, const TNodeArray& finishOrder, int n);

// Pieces shared by the tables.
// `indent` blanks, then for each node 1..n `gap` blanks and its letter.
void WriteLetterHeader(TReportOutput& out, int indent, int gap, int n);
// `indent` blanks, then `width` dashes for each node 1..n.
void WriteColumnRule(TReportOutput& out, int indent, int width, int n);
// One row under the node letters: each node's value in width 6, "+" and
// the infinity sign where `isInfinite(value)`.
template <class TValues, class TIsInfinite>
void WriteNodeValueRow(TReportOutput& out, const TValues& values, int n, TIsInfinite isInfinite) {
  WriteLetterHeader(out, 1, 5, n);
  WriteColumnRule(out, 1, 6, n);
  out.Blanks(1);
  for (int v = 1; v <= n; ++v) {
    if (isInfinite(values[v])) {
      out.Infinity(6);
    } else {
      out.Number(values[v], 6);
    }
  }
  out.EndLine();
}
// Row lines " X|" followed by the entries in width 3.
void WriteMatrixRows(TReportOutput& out, const TNodeMatrix& matrix, int n);
