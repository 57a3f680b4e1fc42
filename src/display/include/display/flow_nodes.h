// The flow's two nodes as the further analyses' dialogs name them: one
// letter each, in either case, as the Show dialog takes its nodes.
#pragma once

#include "analysis/extra_analyses.h"
#include "display/show_results.h"
#include "graph/graph.h"

// Puts the nodes the two fields name into the request's FlowFrom and
// FlowTo. NoSuchNode when a field is empty or names no node of the graph,
// SameNode when both name one; None when the flow can run between them
// (the request is then set).
TFlowRefusal FlowNodesOf(const TGraph& graph, const TLetterField& from, const TLetterField& to,
                         TExtraRequest& request);

// The To field as a dialog opens with it: the one kept, or, while none is
// kept (the field is empty), the graph's last node.
TLetterField FlowToShown(const TLetterField& kept, const TGraph& graph);
// What is kept of the To field a dialog was confirmed with: empty again
// when it still names the last node it was opened with, so that it goes on
// naming the last node of whatever graph comes next.
TLetterField FlowToKept(const TLetterField& kept, const TLetterField& shown, const TLetterField& confirmed);
