// Sections 1 and 2 of the report: the heading and the general facts.
#include "report_sections.h"

void WriteHeading(TReportOutput& out) {
  out.Put(ReportBanner);
  out.EndLine();
  out.EmptyLine();
  out.Text(TextTitle);
  out.EndLine();
  out.Text(TextTitleRule);
  out.EndLine();
  out.EmptyLine();
}

namespace {

void WriteFact(TReportOutput& out, int text, int value) {
  out.Text(text);
  out.Number(value);
  out.EndLine();
}

void WriteLine(TReportOutput& out, int text) {
  out.Text(text);
  out.EndLine();
}

// Components, rank and, with the edge count, nullity and the tree statements.
void WriteComponentFacts(TReportOutput& out, const TGraph& graph, int n) {
  const int components = graph.ComponentCount;
  WriteFact(out, TextComponentCount, components);
  if (components == 1) WriteLine(out, TextConnected);
  WriteFact(out, TextRank, n - components);
  // An edge count of -1 means the count is not known, so the nullity and the tree statements,
  // which depend on it, are left out.
  if (graph.EdgeCount == -1) return;
  const int edges = graph.EdgeCount;
  // With 5 nodes, 2 components and 3 edges the rank is 5 - 2 = 3 and the nullity 3 - 5 + 2 = 0.
  WriteFact(out, TextNullity, edges - n + components);
  // Edges equal to the rank mean nullity 0, so an undirected graph has no circle. A count of 0
  // components gets neither line below.
  if (graph.Directed || n - components != edges) return;
  if (components == 1) WriteLine(out, TextTree);
  if (components > 1) WriteLine(out, TextForest);
}

}  // namespace

void WriteGeneralFacts(TReportOutput& out, const TGraph& graph, int n) {
  WriteLine(out, graph.Directed ? TextDirected : TextUndirected);
  WriteFact(out, TextNodeCount, n);
  if (graph.EdgeCount != -1) WriteFact(out, TextEdgeCount, graph.EdgeCount);
  if (graph.ComponentCount != -1) WriteComponentFacts(out, graph, n);
  // Values of IsDag other than 0 and 1 print nothing, and the negative statement is kept to
  // directed graphs.
  if (graph.IsDag == 1) {
    WriteLine(out, TextDag);
  } else if (graph.IsDag == 0 && graph.Directed) {
    WriteLine(out, TextNotDag);
  }
  out.EmptyLine();
}
