// The subsections of cuts, flows and node choices: articulation points,
// bridges and blocks, the maximum flow with its minimum cut, the maximum
// matching, and the largest clique with the independent set and the cover.
#include "extra_sections.h"
#include "flowing_edges.h"

namespace {

// A label that ends in a colon, then " none" when nothing follows it.
void WriteListLabel(TReportOutput& out, TExtraText label, bool empty) {
  Say(out, label);
  if (empty) {
    out.Blanks(1);
    Say(out, ExtraNone);
  }
  out.EndLine();
}

// Numbered lines of nodes, as the report lists components.
void WriteBlocks(TReportOutput& out, const std::vector<TNodeSet>& blocks, int n) {
  WriteListLabel(out, ExtraBlocks, blocks.empty());
  int number = 0;
  for (TNodeSet block : blocks) {
    out.Number(++number, 3);
    out.Put(": ");
    for (int v = 1; v <= n; ++v) {
      if (!HasNode(block, v)) continue;
      out.Letter(v);
      out.Blanks(2);
    }
    out.EndLine();
  }
}

// One line per edge that carries flow, in its flowing way: " AB      3/5".
void WriteEdgeFlows(TReportOutput& out, const TGraph& graph, const TMaxFlow& flow, int n) {
  const std::vector<TFlowingEdge> edges = FlowingEdges(graph, flow, n);
  WriteListLabel(out, ExtraFlowByEdge, edges.empty());
  for (const TFlowingEdge& edge : edges) {
    out.Blanks(1);
    out.Letter(edge.Edge.From);
    out.Letter(edge.Edge.To);
    out.Number(edge.Flow, 7);
    out.Put("/");
    out.Number(edge.Capacity);
    out.EndLine();
  }
}

void WriteRefusal(TReportOutput& out, const TMaxFlow& flow) {
  switch (flow.Refusal) {
    case TFlowRefusal::NoSuchNode:
      Say(out, ExtraRefusedNoSuchNode);
      break;
    case TFlowRefusal::SameNode:
      Say(out, ExtraRefusedSameNode);
      break;
    case TFlowRefusal::NegativeCapacity:
      Say(out, ExtraRefusedNegative);
      out.Letter(flow.Negative.From);
      out.Letter(flow.Negative.To);
      break;
    case TFlowRefusal::None:
      break;
  }
  out.EndLine();
}

void WriteNodeLine(TReportOutput& out, TExtraText label, int node) {
  Say(out, label);
  out.Letter(node);
  out.EndLine();
}

}  // namespace

void WriteCuts(TReportOutput& out, const TGraph& graph, const TExtraResults& results, int n) {
  if (!results.Cuts) return;
  const TCuts& cuts = *results.Cuts;
  WriteHeading(out, ExtraCuts, graph.Directed != 0);
  TItemLines(out, ExtraArticulationPoints).Set(cuts.ArticulationPoints, n);
  TItemLines(out, ExtraBridges).Edges(cuts.Bridges);
  WriteBlocks(out, cuts.Blocks, n);
  out.EmptyLine();
}

void WriteFlow(TReportOutput& out, const TGraph& graph, const TExtraResults& results, int n) {
  if (!results.Flow) return;
  const TMaxFlow& flow = *results.Flow;
  WriteHeading(out, ExtraFlow);
  WriteNodeLine(out, ExtraFlowSource, flow.From);
  WriteNodeLine(out, ExtraFlowSink, flow.To);
  if (flow.Refusal != TFlowRefusal::None) {
    WriteRefusal(out, flow);
  } else {
    WriteNumberLine(out, ExtraFlowValue, flow.Value);
    WriteEdgeFlows(out, graph, flow, n);
    TItemLines(out, ExtraMinCut).Edges(flow.MinCut);
  }
  out.EmptyLine();
}

void WriteMatching(TReportOutput& out, const TGraph& graph, const TExtraResults& results, int) {
  if (!results.Matching) return;
  const TMatching& matching = *results.Matching;
  WriteHeading(out, ExtraMatching, graph.Directed != 0);
  TItemLines(out, ExtraMatchingEdges).Edges(matching.Edges);
  WriteNumberLine(out, ExtraMatchingSize, static_cast<int>(matching.Edges.size()));
  WriteNumberLine(out, ExtraMatchingWeight, matching.Weight);
  out.EmptyLine();
}

void WriteCliques(TReportOutput& out, const TGraph& graph, const TExtraResults& results, int n) {
  if (!results.Cliques) return;
  const TCliques& cliques = *results.Cliques;
  WriteHeading(out, ExtraCliques, graph.Directed != 0);
  TItemLines(out, ExtraClique).Set(cliques.Clique, n);
  TItemLines(out, ExtraIndependentSet).Set(cliques.IndependentSet, n);
  TItemLines(out, ExtraVertexCover).Set(cliques.VertexCover, n);
  out.EmptyLine();
}
