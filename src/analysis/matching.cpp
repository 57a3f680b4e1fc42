#include "analysis/matching.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "underlying.h"

namespace {

// Nodes are 1..n, the blossoms formed from them n+1..2n.
constexpr int MaxVertices = 2 * MaxNodes + 1;
// Larger than the spread of the total weights of any two matchings of up to
// 13 edges with weights within int16, so one more edge always outweighs it.
constexpr int64_t CardinalityBonus = int64_t{1} << 20;
constexpr int64_t Unbounded = std::numeric_limits<int64_t>::max();

// Labels of a top blossom in the search forest.
constexpr int Even = 0;
constexpr int Odd = 1;
constexpr int Unlabelled = -1;

struct TBlossomEdge {
  int U = 0;
  int V = 0;
  int64_t Weight = 0;  // 0: no edge
};

using TWeights = std::array<std::array<int64_t, MaxNodes + 1>, MaxNodes + 1>;

// The maximum weight matching of positive weights by the primal-dual blossom
// method: edges are tight when their slack (the two duals less twice the
// weight) is 0, trees grow along tight edges from the free nodes, odd cycles
// shrink to blossoms and expand again when their dual reaches 0.
class TWeightedBlossom {
 public:
  TWeightedBlossom(int n, const TWeights& weights) : N(n), Count(n) {
    int64_t largest = 0;
    for (int u = 1; u <= n; ++u) {
      for (int v = 1; v <= n; ++v) {
        Edge[u][v] = {u, v, weights[u][v]};
        largest = std::max(largest, weights[u][v]);
      }
      FlowerFrom[u][u] = u;
      Top[u] = u;
    }
    std::fill(Label.begin() + 1, Label.begin() + n + 1, largest);
  }

  // Each node's partner, 0 for none.
  std::array<int, MaxNodes + 1> Solve() {
    while (Phase()) {
    }
    std::array<int, MaxNodes + 1> partner{};
    for (int u = 1; u <= N; ++u) partner[u] = Match[u];
    return partner;
  }

 private:
  int64_t Slack(const TBlossomEdge& e) const { return Label[e.U] + Label[e.V] - e.Weight * 2; }

  void UpdateSlack(int u, int x) {
    if (SlackFrom[x] == 0 || Slack(Edge[u][x]) < Slack(Edge[SlackFrom[x]][x])) SlackFrom[x] = u;
  }

  void SetSlack(int x) {
    SlackFrom[x] = 0;
    for (int u = 1; u <= N; ++u) {
      if (Edge[u][x].Weight > 0 && Top[u] != x && Side[Top[u]] == Even) UpdateSlack(u, x);
    }
  }

  void Push(int x) {
    if (x <= N) {
      Queue.push_back(x);
      return;
    }
    for (int inner : Flower[x]) Push(inner);
  }

  void SetTop(int x, int blossom) {
    Top[x] = blossom;
    if (x > N) {
      for (int inner : Flower[x]) SetTop(inner, blossom);
    }
  }

  // The position of `inner` in the blossom's cycle, turning the cycle round
  // when needed so that the way from the base to it has even length.
  int EvenPosition(int blossom, int inner) {
    std::vector<int>& flower = Flower[blossom];
    const int position = static_cast<int>(std::find(flower.begin(), flower.end(), inner) - flower.begin());
    if (position % 2 == 0) return position;
    std::reverse(flower.begin() + 1, flower.end());
    return static_cast<int>(flower.size()) - position;
  }

  void SetMatch(int u, int v) {
    Match[u] = Edge[u][v].V;
    if (u <= N) return;
    const TBlossomEdge e = Edge[u][v];
    const int entry = FlowerFrom[u][e.U];
    const int position = EvenPosition(u, entry);
    for (int i = 0; i < position; ++i) SetMatch(Flower[u][i], Flower[u][i ^ 1]);
    SetMatch(entry, v);
    std::rotate(Flower[u].begin(), Flower[u].begin() + position, Flower[u].end());
  }

  void Augment(int u, int v) {
    for (;;) {
      const int next = Top[Match[u]];
      SetMatch(u, v);
      if (next == 0) return;
      SetMatch(next, Top[Parent[next]]);
      u = Top[Parent[next]];
      v = next;
    }
  }

  // The base where the tree paths of u and v meet, 0 when in two trees.
  int CommonAncestor(int u, int v) {
    ++VisitStamp;
    for (; u != 0 || v != 0; std::swap(u, v)) {
      if (u == 0) continue;
      if (Visited[u] == VisitStamp) return u;
      Visited[u] = VisitStamp;
      u = Top[Match[u]];
      if (u != 0) u = Top[Parent[u]];
    }
    return 0;
  }

  void AddToCycle(int blossom, int from, int base) {
    for (int x = from; x != base;) {
      const int y = Top[Match[x]];
      Flower[blossom].push_back(x);
      Flower[blossom].push_back(y);
      Push(y);
      x = Top[Parent[y]];
    }
  }

  void AddBlossom(int u, int base, int v) {
    int blossom = N + 1;
    while (blossom <= Count && Top[blossom] != 0) ++blossom;
    if (blossom > Count) ++Count;
    Label[blossom] = 0;
    Side[blossom] = Even;
    Match[blossom] = Match[base];
    Flower[blossom].assign(1, base);
    AddToCycle(blossom, u, base);
    std::reverse(Flower[blossom].begin() + 1, Flower[blossom].end());
    AddToCycle(blossom, v, base);
    SetTop(blossom, blossom);
    for (int x = 1; x <= Count; ++x) Edge[blossom][x].Weight = Edge[x][blossom].Weight = 0;
    for (int x = 1; x <= N; ++x) FlowerFrom[blossom][x] = 0;
    for (int inner : Flower[blossom]) {
      for (int x = 1; x <= Count; ++x) {
        const bool better = Edge[blossom][x].Weight == 0 || Slack(Edge[inner][x]) < Slack(Edge[blossom][x]);
        if (Edge[inner][x].Weight > 0 && better) {
          Edge[blossom][x] = Edge[inner][x];
          Edge[x][blossom] = Edge[x][inner];
        }
      }
      for (int x = 1; x <= N; ++x) {
        if (FlowerFrom[inner][x] != 0) FlowerFrom[blossom][x] = inner;
      }
    }
    SetSlack(blossom);
  }

  // An odd blossom whose dual reached 0 falls apart into its cycle.
  void ExpandBlossom(int blossom) {
    for (int inner : Flower[blossom]) SetTop(inner, inner);
    const int entry = FlowerFrom[blossom][Edge[blossom][Parent[blossom]].U];
    const int position = EvenPosition(blossom, entry);
    for (int i = 0; i < position; i += 2) {
      const int odd = Flower[blossom][i];
      const int even = Flower[blossom][i + 1];
      Parent[odd] = Edge[even][odd].U;
      Side[odd] = Odd;
      Side[even] = Even;
      SlackFrom[odd] = 0;
      SetSlack(even);
      Push(even);
    }
    Side[entry] = Odd;
    Parent[entry] = Parent[blossom];
    for (size_t i = static_cast<size_t>(position) + 1; i < Flower[blossom].size(); ++i) {
      const int inner = Flower[blossom][i];
      Side[inner] = Unlabelled;
      SetSlack(inner);
    }
    Top[blossom] = 0;
  }

  // Grows the tree along a tight edge, shrinks a blossom, or augments; true
  // when the matching grew.
  bool OnTightEdge(const TBlossomEdge& e) {
    const int u = Top[e.U];
    const int v = Top[e.V];
    if (Side[v] == Unlabelled) {
      Parent[v] = e.U;
      Side[v] = Odd;
      const int partner = Top[Match[v]];
      SlackFrom[v] = SlackFrom[partner] = 0;
      Side[partner] = Even;
      Push(partner);
    } else if (Side[v] == Even) {
      const int base = CommonAncestor(u, v);
      if (base == 0) {
        Augment(u, v);
        Augment(v, u);
        return true;
      }
      AddBlossom(u, base, v);
    }
    return false;
  }

  // Scans the queue of even nodes along tight edges; true when it augmented.
  bool ScanQueue() {
    while (QueueHead < Queue.size()) {
      const int u = Queue[QueueHead++];
      if (Side[Top[u]] == Odd) continue;
      for (int v = 1; v <= N; ++v) {
        if (Edge[u][v].Weight == 0 || Top[u] == Top[v]) continue;
        if (Slack(Edge[u][v]) == 0) {
          if (OnTightEdge(Edge[u][v])) return true;
        } else {
          UpdateSlack(u, Top[v]);
        }
      }
    }
    return false;
  }

  // The largest change of the duals that keeps every slack and blossom
  // dual at or above 0.
  int64_t DualStep() const {
    int64_t step = Unbounded;
    for (int b = N + 1; b <= Count; ++b) {
      if (Top[b] == b && Side[b] == Odd) step = std::min(step, Label[b] / 2);
    }
    for (int x = 1; x <= Count; ++x) {
      if (Top[x] != x || SlackFrom[x] == 0) continue;
      const int64_t slack = Slack(Edge[SlackFrom[x]][x]);
      if (Side[x] == Unlabelled) step = std::min(step, slack);
      if (Side[x] == Even) step = std::min(step, slack / 2);
    }
    return step;
  }

  // One search for an augmenting path; false when the matching is maximum.
  bool Phase() {
    std::fill(Side.begin() + 1, Side.begin() + Count + 1, Unlabelled);
    std::fill(SlackFrom.begin() + 1, SlackFrom.begin() + Count + 1, 0);
    Queue.clear();
    QueueHead = 0;
    for (int x = 1; x <= Count; ++x) {
      if (Top[x] == x && Match[x] == 0) {
        Parent[x] = 0;
        Side[x] = Even;
        Push(x);
      }
    }
    if (Queue.empty()) return false;
    for (;;) {
      if (ScanQueue()) return true;
      const int64_t step = DualStep();
      // An even node's dual reaching 0 first means no augmenting path can
      // add weight: the matching is maximum.
      for (int u = 1; u <= N; ++u) {
        if (Side[Top[u]] == Even && Label[u] <= step) return false;
      }
      for (int u = 1; u <= N; ++u) {
        if (Side[Top[u]] == Even) Label[u] -= step;
        if (Side[Top[u]] == Odd) Label[u] += step;
      }
      for (int b = N + 1; b <= Count; ++b) {
        if (Top[b] != b) continue;
        if (Side[b] == Even) Label[b] += step * 2;
        if (Side[b] == Odd) Label[b] -= step * 2;
      }
      Queue.clear();
      QueueHead = 0;
      for (int x = 1; x <= Count; ++x) {
        const int from = SlackFrom[x];
        if (Top[x] == x && from != 0 && Top[from] != x && Slack(Edge[from][x]) == 0 &&
            OnTightEdge(Edge[from][x])) {
          return true;
        }
      }
      for (int b = N + 1; b <= Count; ++b) {
        if (Top[b] == b && Side[b] == Odd && Label[b] == 0) ExpandBlossom(b);
      }
    }
  }

  int N;
  int Count;  // nodes and blossoms in use
  std::array<std::array<TBlossomEdge, MaxVertices>, MaxVertices> Edge{};
  std::array<int64_t, MaxVertices> Label{};
  std::array<int, MaxVertices> Match{};
  std::array<int, MaxVertices> SlackFrom{};  // the even node of the tightest edge to it
  std::array<int, MaxVertices> Top{};        // the outermost blossom holding it, 0 for unused
  std::array<int, MaxVertices> Parent{};
  std::array<int, MaxVertices> Side{};
  std::array<int, MaxVertices> Visited{};
  std::array<std::array<int, MaxNodes + 1>, MaxVertices> FlowerFrom{};  // the inner blossom holding a node
  std::array<std::vector<int>, MaxVertices> Flower;                     // the cycle, its base first
  std::vector<int> Queue;
  size_t QueueHead = 0;
  int VisitStamp = 0;
};

}  // namespace

TMatching FindMaxMatching(const TGraph& graph) {
  const TNodeRows rows = ReadNodeRows(graph);
  const int n = rows.Count;
  TWeights weights{};
  for (int u = 1; u <= n; ++u) {
    for (int v = 1; v <= n; ++v) {
      if (HasNode(rows.Joined[u], v)) weights[u][v] = UnderlyingWeight(graph, u, v) + CardinalityBonus;
    }
  }
  const std::array<int, MaxNodes + 1> partner = TWeightedBlossom(n, weights).Solve();
  TMatching matching;
  for (int u = 1; u <= n; ++u) {
    if (partner[u] > u) {
      matching.Edges.push_back({u, partner[u]});
      matching.Weight += UnderlyingWeight(graph, u, partner[u]);
    }
  }
  return matching;
}
