// The further analyses' results as pictures on the graph: which result,
// the analysis run for it, what it marks, colours and labels, and why
// there is nothing to draw. Nothing here needs a terminal, so the batch
// draws the same pictures into files that Show more shows on the screen.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/extra_analyses.h"
#include "display/result_picture.h"
#include "display/show_results.h"
#include "graph/graph.h"

// The results that can be drawn, in the order of the dialog's radio buttons.
enum class TFurtherResult : uint16_t {
  Euler, Hamiltonian, Bipartite, Coloring, Cuts, Flow, Matching, Clique,
};
inline constexpr uint16_t FurtherResultCount = 8;

// The Show Result dialog's data record, in the order its controls transfer
// it. A To field left empty stands for the graph's last node.
struct TResultOptions {
  uint16_t ShowWhat = 0;  // a TFurtherResult
  TLetterField FlowFrom;  // A
  TLetterField FlowTo{0, 'A'};
};
static_assert(sizeof(TResultOptions) == 6, "the dialog transfers 2 + 2 + 2 bytes");

// Why a request has nothing to draw.
enum class TNothingToShow {
  None,               // there is a picture
  NoNodes,            // the graph has no nodes
  NoSuchFlowNode,     // a flow field empty or not one of the graph's nodes
  SameFlowNodes,      // the flow from a node to itself
  NegativeCapacity,   // an edge of negative weight; Detail names it ("AB")
  NoEdges,            // no Euler walk: the graph has no edges
  OddDegrees,         // no Euler walk: Detail lists the odd nodes ("ACDF")
  UnbalancedDegrees,  // no Euler walk: Detail lists the unbalanced nodes
  SeparatePieces,     // no Euler walk: the edges are in pieces
  NoHamiltonian,      // neither a Hamiltonian cycle nor a path
  NoResult,           // the analysis answered nothing to draw
  // Why a step-by-step run has no steps to show.
  NoStartNode,        // From empty or not one of the graph's nodes
  NegativeWeight,     // dijkstra: Detail names the edge ("BD")
  NeedsUndirected,    // prim: the graph is directed
  Disconnected,       // prim: Detail lists the nodes From does not reach
  NeedsDirected,      // topological: the graph is undirected
  DirectedCycle,      // topological: Detail is the cycle ("A B C A")
  NoFlow,             // flow: nothing can flow from From to To
};

// A set's letters with `between` between them ("A C E"), a walk's in its
// order ("ABCA"), and pairs of nodes as two letters each, blank between
// them ("AB CD"); nodes outside the graph are left out.
std::string SetLetters(TNodeSet set, int nodeCount, std::string_view between);
std::string WalkLetters(const TGraph& graph, const TWalk& walk, std::string_view between = {});
std::string PairLetters(const TGraph& graph, const std::vector<TNodePair>& pairs);
// The nodes of the graph a walk passes through.
TNodeSet WalkNodes(const TGraph& graph, const TWalk& walk);

// The pictures of the results, one each: what is marked, coloured and
// labelled, and the legend that says what it means. A walk's edges are
// marked and numbered in its order, in place of the edge weights.
// The legend starts with the title and the note below it, when there is one.
TResultPicture WalkPicture(const TGraph& graph, const TWalk& walk, std::string_view title,
                           std::string_view note = {});
TResultPicture BipartitePicture(const TGraph& graph, const TBipartite& result);
TResultPicture ColoringPicture(const TGraph& graph, const TColoring& result);
TResultPicture CutsPicture(const TGraph& graph, const TCuts& result);
TResultPicture FlowPicture(const TGraph& graph, const TMaxFlow& result);
TResultPicture MatchingPicture(const TGraph& graph, const TMatching& result);
TResultPicture CliquePicture(const TGraph& graph, const TCliques& result);

// "3/5": the amount flowing from `from` to `to` over the edge's capacity,
// its weight, or 1 in a graph without weights.
std::string FlowOverCapacity(const TGraph& graph, int from, int to, int amount);

// What flows along each edge, [from][to], as TMaxFlow holds it.
using TFlowAmounts = decltype(TMaxFlow::Flow);
// The colour of the label of the edge from `from` to `to` carrying `flow`.
using TFlowColour = std::function<int(int from, int to, int flow)>;
// Labels each edge of the graph with its flow over its capacity, an
// undirected edge the way its flow goes, with an arrowhead when it carries
// any; the labels are FlowOverCapacity's.
void AddFlowLabels(const TGraph& graph, const TFlowAmounts& flow, const TFlowColour& colour,
                   TResultPicture& picture);

// Why there is no Euler walk, for FindEulerWalk's reason and the nodes it
// names (set into detail).
TNothingToShow NoEulerWalk(const TGraph& graph, TEulerReason reason, TNodeSet offending, std::string& detail);

// Runs the analysis the options ask for on the graph's input data and makes
// its picture; the reason there is none otherwise, with its Detail.
TNothingToShow ResolveFurtherResult(const TGraph& graph, const TResultOptions& options,
                                    TResultPicture& picture, std::string& detail);
