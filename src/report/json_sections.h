// The writers of each analysis's JSON value, and the shapes they share:
// node sets, walks and cycles as strings of letters, edges as two letters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/extra_analyses.h"
#include "graph/graph.h"
#include "report/json_writer.h"
#include "report/node_letters.h"

struct TJsonContext {
  const TGraph& Graph;
  const TExtraResults& Extra;
  int N;  // the node count limited to 0..26
};

using TJsonSection = void (*)(TJsonWriter& json, const TJsonContext& context);

// The report's nine, from the record's results.
void JsonIncidence(TJsonWriter& json, const TJsonContext& context);
void JsonComponents(TJsonWriter& json, const TJsonContext& context);
void JsonDegrees(TJsonWriter& json, const TJsonContext& context);
void JsonPrufer(TJsonWriter& json, const TJsonContext& context);
void JsonPaths(TJsonWriter& json, const TJsonContext& context);
void JsonEccentricities(TJsonWriter& json, const TJsonContext& context);
void JsonSpanningTree(TJsonWriter& json, const TJsonContext& context);
void JsonTopologicalOrder(TJsonWriter& json, const TJsonContext& context);
void JsonStrongComponents(TJsonWriter& json, const TJsonContext& context);

// The further nine, from their own results.
void JsonDistances(TJsonWriter& json, const TJsonContext& context);
void JsonEuler(TJsonWriter& json, const TJsonContext& context);
void JsonHamiltonian(TJsonWriter& json, const TJsonContext& context);
void JsonBipartite(TJsonWriter& json, const TJsonContext& context);
void JsonColoring(TJsonWriter& json, const TJsonContext& context);
void JsonCuts(TJsonWriter& json, const TJsonContext& context);
void JsonFlow(TJsonWriter& json, const TJsonContext& context);
void JsonMatching(TJsonWriter& json, const TJsonContext& context);
void JsonCliques(TJsonWriter& json, const TJsonContext& context);

// The names of the Euler reasons, in the order of their values; none for None.
inline constexpr std::string_view EulerReasonNames[] = {"", "no_edges", "odd_degrees",
                                                        "unbalanced_degrees", "separate_pieces"};

// The walk's letters, or null for an empty walk (none exists).
void WriteWalk(TJsonWriter& json, const TWalk& walk);
// The node's letter, or null for a number that names no node.
void WriteNode(TJsonWriter& json, int node);
void WriteEdge(TJsonWriter& json, TNodePair edge);
void WriteEdges(TJsonWriter& json, const std::vector<TNodePair>& edges);
// An object of each node's letter and its value; null where
// `isInfinite(value)`.
template <class TValues, class TIsInfinite>
void WriteByNode(TJsonWriter& json, const TValues& values, int n, TIsInfinite isInfinite) {
  json.BeginObject();
  for (int v = 1; v <= n; ++v) {
    json.Key(std::string(1, NodeLetter(v)));
    if (isInfinite(values[v])) {
      json.Null();
    } else {
      json.Number(values[v]);
    }
  }
  json.EndObject();
}
// An array of each set's letters.
void WriteSets(TJsonWriter& json, const std::vector<TNodeSet>& sets, int n);
