// Connected components, edge directions ignored.
#pragma once

#include "graph/graph.h"

// Sets ComponentCount and fills ComponentOf, components numbered in the
// order of their lowest-numbered node.
void FindComponents(TGraph& graph);
