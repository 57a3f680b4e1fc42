// The report's nine analyses as JSON, with the values their sections show.
#include <algorithm>

#include "analysis/paths.h"
#include "json_sections.h"

namespace {

// Groups 1..count of the nodes, each as its letters.
void WriteGroups(TJsonWriter& json, const TNodeArray& groupOf, int count, int n) {
  json.BeginArray();
  for (int k = 1; k <= count; ++k) {
    std::string letters;
    for (int v = 1; v <= n; ++v) {
      if (groupOf[v] == k) letters += NodeLetter(v);
    }
    json.String(letters);
  }
  json.EndArray();
}

}  // namespace

// One row per edge in the report's order, one entry per node in each.
void JsonIncidence(TJsonWriter& json, const TJsonContext& c) {
  if (!c.Graph.Incidence) {
    json.Null();
    return;
  }
  const int edges = std::clamp<int>(c.Graph.EdgeCount, 0, MaxEdges);
  json.BeginArray();
  for (int e = 1; e <= edges; ++e) {
    json.BeginArray();
    for (int v = 1; v <= c.N; ++v) json.Number(c.Graph.Incidence->At(v, e));
    json.EndArray();
  }
  json.EndArray();
}

void JsonComponents(TJsonWriter& json, const TJsonContext& c) {
  if (!c.Graph.ComponentOf || c.Graph.ComponentCount <= 0) {
    json.Null();
    return;
  }
  WriteGroups(json, *c.Graph.ComponentOf, c.Graph.ComponentCount, c.N);
}

void JsonStrongComponents(TJsonWriter& json, const TJsonContext& c) {
  if (!c.Graph.StrongOf || c.Graph.StrongCount <= 0) {
    json.Null();
    return;
  }
  WriteGroups(json, *c.Graph.StrongOf, c.Graph.StrongCount, c.N);
}

// Out- and in-degrees; both are the degree in an undirected graph.
void JsonDegrees(TJsonWriter& json, const TJsonContext& c) {
  if (!c.Graph.OutDegree) {
    json.Null();
    return;
  }
  json.BeginObject();
  json.Key("out");
  WriteByNode(json, *c.Graph.OutDegree, c.N, [](int) { return false; });
  json.Key("in");
  if (c.Graph.InDegree) {
    WriteByNode(json, *c.Graph.InDegree, c.N, [](int) { return false; });
  } else {
    json.Null();
  }
  json.EndObject();
}

void JsonPrufer(TJsonWriter& json, const TJsonContext& c) {
  if (!c.Graph.PruferCode) {
    json.Null();
    return;
  }
  std::string letters;
  for (int i = 1; i <= c.N - 1; ++i) letters += NodeLetterOrMark((*c.Graph.PruferCode)[i]);
  json.String(letters);
}

// From each node to each node: the cheapest path's cost and its letters,
// or null where no path leads.
void JsonPaths(TJsonWriter& json, const TJsonContext& c) {
  const TGraph& graph = c.Graph;
  if (!graph.PathCost || !graph.PathVia) {
    json.Null();
    return;
  }
  json.BeginObject();
  for (int r = 1; r <= c.N; ++r) {
    json.Key(std::string(1, NodeLetter(r))).BeginObject();
    for (int col = 1; col <= c.N; ++col) {
      json.Key(std::string(1, NodeLetter(col)));
      const int cost = graph.PathCost->At(r, col);
      if (cost == CostInfinity) {
        json.Null();
        continue;
      }
      const std::string path = NodeLetter(r) + PathString(graph, r, col) + NodeLetter(col);
      json.BeginObject().Key("cost").Number(cost).Key("path").String(path).EndObject();
    }
    json.EndObject();
  }
  json.EndObject();
}

void JsonEccentricities(TJsonWriter& json, const TJsonContext& c) {
  json.BeginObject();
  json.Key("eccentricity");
  if (c.Graph.Eccentricity) {
    WriteByNode(json, *c.Graph.Eccentricity, c.N, [](int value) { return value >= CostInfinity; });
  } else {
    json.Null();
  }
  json.Key("center");
  WriteNode(json, c.Graph.Center);
  json.EndObject();
}

void JsonSpanningTree(TJsonWriter& json, const TJsonContext& c) {
  if (!c.Graph.SpanningTree) {
    json.Null();
    return;
  }
  json.BeginObject().Key("edges").BeginArray();
  for (int i = 1; i <= c.N; ++i) {
    for (int j = i + 1; j <= c.N; ++j) {
      if (c.Graph.SpanningTree->At(i, j) != 0) WriteEdge(json, {i, j});
    }
  }
  json.EndArray().Key("cost").Number(c.Graph.TreeCost).EndObject();
}

// The nodes in reverse finishing order; null for a graph with a circle.
void JsonTopologicalOrder(TJsonWriter& json, const TJsonContext& c) {
  if (!c.Graph.FinishOrder || c.Graph.IsDag != 1) {
    json.Null();
    return;
  }
  std::string letters;
  for (int i = c.N; i >= 1; --i) letters += NodeLetterOrMark((*c.Graph.FinishOrder)[i]);
  json.String(letters);
}
