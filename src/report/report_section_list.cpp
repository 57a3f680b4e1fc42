#include "report_section_list.h"

#include <iterator>

#include "analysis/analysis_kinds.h"
#include "report/report_labels.h"
#include "report_sections.h"

namespace {

// Each writer checks that its analysis left a result: a deselected or failed
// analysis leaves its blocks absent (or its number at -1) and no section.
void Incidence(TReportOutput& out, const TGraph& graph, int n) {
  if (graph.Incidence) WriteIncidence(out, graph, n);
}

void Components(TReportOutput& out, const TGraph& graph, int n) {
  if (graph.ComponentOf && graph.ComponentCount > 0) {
    WriteGroups(out, TextComponents, graph.ComponentCount, *graph.ComponentOf, n);
  }
}

void StrongComponents(TReportOutput& out, const TGraph& graph, int n) {
  if (graph.StrongOf && graph.StrongCount > 0) {
    WriteGroups(out, TextStrongComponents, graph.StrongCount, *graph.StrongOf, n);
  }
}

void Degrees(TReportOutput& out, const TGraph& graph, int n) {
  if (graph.OutDegree) WriteNodeDegrees(out, graph, n);
}

void Prufer(TReportOutput& out, const TGraph& graph, int n) {
  if (graph.PruferCode) WritePruferCode(out, *graph.PruferCode, n);
}

void Paths(TReportOutput& out, const TGraph& graph, int n) {
  if (graph.PathCost && graph.PathVia) WritePathTable(out, graph, n);
}

// The center's line, then the eccentricities' table.
void Eccentricities(TReportOutput& out, const TGraph& graph, int n) {
  if (graph.Center != -1) WriteCenter(out, graph.Center);
  if (graph.Eccentricity) WriteEccentricities(out, *graph.Eccentricity, n);
}

void SpanningTree(TReportOutput& out, const TGraph& graph, int n) {
  if (graph.SpanningTree) WriteSpanningTree(out, graph, n);
}

// Only a graph without a directed circle has the order.
void TopologicalOrder(TReportOutput& out, const TGraph& graph, int n) {
  if (graph.FinishOrder && graph.IsDag == 1) WriteTopologicalOrder(out, *graph.FinishOrder, n);
}

constexpr TReportSection Sections[] = {
    {AnalysisIncidence, "Incidence matrix", Incidence},
    {AnalysisComponents, "Components", Components},
    {AnalysisDegrees, "Node degrees", Degrees},
    {AnalysisPrufer, "Prufer code", Prufer},
    {AnalysisPaths, "Minimal cost pathes", Paths},
    {AnalysisEccentricities, "Excentricities, center", Eccentricities},
    {AnalysisSpanningTree, "Min. cost spanning tree", SpanningTree},
    {AnalysisTopologicalOrder, "Topologic order", TopologicalOrder},
    {AnalysisStrongComponents, "Strong components", StrongComponents},
};

// The strong components stand right under the components, as the two
// groupings of the same nodes; the others follow in bit order.
constexpr const TReportSection* InReportOrder[] = {
    &Sections[0], &Sections[1], &Sections[8], &Sections[2], &Sections[3],
    &Sections[4], &Sections[5], &Sections[6], &Sections[7],
};

static_assert(FollowsTheBits(Sections, 0, AnalysisAll));
static_assert(std::size(InReportOrder) == std::size(Sections));

}  // namespace

std::span<const TReportSection* const> SectionsInReportOrder() { return InReportOrder; }

std::vector<std::string_view> ReportAnalysisLabels() {
  std::vector<std::string_view> labels;
  for (const TReportSection& section : Sections) labels.push_back(section.DialogLabel);
  return labels;
}
