#include "generate/graph_generator.h"

#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "graph/graph_families.h"

namespace {

struct TFamilyName {
  std::string_view Name;
  TGraphFamily Family;
  int FewestNumbers;
  int MostNumbers;
  std::string_view Form;  // how the description is written, for the reasons
  int FewestNodes;
};

constexpr TFamilyName FamilyNames[] = {
    {"complete", TGraphFamily::Complete, 1, 1, "complete:N", 1},
    {"cycle", TGraphFamily::Cycle, 1, 1, "cycle:N", 3},
    {"path", TGraphFamily::Path, 1, 1, "path:N", 1},
    {"star", TGraphFamily::Star, 1, 1, "star:N", 2},
    {"wheel", TGraphFamily::Wheel, 1, 1, "wheel:N", 4},
    {"bipartite", TGraphFamily::Bipartite, 2, 2, "bipartite:A,B", 2},
    {"grid", TGraphFamily::Grid, 2, 2, "grid:R,C", 1},
    {"petersen", TGraphFamily::Petersen, 0, 0, "petersen", 10},
    {"tree", TGraphFamily::Tree, 1, 2, "tree:N[,SEED]", 1},
    {"random", TGraphFamily::Random, 2, 3, "random:N,M[,SEED]", 1},
};

// Far past any count a graph of 26 nodes can have, so that sums and
// products of counts stay small.
constexpr uint32_t LargestCount = 9999;

// Built by appending: GCC 12's optimiser misreads "'" + text as an
// overlapping copy.
std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.append(1, '\'').append(text).append(1, '\'');
  return quoted;
}

// "1 node", "2 nodes".
std::string Counted(int64_t count, const std::string& thing) {
  return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

// A family that may take a number past its counts takes it as the seed
// (tree, random).
bool TakesSeed(const TFamilyName& family) { return family.MostNumbers > family.FewestNumbers; }

const TFamilyName* FindFamily(std::string_view name) {
  for (const TFamilyName& family : FamilyNames) {
    if (family.Name == name) return &family;
  }
  return nullptr;
}

std::string FamilyList() {
  std::string list;
  for (const TFamilyName& family : FamilyNames) {
    if (!list.empty()) list += ", ";
    list += family.Name;
  }
  return list;
}

// The whole text as a number of the type, digits only (a minus sign too
// when the type is signed).
template <class TNumber>
bool ReadWhole(std::string_view text, TNumber& number) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return !text.empty() && error == std::errc() && stop == end;
}

// The comma-separated numbers after the family's name.
std::string ReadNumbers(std::string_view text, std::vector<uint32_t>& numbers) {
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    const std::string_view field = text.substr(start, comma - start);
    uint32_t number = 0;
    if (!ReadWhole(field, number)) return Quoted(field) + " is not a whole number 0..4294967295";
    numbers.push_back(number);
    if (comma == std::string_view::npos) return {};
    start = comma + 1;
  }
}

uint64_t NodesOf(const TGenerateRequest& request) {
  switch (request.Family) {
    case TGraphFamily::Bipartite:
      return uint64_t{static_cast<uint32_t>(request.First)} + static_cast<uint32_t>(request.Second);
    case TGraphFamily::Grid:
      return uint64_t{static_cast<uint32_t>(request.First)} * static_cast<uint32_t>(request.Second);
    case TGraphFamily::Petersen:
      return 10;
    default:
      return static_cast<uint32_t>(request.First);
  }
}

// What keeps the counts from making a graph, or empty.
std::string CountProblem(const TFamilyName& family, const TGenerateRequest& request) {
  const bool twoSides = request.Family == TGraphFamily::Bipartite;
  if ((twoSides || request.Family == TGraphFamily::Grid) &&
      (request.First == 0 || request.Second == 0)) {
    return std::string(family.Form) +
           (twoSides ? " needs a node on each side" : " needs a row and a column");
  }
  const uint64_t nodes = NodesOf(request);
  if (nodes > MaxNodes) {
    return "it has " + std::to_string(nodes) + " nodes, and a graph holds at most 26";
  }
  if (nodes < static_cast<uint64_t>(family.FewestNodes)) {
    return std::string(family.Name) + " needs at least " + Counted(family.FewestNodes, "node");
  }
  if (request.Family != TGraphFamily::Random) return {};
  const int64_t pairs =
      static_cast<int64_t>(nodes) * (static_cast<int64_t>(nodes) - 1) / (request.Directed ? 1 : 2);
  if (request.Second <= pairs) return {};
  return "it asks for " + Counted(request.Second, request.Directed ? "arc" : "edge") + ", and " +
         Counted(static_cast<int64_t>(nodes), "node") + (nodes == 1 ? " holds" : " hold") +
         " at most " + std::to_string(pairs);
}

std::string ReadDescription(std::string_view description, TGenerateRequest& request) {
  const size_t colon = description.find(':');
  const std::string_view name = description.substr(0, colon);
  const TFamilyName* family = FindFamily(name);
  if (!family) return "unknown graph family " + Quoted(name) + " (" + FamilyList() + ")";
  std::vector<uint32_t> numbers;
  if (colon != std::string_view::npos) {
    if (std::string problem = ReadNumbers(description.substr(colon + 1), numbers); !problem.empty())
      return problem;
  }
  const int count = static_cast<int>(numbers.size());
  if (count < family->FewestNumbers || count > family->MostNumbers) {
    return "write it as " + std::string(family->Form);
  }
  request.Family = family->Family;
  const bool seeded = TakesSeed(*family);
  const int counts = seeded ? family->FewestNumbers : count;
  for (int index = 0; index < counts; ++index) {
    if (numbers[static_cast<size_t>(index)] > LargestCount)
      return std::to_string(numbers[static_cast<size_t>(index)]) + " is too large a count";
  }
  if (counts > 0) request.First = static_cast<int>(numbers[0]);
  if (counts > 1) request.Second = static_cast<int>(numbers[1]);
  if (seeded && count > counts) request.Seed = numbers[count - 1];
  return CountProblem(*family, request);
}

std::string ReadWeights(std::string_view weights, TGenerateRequest& request) {
  const std::string form = "write the weights as LOW..HIGH[,SEED]";
  const size_t dots = weights.find("..");
  if (dots == std::string_view::npos) return form;
  const size_t comma = weights.find(',', dots);
  const std::string_view low = weights.substr(0, dots);
  const std::string_view high = weights.substr(dots + 2, comma - dots - 2);
  int lowest = 0;
  int highest = 0;
  if (!ReadWhole(low, lowest) || !ReadWhole(high, highest)) return form;
  if (comma != std::string_view::npos && !ReadWhole(weights.substr(comma + 1), request.WeightSeed))
    return Quoted(weights.substr(comma + 1)) + " is not a whole number 0..4294967295";
  if (lowest < LowestGeneratedWeight || highest > HighestGeneratedWeight) {
    return "edge weights lie in -9999..9999";
  }
  if (lowest > highest) return "the lowest weight " + std::string(low) + " is above the highest";
  request.Weighted = true;
  request.LowestWeight = lowest;
  request.HighestWeight = highest;
  return {};
}

// A tree drawn as a random Prüfer sequence of n - 2 nodes, decoded.
std::unique_ptr<TGraph> MakeRandomTree(int nodes, uint32_t seed) {
  auto tree = MakeEdgelessGraph(nodes, false);
  if (nodes < 2) return tree;
  std::mt19937 generator(seed);
  std::vector<int> code(static_cast<size_t>(nodes - 2));
  for (int& entry : code) entry = static_cast<int>(generator() % static_cast<uint32_t>(nodes)) + 1;
  std::vector<int> degree(static_cast<size_t>(nodes + 1), 1);
  for (int entry : code) ++degree[static_cast<size_t>(entry)];
  for (int entry : code) {
    int leaf = 1;
    while (degree[static_cast<size_t>(leaf)] != 1) ++leaf;
    AddGraphEdge(*tree, leaf, entry);
    --degree[static_cast<size_t>(leaf)];
    --degree[static_cast<size_t>(entry)];
  }
  int last = 0;
  for (int node = 1; node <= nodes; ++node) {
    if (degree[static_cast<size_t>(node)] == 1) {
      if (last) AddGraphEdge(*tree, last, node);
      last = node;
    }
  }
  return tree;
}

// The undirected graph's edges as arcs: a tree's from A outwards (parents
// before children, by breadth-first search), the others' from the lower
// node to the higher.
std::unique_ptr<TGraph> MakeDirected(const TGraph& graph, bool fromRoot) {
  const int n = graph.NodeCount;
  auto directed = MakeEdgelessGraph(n, true);
  if (!fromRoot) {
    for (int i = 1; i <= n; ++i) {
      for (int j = i + 1; j <= n; ++j) {
        if (HasGraphEdge(graph, i, j)) AddGraphEdge(*directed, i, j);
      }
    }
    return directed;
  }
  std::vector<bool> seen(static_cast<size_t>(n + 1), false);
  std::vector<int> queue{1};
  seen[1] = true;
  for (size_t next = 0; next < queue.size(); ++next) {
    for (int j = 1; j <= n; ++j) {
      if (seen[static_cast<size_t>(j)] || !HasGraphEdge(graph, queue[next], j)) continue;
      seen[static_cast<size_t>(j)] = true;
      AddGraphEdge(*directed, queue[next], j);
      queue.push_back(j);
    }
  }
  return directed;
}

std::unique_ptr<TGraph> MakeFamilyGraph(const TGenerateRequest& request) {
  const int n = request.First;
  switch (request.Family) {
    case TGraphFamily::Complete:
      return MakeCompleteGraph(n);
    case TGraphFamily::Cycle:
      return MakeCycleGraph(n);
    case TGraphFamily::Path:
      return MakePathGraph(n);
    case TGraphFamily::Star:
      return MakeStarGraph(n);
    case TGraphFamily::Wheel:
      return MakeWheelGraph(n);
    case TGraphFamily::Bipartite:
      return MakeCompleteBipartiteGraph(n, request.Second);
    case TGraphFamily::Grid:
      return MakeGridGraph(n, request.Second);
    case TGraphFamily::Petersen:
      return MakePetersenGraph();
    case TGraphFamily::Tree:
      return MakeRandomTree(n, request.Seed);
    case TGraphFamily::Random:
      return MakeRandomGraph(n, request.Second, request.Seed, request.Directed);
  }
  return CreateGraph();
}

}  // namespace

std::string ReadGenerateRequest(std::string_view description, std::string_view weights,
                                bool directed, TGenerateRequest& request) {
  request = TGenerateRequest{};
  request.Directed = directed;
  if (std::string problem = ReadDescription(description, request); !problem.empty()) return problem;
  return weights.empty() ? std::string() : ReadWeights(weights, request);
}

std::string WriteGenerateDescription(TGraphFamily family, std::string_view first,
                                     std::string_view second, std::string_view seed) {
  std::string description;
  for (const TFamilyName& named : FamilyNames) {
    if (named.Family != family) continue;
    description.append(named.Name);
    if (named.FewestNumbers > 0) description.append(1, ':').append(first);
    if (named.FewestNumbers > 1) description.append(1, ',').append(second);
    if (TakesSeed(named) && !seed.empty()) description.append(1, ',').append(seed);
  }
  return description;
}

std::string WriteWeightsDescription(std::string_view lowest, std::string_view highest,
                                    std::string_view seed) {
  std::string weights;
  weights.append(lowest).append("..").append(highest);
  if (!seed.empty()) weights.append(1, ',').append(seed);
  return weights;
}

std::unique_ptr<TGraph> GenerateGraph(const TGenerateRequest& request) {
  std::unique_ptr<TGraph> graph = MakeFamilyGraph(request);
  if (request.Directed && request.Family != TGraphFamily::Random) {
    graph = MakeDirected(*graph, request.Family == TGraphFamily::Tree);
  }
  if (request.Weighted) {
    graph = MakeRandomlyWeightedGraph(*graph, request.WeightSeed, request.LowestWeight,
                                      request.HighestWeight);
  }
  if (!LayOutGeneratedGraph(*graph, request.Family, request.First, request.Second)) return nullptr;
  return graph;
}
