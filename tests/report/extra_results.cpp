#include "extra_results.h"

#include <utility>

#include "test_support/letter_graph.h"

TNodeSet Nodes(const std::string& letters) {
  TNodeSet set = 0;
  for (char letter : letters) set |= NodeBit(NodeOf(letter));
  return set;
}

TWalk Walk(const std::string& letters) {
  TWalk walk;
  for (char letter : letters) walk.push_back(NodeOf(letter));
  return walk;
}

TNodePair Pair(const char* letters) { return {NodeOf(letters[0]), NodeOf(letters[1])}; }

TEuler Euler(TEulerKind kind, TEulerReason reason, const std::string& walk,
             const std::string& offending) {
  return {.Kind = kind, .Reason = reason, .Walk = Walk(walk), .Offending = Nodes(offending)};
}

std::unique_ptr<TGraph> MakeTriangleWithTail() {
  return MakeLetterGraph(
      {.Nodes = 5, .Edges = "AB2 BC3 CA1 CD4 DE5", .EdgeWeights = true});
}

TExtraResults TriangleWithTailResults() {
  TExtraResults r;
  TDistances& d = r.Distances.emplace();
  const int eccentricity[] = {3, 3, 2, 2, 3};
  for (int v = 1; v <= 5; ++v) d.Eccentricity[v] = eccentricity[v - 1];
  d.Radius = 2;
  d.Diameter = 3;
  d.Center = Nodes("CD");
  d.Periphery = Nodes("ABE");
  d.Girth = 3;
  r.Euler = Euler(TEulerKind::Path, TEulerReason::None, "CABCDE", "CE");
  r.Hamiltonian = THamiltonian{.Cycle = {}, .Path = Walk("ABCDE")};
  r.Bipartite = TBipartite{.Bipartite = false, .Sides = {}, .OddCycle = Walk("ABCA")};
  TColoring& coloring = r.Coloring.emplace();
  coloring.ChromaticNumber = 3;
  const int colors[] = {1, 2, 3, 1, 2};
  for (int v = 1; v <= 5; ++v) coloring.ColorOf[v] = colors[v - 1];
  r.Cuts = TCuts{.ArticulationPoints = Nodes("CD"),
                 .Bridges = {Pair("CD"), Pair("DE")},
                 .Blocks = {Nodes("ABC"), Nodes("CD"), Nodes("DE")}};
  TMaxFlow& flow = r.Flow.emplace();
  flow.From = 1;
  flow.To = 5;
  flow.Value = 3;
  const std::pair<const char*, int> flows[] = {{"AB", 2}, {"AC", 1}, {"BC", 2}, {"CD", 3}, {"DE", 3}};
  for (const auto& [edge, amount] : flows) {
    flow.Flow[NodeOf(edge[0])][NodeOf(edge[1])] = amount;
  }
  flow.SourceSide = Nodes("A");
  flow.MinCut = {Pair("AB"), Pair("AC")};
  r.Matching = TMatching{.Edges = {Pair("BC"), Pair("DE")}, .Weight = 8};
  r.Cliques = TCliques{.Clique = Nodes("ABC"), .IndependentSet = Nodes("AD"),
                       .VertexCover = Nodes("BCE")};
  return r;
}
