// The corpus the further analyses are timed on: graphs of up to 26 nodes
// where their exact searches work hardest. Built from fixed seeds, so every
// run times the same graphs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graph/graph.h"

struct THardGraph {
  std::string Name;
  std::unique_ptr<TGraph> Graph;
};

// Random graphs at the densities where colouring, cliques and Hamiltonian
// cycles are hardest, directed ones at the Hamiltonian threshold, regular
// graphs, Mycielski graphs, complete bipartite graphs with unequal sides,
// complements of cycles, graphs without a Hamiltonian cycle and a strongly
// regular graph, whose classes colour refinement cannot split; weighted
// copies (weights 1..99) for the flow and the matching.
std::vector<THardGraph> MakeHardGraphs();

// Registers `run` as one benchmark per corpus graph, named
// "<prefix>/<graph>".
void RegisterOnHardGraphs(const std::string& prefix, void (*run)(const TGraph&));
