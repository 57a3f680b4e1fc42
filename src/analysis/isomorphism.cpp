#include "analysis/isomorphism.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "underlying.h"

namespace {

// Label[u][v]: 0 without an edge from u to v, else the rank of its weight
// among the weights of both graphs, from 1 (1 for every edge without weights).
using TLabels = std::array<std::array<int, MaxNodes + 1>, MaxNodes + 1>;
using TColours = std::array<int, MaxNodes + 1>;
using TMapping = std::array<int, MaxNodes + 1>;

// Every entry of a directed matrix; every pair and loop of an undirected one.
struct TEdgeList {
  std::vector<TNodePair> Edges;
  std::vector<int> Weights;
};

TEdgeList EdgesOf(const TGraph& graph, int n) {
  TEdgeList list;
  for (int i = 1; i <= n; ++i) {
    for (int j = graph.Directed ? 1 : i; j <= n; ++j) {
      const bool forward = AdjacencyAt(graph, i, j) != 0;
      if (!forward && (graph.Directed || AdjacencyAt(graph, j, i) == 0)) continue;
      list.Edges.push_back({i, j});
      list.Weights.push_back(graph.Directed ? EdgeWeightAt(graph, i, j) : UnderlyingWeight(graph, i, j));
    }
  }
  return list;
}

TLabels LabelsOf(const TGraph& graph, const TEdgeList& list, const std::vector<int>& ranked) {
  TLabels labels{};
  for (size_t k = 0; k < list.Edges.size(); ++k) {
    const auto rank = std::lower_bound(ranked.begin(), ranked.end(), list.Weights[k]) - ranked.begin();
    const int label = graph.EdgeWeights ? static_cast<int>(rank) + 1 : 1;
    const TNodePair edge = list.Edges[k];
    labels[edge.From][edge.To] = label;
    if (!graph.Directed) labels[edge.To][edge.From] = label;
  }
  return labels;
}

uint64_t Mix(uint64_t value) {
  value += 0x9E3779B97F4A7C15u;
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9u;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EBu;
  return value ^ (value >> 31);
}

// A node of either graph in a refinement round: its class so far and a
// digest of its loop and of the classes and labels of its edges either way.
struct TRoundEntry {
  int Old = 0;
  uint64_t Digest = 0;
  int Side = 0;
  int Node = 0;
};

class TMappingSearch {
 public:
  TMappingSearch(int n, const TLabels& a, const TLabels& b) : N(n), Labels{&a, &b} {}

  bool Find(TMapping& mapping) { return Search(TColours{}, TColours{}, 1, mapping); }

 private:
  // The same digest for two nodes that a mapping of the classes could carry
  // onto each other; a sum, so the order of the neighbours does not count.
  uint64_t Digest(const TLabels& labels, const TColours& colours, int node) const {
    uint64_t digest = Mix(static_cast<uint64_t>(labels[node][node]));
    for (int other = 1; other <= N; ++other) {
      if (other == node || (labels[node][other] == 0 && labels[other][node] == 0)) continue;
      digest += Mix((static_cast<uint64_t>(colours[other]) << 42) |
                    (static_cast<uint64_t>(labels[node][other]) << 21) |
                    static_cast<uint64_t>(labels[other][node]));
    }
    return digest;
  }

  // Splits the classes of both colourings by their digests, with the same
  // new numbers on both sides, until none splits; false as soon as a class
  // has more nodes on one side than on the other.
  bool Refine(TColours& colourA, TColours& colourB, int& count) const {
    std::array<TColours*, 2> colours{&colourA, &colourB};
    std::array<TRoundEntry, 2 * MaxNodes> entries{};
    const auto end = entries.begin() + 2 * N;
    for (;;) {
      for (int side = 0; side < 2; ++side) {
        for (int node = 1; node <= N; ++node) {
          entries[side * N + node - 1] = {(*colours[side])[node], Digest(*Labels[side], *colours[side], node),
                                          side, node};
        }
      }
      std::sort(entries.begin(), end, [](const TRoundEntry& x, const TRoundEntry& y) {
        return x.Old != y.Old ? x.Old < y.Old : x.Digest < y.Digest;
      });
      int next = -1;
      int balance = 0;
      for (auto entry = entries.begin(); entry != end; ++entry) {
        if (entry == entries.begin() || entry->Old != entry[-1].Old || entry->Digest != entry[-1].Digest) {
          if (balance != 0) return false;
          ++next;
        }
        balance += entry->Side == 0 ? 1 : -1;
        (*colours[entry->Side])[entry->Node] = next;
      }
      if (balance != 0) return false;
      if (next + 1 == count) return true;
      count = next + 1;
    }
  }

  bool Carries(const TMapping& mapping) const {
    for (int u = 1; u <= N; ++u) {
      for (int v = 1; v <= N; ++v) {
        if ((*Labels[0])[u][v] != (*Labels[1])[mapping[u]][mapping[v]]) return false;
      }
    }
    return true;
  }

  // The lowest node of a's smallest class of more than one node, 0 when
  // every class is a single node.
  int BranchNode(const TColours& colours) const {
    std::array<int, MaxNodes> sizes{};
    for (int node = 1; node <= N; ++node) ++sizes[colours[node]];
    int best = 0;
    for (int node = 1; node <= N; ++node) {
      const int size = sizes[colours[node]];
      if (size > 1 && (best == 0 || size < sizes[colours[best]])) best = node;
    }
    return best;
  }

  bool Search(TColours colourA, TColours colourB, int count, TMapping& mapping) const {
    if (!Refine(colourA, colourB, count)) return false;
    const int node = BranchNode(colourA);
    if (node == 0) {
      for (int u = 1; u <= N; ++u) {
        for (int v = 1; v <= N; ++v) {
          if (colourB[v] == colourA[u]) mapping[u] = v;
        }
      }
      return Carries(mapping);
    }
    for (int image = 1; image <= N; ++image) {
      if (colourB[image] != colourA[node]) continue;
      TColours branchA = colourA;
      TColours branchB = colourB;
      branchA[node] = count;
      branchB[image] = count;
      if (Search(branchA, branchB, count + 1, mapping)) return true;
    }
    return false;
  }

  int N;
  std::array<const TLabels*, 2> Labels;
};

}  // namespace

TIsomorphism CompareGraphs(const TGraph& a, const TGraph& b) {
  TIsomorphism result;
  const auto differ = [&result](TCompareVerdict verdict) {
    result.Verdict = verdict;
    return result;
  };
  if ((a.Directed != 0) != (b.Directed != 0)) return differ(TCompareVerdict::Direction);
  const int n = ClampedNodeCount(a);
  if (n != ClampedNodeCount(b)) return differ(TCompareVerdict::NodeCount);
  const TEdgeList edgesA = EdgesOf(a, n);
  const TEdgeList edgesB = EdgesOf(b, n);
  if (edgesA.Edges.size() != edgesB.Edges.size()) return differ(TCompareVerdict::EdgeCount);
  std::vector<int> weightsA = edgesA.Weights;
  std::vector<int> weightsB = edgesB.Weights;
  std::sort(weightsA.begin(), weightsA.end());
  std::sort(weightsB.begin(), weightsB.end());
  const bool bothOrNeither = (a.EdgeWeights != nullptr) == (b.EdgeWeights != nullptr);
  if (!edgesA.Edges.empty() && (!bothOrNeither || weightsA != weightsB)) {
    return differ(TCompareVerdict::Weights);
  }
  weightsA.erase(std::unique(weightsA.begin(), weightsA.end()), weightsA.end());
  const TLabels labelsA = LabelsOf(a, edgesA, weightsA);
  const TLabels labelsB = LabelsOf(b, edgesB, weightsA);
  if (!TMappingSearch(n, labelsA, labelsB).Find(result.Mapping)) {
    result.Mapping = {};
    return differ(TCompareVerdict::Structure);
  }
  return result;
}
