// Distances, Euler walks, Hamiltonian cycles, bipartitions and colourings
// on the corpus of hard graphs.
#include <benchmark/benchmark.h>

#include "analysis/bipartite.h"
#include "analysis/coloring.h"
#include "analysis/distances.h"
#include "analysis/euler.h"
#include "analysis/hamiltonian.h"
#include "hard_graphs.h"

namespace {

const bool Registered = [] {
  RegisterOnHardGraphs("Distances", [](const TGraph& g) { benchmark::DoNotOptimize(FindDistances(g)); });
  RegisterOnHardGraphs("Euler", [](const TGraph& g) { benchmark::DoNotOptimize(FindEulerWalk(g)); });
  RegisterOnHardGraphs("Hamiltonian", [](const TGraph& g) { benchmark::DoNotOptimize(FindHamiltonian(g)); });
  RegisterOnHardGraphs("Bipartite", [](const TGraph& g) { benchmark::DoNotOptimize(FindBipartition(g)); });
  RegisterOnHardGraphs("Coloring", [](const TGraph& g) { benchmark::DoNotOptimize(FindColoring(g)); });
  return true;
}();

}  // namespace
