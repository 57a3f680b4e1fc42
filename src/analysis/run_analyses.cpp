#include "analysis/run_analyses.h"

#include "analysis/analysis_kinds.h"
#include "analysis/components.h"
#include "analysis/counting.h"
#include "analysis/depth_first.h"
#include "analysis/paths.h"
#include "analysis/prufer.h"
#include "analysis/spanning_tree.h"
#include "analysis/strong_components.h"

namespace {

// Each further analysis as the list runs it: its own search, its own result.
template <auto Member, auto Find>
void RunInto(const TGraph& graph, const TExtraRequest&, TExtraResults& results) {
  results.*Member = Find(graph);
}

void RunFlow(const TGraph& graph, const TExtraRequest& request, TExtraResults& results) {
  results.Flow = FindMaxFlow(graph, request.FlowFrom, FlowSinkOf(request, graph.NodeCount));
}

// The fixed order in which they run, which is also the order of their bits.
// The report's nine come first; later ones reuse results of earlier ones
// (the eccentricities the paths, the strong components the finishing
// order). The further ones read the input data alone.
constexpr TAnalysisKind Kinds[] = {
    {AnalysisIncidence, "incidence", BuildIncidence, nullptr},
    {AnalysisComponents, "components", FindComponents, nullptr},
    {AnalysisDegrees, "degrees", CountDegrees, nullptr},
    {AnalysisPrufer, "prufer", BuildPrufer, nullptr},
    {AnalysisPaths, "paths", MinCostPaths, nullptr},
    {AnalysisEccentricities, "eccentricities", Eccentricities, nullptr},
    {AnalysisSpanningTree, "tree", MinSpanningTree, nullptr},
    {AnalysisTopologicalOrder, "topological", DepthFirstOrder, nullptr},
    {AnalysisStrongComponents, "strong", StrongComponents, nullptr},
    {AnalysisDistances, "distances", nullptr, RunInto<&TExtraResults::Distances, FindDistances>},
    {AnalysisEuler, "euler", nullptr, RunInto<&TExtraResults::Euler, FindEulerWalk>},
    {AnalysisHamiltonian, "hamiltonian", nullptr,
     RunInto<&TExtraResults::Hamiltonian, FindHamiltonian>},
    {AnalysisBipartite, "bipartite", nullptr, RunInto<&TExtraResults::Bipartite, FindBipartition>},
    {AnalysisColoring, "coloring", nullptr, RunInto<&TExtraResults::Coloring, FindColoring>},
    {AnalysisCuts, "cuts", nullptr, RunInto<&TExtraResults::Cuts, FindCuts>},
    {AnalysisFlow, "flow", nullptr, RunFlow},
    {AnalysisMatching, "matching", nullptr, RunInto<&TExtraResults::Matching, FindMaxMatching>},
    {AnalysisClique, "clique", nullptr, RunInto<&TExtraResults::Cliques, FindCliques>},
};

constexpr size_t ReportKindCount = 9;

// Bits follow the list's order, the report's nine fill AnalysisAll and the
// rest AnalysisExtra, so a bit read from a dialog or a file names its entry.
// Each entry leaves the other side's run absent; only the absent one is
// compared, as the undefined-behaviour sanitizer makes comparing a function's
// address with null no constant.
constexpr bool BitsFollowTheList() {
  uint32_t report = 0, extra = 0;
  for (size_t i = 0; i < std::size(Kinds); ++i) {
    if (Kinds[i].Bit != (1u << i)) return false;
    if (i < ReportKindCount ? Kinds[i].RunExtra != nullptr : Kinds[i].Run != nullptr) return false;
    (i < ReportKindCount ? report : extra) |= Kinds[i].Bit;
  }
  return report == AnalysisAll && extra == AnalysisExtra;
}
static_assert(BitsFollowTheList());

}  // namespace

std::span<const TAnalysisKind> AnalysisKinds() { return Kinds; }

std::span<const TAnalysisKind> ReportAnalysisKinds() {
  return std::span<const TAnalysisKind>(Kinds).first(ReportKindCount);
}

void RunSelectedAnalyses(TGraph& graph, uint16_t analyses) {
  for (const TAnalysisKind& kind : ReportAnalysisKinds()) {
    if (analyses & kind.Bit) kind.Run(graph);
  }
}

TExtraResults RunExtraAnalyses(const TGraph& graph, uint32_t analyses, const TExtraRequest& request) {
  TExtraResults results;
  for (const TAnalysisKind& kind : AnalysisKinds()) {
    if (kind.RunExtra && (analyses & kind.Bit)) kind.RunExtra(graph, request, results);
  }
  return results;
}
