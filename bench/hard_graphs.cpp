#include "hard_graphs.h"

#include <utility>

#include "graph/graph_families.h"

namespace {

// The same graph with weights 1..99 from a fixed seed.
std::unique_ptr<TGraph> Weighted(const TGraph& graph, uint32_t seed) {
  return MakeRandomlyWeightedGraph(graph, seed, 1, 99);
}

void Add(std::vector<THardGraph>& corpus, std::string name, std::unique_ptr<TGraph> graph) {
  corpus.push_back({std::move(name), std::move(graph)});
}

}  // namespace

std::vector<THardGraph> MakeHardGraphs() {
  std::vector<THardGraph> corpus;
  // Around the Hamiltonian threshold (mean degree near ln n + ln ln n) and
  // at half density, where colourings and cliques branch the most.
  for (uint32_t seed : {1u, 2u, 3u}) {
    Add(corpus, "sparse26-" + std::to_string(seed), MakeRandomGraph(26, 45, seed));
    Add(corpus, "threshold26-" + std::to_string(seed), MakeRandomGraph(26, 58, seed));
    Add(corpus, "half26-" + std::to_string(seed), MakeRandomGraph(26, 162, seed));
    Add(corpus, "dense26-" + std::to_string(seed), MakeRandomGraph(26, 240, seed));
    Add(corpus, "directed26-" + std::to_string(seed), MakeRandomGraph(26, 85, seed, true));
    Add(corpus, "weighted26-" + std::to_string(seed), Weighted(*MakeRandomGraph(26, 120, seed), seed));
    Add(corpus, "weighted-directed26-" + std::to_string(seed),
        Weighted(*MakeRandomGraph(26, 160, seed, true), seed));
  }
  Add(corpus, "circulant26-1-5", MakeCirculantGraph(26, {1, 5}));
  Add(corpus, "circulant26-1-3-8", MakeCirculantGraph(26, {1, 3, 8}));
  Add(corpus, "circulant25-1-7-11", MakeCirculantGraph(25, {1, 7, 11}));
  Add(corpus, "petersen", MakePetersenGraph());
  Add(corpus, "grotzsch", MakeMycielskiGraph(*MakeCycleGraph(5)));
  Add(corpus, "mycielski23", MakeMycielskiGraph(*MakeMycielskiGraph(*MakeCycleGraph(5))));
  Add(corpus, "bipartite12-14", MakeCompleteBipartiteGraph(12, 14));
  Add(corpus, "bipartite5-21", MakeCompleteBipartiteGraph(5, 21));
  Add(corpus, "complement-cycle26", MakeComplementGraph(*MakeCycleGraph(26)));
  Add(corpus, "complement-cycle25", MakeComplementGraph(*MakeCycleGraph(25)));
  Add(corpus, "grid5-5", MakeGridGraph(5, 5));
  Add(corpus, "complete26", MakeCompleteGraph(26));
  Add(corpus, "weighted-complete26", Weighted(*MakeCompleteGraph(26), 7));
  Add(corpus, "paley17", MakeCirculantGraph(17, {1, 2, 4, 8}));  // strongly regular (17, 8, 3, 4)
  return corpus;
}
