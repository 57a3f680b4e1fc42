// One depth-first search over the whole graph: finishing order and DAG test.
#pragma once

#include "graph/graph.h"

// Sets IsDag and fills FinishOrder with the nodes in post-order.
void DepthFirstOrder(TGraph& graph);
