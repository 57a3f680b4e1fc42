// The further analyses as JSON: each under the keys its documentation
// lists, an infinite distance or a walk that does not exist as null.
#include <optional>
#include <string_view>

#include "flowing_edges.h"
#include "json_sections.h"

namespace {

void WriteDistance(TJsonWriter& json, int distance) {
  if (distance < 0) {
    json.Null();
  } else {
    json.Number(distance);
  }
}

// The names of the enumerators, in the order of their values.
constexpr std::string_view EulerKindNames[] = {"circuit", "path", "none"};
constexpr std::string_view FlowRefusalNames[] = {"", "no_such_node", "same_node",
                                                 "negative_capacity"};

// Null for a result that is absent; true when it was.
template <class TResult>
bool WriteNullFor(TJsonWriter& json, const std::optional<TResult>& result) {
  if (result) return false;
  json.Null();
  return true;
}

// Every edge that carries flow, in the way it flows, with its capacity.
void WriteEdgeFlows(TJsonWriter& json, const TGraph& graph, const TMaxFlow& flow, int n) {
  json.BeginArray();
  for (const TFlowingEdge& edge : FlowingEdges(graph, flow, n)) {
    json.BeginObject().Key("edge");
    WriteEdge(json, edge.Edge);
    json.Key("flow").Number(edge.Flow).Key("capacity").Number(edge.Capacity);
    json.EndObject();
  }
  json.EndArray();
}

}  // namespace

void JsonDistances(TJsonWriter& json, const TJsonContext& c) {
  if (WriteNullFor(json, c.Extra.Distances)) return;
  const TDistances& d = *c.Extra.Distances;
  json.BeginObject().Key("eccentricity");
  WriteByNode(json, d.Eccentricity, c.N, [](int value) { return value < 0; });
  json.Key("radius");
  WriteDistance(json, d.Radius);
  json.Key("diameter");
  WriteDistance(json, d.Diameter);
  json.Key("center").String(SetLetters(d.Center, c.N));
  json.Key("periphery").String(SetLetters(d.Periphery, c.N));
  json.Key("girth");
  WriteDistance(json, d.Girth);
  json.EndObject();
}

void JsonEuler(TJsonWriter& json, const TJsonContext& c) {
  if (WriteNullFor(json, c.Extra.Euler)) return;
  const TEuler& euler = *c.Extra.Euler;
  json.BeginObject().Key("kind").Name(EulerKindNames, static_cast<size_t>(euler.Kind));
  json.Key("walk");
  WriteWalk(json, euler.Kind == TEulerKind::None ? TWalk{} : euler.Walk);
  const TEulerReason reason = euler.Kind == TEulerKind::None ? euler.Reason : TEulerReason::None;
  json.Key("reason").Name(EulerReasonNames, static_cast<size_t>(reason));
  json.Key("offending").String(SetLetters(euler.Offending, c.N));
  json.EndObject();
}

void JsonHamiltonian(TJsonWriter& json, const TJsonContext& c) {
  if (WriteNullFor(json, c.Extra.Hamiltonian)) return;
  json.BeginObject().Key("cycle");
  WriteWalk(json, c.Extra.Hamiltonian->Cycle);
  json.Key("path");
  WriteWalk(json, c.Extra.Hamiltonian->Path);
  json.EndObject();
}

void JsonBipartite(TJsonWriter& json, const TJsonContext& c) {
  if (WriteNullFor(json, c.Extra.Bipartite)) return;
  const TBipartite& b = *c.Extra.Bipartite;
  json.BeginObject().Key("bipartite").Bool(b.Bipartite).Key("sides");
  if (b.Bipartite) {
    json.BeginArray()
        .String(SetLetters(b.Sides[0], c.N))
        .String(SetLetters(b.Sides[1], c.N))
        .EndArray();
  } else {
    json.Null();
  }
  json.Key("odd_cycle");
  WriteWalk(json, b.Bipartite ? TWalk{} : b.OddCycle);
  json.EndObject();
}

void JsonColoring(TJsonWriter& json, const TJsonContext& c) {
  if (WriteNullFor(json, c.Extra.Coloring)) return;
  json.BeginObject().Key("chromatic_number").Number(c.Extra.Coloring->ChromaticNumber);
  json.Key("colors");
  WriteByNode(json, c.Extra.Coloring->ColorOf, c.N, [](int) { return false; });
  json.EndObject();
}

void JsonCuts(TJsonWriter& json, const TJsonContext& c) {
  if (WriteNullFor(json, c.Extra.Cuts)) return;
  const TCuts& cuts = *c.Extra.Cuts;
  json.BeginObject().Key("articulation_points").String(SetLetters(cuts.ArticulationPoints, c.N));
  json.Key("bridges");
  WriteEdges(json, cuts.Bridges);
  json.Key("blocks");
  WriteSets(json, cuts.Blocks, c.N);
  json.EndObject();
}

// A refused flow has its reason and no value, flows or cut.
void JsonFlow(TJsonWriter& json, const TJsonContext& c) {
  if (WriteNullFor(json, c.Extra.Flow)) return;
  const TMaxFlow& flow = *c.Extra.Flow;
  const bool refused = flow.Refusal != TFlowRefusal::None;
  json.BeginObject().Key("from");
  WriteNode(json, flow.From);
  json.Key("to");
  WriteNode(json, flow.To);
  json.Key("refusal").Name(FlowRefusalNames, static_cast<size_t>(flow.Refusal));
  json.Key("negative_edge");
  if (flow.Refusal == TFlowRefusal::NegativeCapacity) {
    WriteEdge(json, flow.Negative);
  } else {
    json.Null();
  }
  if (refused) {
    json.Key("value").Null().Key("flows").Null().Key("min_cut").Null().Key("source_side").Null();
  } else {
    json.Key("value").Number(flow.Value).Key("flows");
    WriteEdgeFlows(json, c.Graph, flow, c.N);
    json.Key("min_cut");
    WriteEdges(json, flow.MinCut);
    json.Key("source_side").String(SetLetters(flow.SourceSide, c.N));
  }
  json.EndObject();
}

void JsonMatching(TJsonWriter& json, const TJsonContext& c) {
  if (WriteNullFor(json, c.Extra.Matching)) return;
  const TMatching& matching = *c.Extra.Matching;
  json.BeginObject().Key("size").Number(static_cast<long long>(matching.Edges.size()));
  json.Key("edges");
  WriteEdges(json, matching.Edges);
  json.Key("weight").Number(matching.Weight);
  json.EndObject();
}

void JsonCliques(TJsonWriter& json, const TJsonContext& c) {
  if (WriteNullFor(json, c.Extra.Cliques)) return;
  const TCliques& cliques = *c.Extra.Cliques;
  json.BeginObject().Key("clique").String(SetLetters(cliques.Clique, c.N));
  json.Key("independent_set").String(SetLetters(cliques.IndependentSet, c.N));
  json.Key("vertex_cover").String(SetLetters(cliques.VertexCover, c.N));
  json.EndObject();
}
