// Strongly connected components of a directed graph (Kosaraju).
#pragma once

#include "graph/graph.h"

// Sets StrongCount and fills StrongOf; computes FinishOrder when missing.
void StrongComponents(TGraph& graph);
