#include "report/json_report.h"

#include <algorithm>
#include <bit>

#include "analysis/analysis_kinds.h"
#include "analysis/counting.h"
#include "json_sections.h"

namespace {

// Indexed by the analysis's bit number, so an analysis's entry in the list
// of analyses names its writer here.
constexpr struct {
  uint32_t Bit;
  TJsonSection Write;
} Sections[] = {
    {AnalysisIncidence, JsonIncidence},
    {AnalysisComponents, JsonComponents},
    {AnalysisDegrees, JsonDegrees},
    {AnalysisPrufer, JsonPrufer},
    {AnalysisPaths, JsonPaths},
    {AnalysisEccentricities, JsonEccentricities},
    {AnalysisSpanningTree, JsonSpanningTree},
    {AnalysisTopologicalOrder, JsonTopologicalOrder},
    {AnalysisStrongComponents, JsonStrongComponents},
    {AnalysisDistances, JsonDistances},
    {AnalysisEuler, JsonEuler},
    {AnalysisHamiltonian, JsonHamiltonian},
    {AnalysisBipartite, JsonBipartite},
    {AnalysisColoring, JsonColoring},
    {AnalysisCuts, JsonCuts},
    {AnalysisFlow, JsonFlow},
    {AnalysisMatching, JsonMatching},
    {AnalysisClique, JsonCliques},
};

static_assert(FollowsTheBits(Sections, 0, uint32_t{AnalysisAll} | AnalysisExtra));

}  // namespace

void WriteWalk(TJsonWriter& json, const TWalk& walk) {
  if (walk.empty()) {
    json.Null();
  } else {
    json.String(WalkLetters(walk));
  }
}

void WriteNode(TJsonWriter& json, int node) {
  if (node >= 1 && node <= MaxNodes) {
    json.String(std::string(1, NodeLetter(node)));
  } else {
    json.Null();
  }
}

void WriteEdge(TJsonWriter& json, TNodePair edge) {
  json.String(EdgeLetters(edge));
}

void WriteEdges(TJsonWriter& json, const std::vector<TNodePair>& edges) {
  json.BeginArray();
  for (const TNodePair& edge : edges) WriteEdge(json, edge);
  json.EndArray();
}

void WriteSets(TJsonWriter& json, const std::vector<TNodeSet>& sets, int n) {
  json.BeginArray();
  for (TNodeSet set : sets) json.String(SetLetters(set, n));
  json.EndArray();
}

std::string BuildJsonReport(const TGraph& graph, std::string_view fileName, uint32_t analyses,
                            const TExtraResults& extra) {
  const TJsonContext context{graph, extra, std::clamp<int>(graph.NodeCount, 0, MaxNodes)};
  TJsonWriter json;
  json.BeginObject();
  json.Key("file").String(fileName);
  json.Key("directed").Bool(graph.Directed != 0);
  json.Key("nodes").Number(context.N);
  // The edges as the report's incidence counts them, whether or not it ran.
  json.Key("edges").Number(IncidenceEdgeCount(graph));
  for (const TAnalysisKind& kind : AnalysisKinds()) {
    if ((analyses & kind.Bit) == 0) continue;
    const size_t index = static_cast<size_t>(std::countr_zero(kind.Bit));
    json.Key(kind.OptionName);
    if (index < std::size(Sections)) {
      Sections[index].Write(json, context);
    } else {
      json.Null();
    }
  }
  json.EndObject();
  return json.Take();
}

std::string AnalyseForJson(TGraph& graph, std::string_view fileName, uint32_t analyses,
                           const TExtraRequest& request) {
  ClearResults(graph);
  RunSelectedAnalyses(graph, static_cast<uint16_t>(analyses & AnalysisAll));
  const TExtraResults extra = RunExtraAnalyses(graph, analyses, request);
  return BuildJsonReport(graph, fileName, analyses, extra) + "\n";
}
