#include "display/hit_test.h"

#include <algorithm>
#include <string>
#include <vector>

#include "bgi/graphics.h"
#include "display/graph_drawing.h"

namespace {

constexpr int NodeHalf = 2;  // a node's mark is a 5 x 5 square

bool Meet(const TAreaRect& a, const TAreaRect& b) {
  return !a.Empty() && !b.Empty() && a.Left <= b.Right && b.Left <= a.Right && a.Top <= b.Bottom &&
         b.Top <= a.Bottom;
}

TAreaRect Around(TAreaPoint centre, int halfWidth, int halfHeight) {
  return {centre.X - halfWidth, centre.Y - halfHeight, centre.X + halfWidth, centre.Y + halfHeight};
}

TAreaRect Grown(const TAreaRect& rect, int by) {
  return {rect.Left - by, rect.Top - by, rect.Right + by, rect.Bottom + by};
}

bool Holds(const TAreaRect& rect, TAreaPoint point) {
  return point.X >= rect.Left && point.X <= rect.Right && point.Y >= rect.Top && point.Y <= rect.Bottom;
}

long SquaredDistance(TAreaPoint a, TAreaPoint b) {
  const long dx = a.X - b.X, dy = a.Y - b.Y;
  return dx * dx + dy * dy;
}

// A target the mouse may hit, with how far its centre lies from the point.
struct TCandidate {
  long Distance;
  TEdgeEnds Ends;
};

// The weight text's pixels, as DrawEdge writes it centred on its top.
TAreaRect WeightBox(const TGraph& graph, int from, int to) {
  const TAreaPoint top = EdgeWeightTop(graph, from, to);
  const std::string text = std::to_string(graph.EdgeWeights->At(from, to));
  const int width = TextWidth(text);
  const int left = top.X - width / 2;
  return {left, top.Y, left + width - 1, top.Y + TextHeight("M") - 1};
}

TAreaPoint Centre(const TAreaRect& rect) {
  return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
}

int Adjacent(const TGraph& graph, int from, int to) {
  return graph.Adjacency ? graph.Adjacency->At(from, to) : 0;
}

// The pair's middle and weights as targets, for a pair joined either way.
void AddPair(const TGraph& graph, int a, int b, TAreaPoint point, const TAreaRect& covers,
             std::vector<TCandidate>& hits) {
  const bool forward = Adjacent(graph, a, b) > 0, backward = Adjacent(graph, b, a) > 0;
  const TAreaPoint middle = EdgeMiddle(graph, a, b);
  if (Holds(Around(middle, EdgeMiddleReach, EdgeMiddleReach), point) || Holds(covers, middle)) {
    const bool onlyBack = graph.Directed && backward && !forward;
    hits.push_back({SquaredDistance(point, middle), onlyBack ? TEdgeEnds{b, a} : TEdgeEnds{a, b}});
  }
  if (!graph.EdgeWeights) return;
  const auto weight = [&](int from, int to) {
    const TAreaRect box = WeightBox(graph, from, to);
    if (Holds(box, point) || Meet(box, covers))
      hits.push_back({SquaredDistance(point, Centre(box)), {from, to}});
  };
  if (!graph.Directed) {
    weight(a, b);
    return;
  }
  if (forward) weight(a, b);
  if (backward) weight(b, a);
}

}  // namespace

// O(n): every node's mark is tried.
int NodeAt(const TGraph& graph, TAreaPoint point, const TAreaRect& covers) {
  int best = 0;
  long bestDistance = 0;
  for (int i = 1; i <= graph.NodeCount; ++i) {
    const TAreaPoint at = NodePosition(graph, i);
    const TAreaRect mark = Around(at, NodeHalf, NodeHalf);
    if (!Holds(Grown(mark, NodeReach), point) && !Meet(mark, covers)) continue;
    const long distance = SquaredDistance(point, at);
    if (best == 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

// O(n^2): every pair of nodes is tried once.
std::optional<TEdgeEnds> EdgeAt(const TGraph& graph, TAreaPoint point, const TAreaRect& covers) {
  std::vector<TCandidate> hits;
  for (int i = 1; i <= graph.NodeCount; ++i)
    for (int j = i + 1; j <= graph.NodeCount; ++j)
      if (Adjacent(graph, i, j) > 0 || Adjacent(graph, j, i) > 0) AddPair(graph, i, j, point, covers, hits);
  if (hits.empty()) return std::nullopt;
  // Stable: of equally near targets the first tried, the lowest pair.
  const auto nearest = std::min_element(hits.begin(), hits.end(), [](const TCandidate& x, const TCandidate& y) {
    return x.Distance < y.Distance;
  });
  return nearest->Ends;
}
