#include "analysis/run_analyses.h"

#include "analysis/components.h"
#include "analysis/counting.h"
#include "analysis/depth_first.h"
#include "analysis/paths.h"
#include "analysis/prufer.h"
#include "analysis/spanning_tree.h"
#include "analysis/strong_components.h"

namespace {

struct TSelectableAnalysis {
  uint16_t Bit;
  void (*Run)(TGraph&);
};

// The fixed order in which the report runs them; later ones reuse results
// of earlier ones (the eccentricities the paths, the strong components the
// finishing order).
constexpr TSelectableAnalysis SelectableAnalyses[] = {
    {AnalysisIncidence, BuildIncidence},
    {AnalysisComponents, FindComponents},
    {AnalysisDegrees, CountDegrees},
    {AnalysisPrufer, BuildPrufer},
    {AnalysisPaths, MinCostPaths},
    {AnalysisEccentricities, Eccentricities},
    {AnalysisSpanningTree, MinSpanningTree},
    {AnalysisTopologicalOrder, DepthFirstOrder},
    {AnalysisStrongComponents, StrongComponents},
};

}  // namespace

void RunSelectedAnalyses(TGraph& graph, uint16_t analyses) {
  for (const TSelectableAnalysis& analysis : SelectableAnalyses) {
    if (analyses & analysis.Bit) analysis.Run(graph);
  }
}
