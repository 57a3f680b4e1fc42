// Hamiltonian cycles and paths: every node visited exactly once.
#pragma once

#include "analysis/node_set.h"

struct THamiltonian {
  TWalk Cycle;  // closed (ends with its first node), empty when none exists
  TWalk Path;   // open, every node once, empty when none exists
};

THamiltonian FindHamiltonian(const TGraph& graph);
