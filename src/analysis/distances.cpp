#include "analysis/distances.h"

#include <algorithm>

#include "node_rows.h"

namespace {

// Distances from one node; NoDistance (-1) where it does not reach.
using TDistanceRow = std::array<int, MaxNodes + 1>;

int Eccentricity(const TNodeRows& rows, const TDistanceRow& distance) {
  int largest = 0;
  for (int node = 1; node <= rows.Count; ++node) {
    if (distance[node] == NoDistance) return NoDistance;
    largest = std::max(largest, distance[node]);
  }
  return largest;
}

// The shortest cycle through `source` or shorter, seen in its layers: a
// directed cycle closes with an edge back to the source; an undirected one
// shows as an edge inside a layer (odd) or a node with two neighbours in the
// layer before (even). Every value found is the length of a closed walk
// holding a cycle at most that long, and a source on a shortest cycle finds
// its length, so the least over all sources is the girth.
int ShortestCycleFrom(const TNodeRows& rows, int source, const TDistanceRow& distance) {
  int shortest = NoDistance;
  const auto offer = [&shortest](int length) {
    if (shortest == NoDistance || length < shortest) shortest = length;
  };
  for (int node = 1; node <= rows.Count; ++node) {
    const int d = distance[node];
    if (d == NoDistance) continue;
    if (rows.Directed) {
      if ((rows.Out[node] & NodeBit(source)) != 0) offer(d + 1);
      continue;
    }
    int before = 0;
    for (TNodeSet left = rows.Joined[node]; left != 0; left &= left - 1) {
      const int other = distance[LowestNode(left)];
      if (other == d) offer(2 * d + 1);
      if (other == d - 1) ++before;
    }
    if (before >= 2) offer(2 * d);
  }
  return shortest;
}

// The radius and diameter over the eccentricities, an infinite one counting
// above every finite one.
void SetExtremes(const TNodeRows& rows, TDistances& result) {
  bool anyInfinite = false;
  for (int node = 1; node <= rows.Count; ++node) {
    const int e = result.Eccentricity[node];
    if (e == NoDistance) {
      anyInfinite = true;
      continue;
    }
    if (result.Radius == NoDistance || e < result.Radius) result.Radius = e;
    result.Diameter = std::max(result.Diameter, e);
  }
  if (anyInfinite) result.Diameter = NoDistance;
  for (int node = 1; node <= rows.Count; ++node) {
    const int e = result.Eccentricity[node];
    if (e == result.Radius) result.Center |= NodeBit(node);
    if (e == result.Diameter) result.Periphery |= NodeBit(node);
  }
}

}  // namespace

// One breadth-first search per node: O(n^2) row operations, O(n^3) at most
// for the girth's look at every edge.
TDistances FindDistances(const TGraph& graph) {
  const TNodeRows rows = ReadNodeRows(graph);
  TDistances result;
  for (int source = 1; source <= rows.Count; ++source) {
    const TDistanceRow distance = LevelsFrom(rows.Out, source).Level;
    result.Eccentricity[source] = Eccentricity(rows, distance);
    const int cycle = ShortestCycleFrom(rows, source, distance);
    if (cycle != NoDistance && (result.Girth == NoDistance || cycle < result.Girth)) result.Girth = cycle;
  }
  if (rows.Loops != 0) result.Girth = 1;
  SetExtremes(rows, result);
  return result;
}
