// Hamiltonian cycles and paths: every node visited exactly once. An exact
// depth-first search that extends the path a node at a time, lowest first,
// and before each step rejects branches that hold no path (settling which
// edges must and cannot be used, a cut node or an unreached node once both
// ends are drawn together, a matching of each node to a next one, and the
// alternation of sides that an independent set and a bipartite remainder
// force). Exponential in the worst case; well under a millisecond on most
// graphs of 26 nodes.
#pragma once

#include "analysis/node_set.h"

// Loops are passed over: a walk that visits each node once never uses one.
// Choices: the first in letter order, node by node. The cycle begins at A
// (an undirected one goes first to the lower of its two neighbours of A);
// it needs 3 nodes when undirected and 2 when directed (A->B->A). The path
// begins at the lowest node that begins one, so an undirected path begins
// at its lower end. A graph of one node has the path "A" and no cycle.
struct THamiltonian {
  TWalk Cycle;  // closed (ends with its first node), empty when none exists
  TWalk Path;   // open, every node once, empty when none exists
};

THamiltonian FindHamiltonian(const TGraph& graph);
