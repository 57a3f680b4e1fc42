// Which analysis each further result runs, and why a result has nothing to
// draw.
#include "display/flow_nodes.h"
#include "display/further_pictures.h"

namespace {

TNothingToShow Euler(const TGraph& graph, TResultPicture& picture, std::string& detail) {
  const TEuler euler = FindEulerWalk(graph);
  if (euler.Kind == TEulerKind::None || euler.Walk.size() < 2) return NoEulerWalk(graph, euler.Reason, euler.Offending, detail);
  picture = WalkPicture(graph, euler.Walk, euler.Kind == TEulerKind::Circuit ? "Euler circuit" : "Euler path");
  return TNothingToShow::None;
}

// The cycle when there is one, else the path, which the legend says.
TNothingToShow Hamiltonian(const TGraph& graph, TResultPicture& picture) {
  const THamiltonian found = FindHamiltonian(graph);
  if (!found.Cycle.empty()) picture = WalkPicture(graph, found.Cycle, "Hamiltonian cycle");
  else if (!found.Path.empty()) picture = WalkPicture(graph, found.Path, "Hamiltonian path", "(there is no cycle)");
  else return TNothingToShow::NoHamiltonian;
  return TNothingToShow::None;
}

TNothingToShow Flow(const TGraph& graph, const TResultOptions& options, TResultPicture& picture,
                    std::string& detail) {
  TExtraRequest request;
  TFlowRefusal refusal = FlowNodesOf(graph, options.FlowFrom, options.FlowTo, request);
  TMaxFlow flow;
  if (refusal == TFlowRefusal::None) {
    flow = FindMaxFlow(graph, request.FlowFrom, request.FlowTo);
    refusal = flow.Refusal;
  }
  switch (refusal) {
    case TFlowRefusal::None: break;
    case TFlowRefusal::NoSuchNode: return TNothingToShow::NoSuchFlowNode;
    case TFlowRefusal::SameNode: return TNothingToShow::SameFlowNodes;
    case TFlowRefusal::NegativeCapacity:
      detail = PairLetters(graph, {flow.Negative});
      return TNothingToShow::NegativeCapacity;
  }
  picture = FlowPicture(graph, flow);
  return TNothingToShow::None;
}

}  // namespace

TNothingToShow NoEulerWalk(const TGraph& graph, TEulerReason reason, TNodeSet offending, std::string& detail) {
  switch (reason) {
    case TEulerReason::NoEdges: return TNothingToShow::NoEdges;
    case TEulerReason::OddDegrees:
      detail = SetLetters(offending, graph.NodeCount, " ");
      return TNothingToShow::OddDegrees;
    case TEulerReason::UnbalancedDegrees:
      detail = SetLetters(offending, graph.NodeCount, " ");
      return TNothingToShow::UnbalancedDegrees;
    case TEulerReason::SeparatePieces: return TNothingToShow::SeparatePieces;
    case TEulerReason::None: break;
  }
  return TNothingToShow::NoResult;
}

TNothingToShow ResolveFurtherResult(const TGraph& graph, const TResultOptions& options,
                                    TResultPicture& picture, std::string& detail) {
  if (graph.NodeCount <= 0) return TNothingToShow::NoNodes;
  switch (static_cast<TFurtherResult>(options.ShowWhat)) {
    case TFurtherResult::Euler: return Euler(graph, picture, detail);
    case TFurtherResult::Hamiltonian: return Hamiltonian(graph, picture);
    case TFurtherResult::Bipartite: picture = BipartitePicture(graph, FindBipartition(graph)); break;
    case TFurtherResult::Coloring: {
      const TColoring coloring = FindColoring(graph);
      if (coloring.ChromaticNumber < 1) return TNothingToShow::NoResult;
      picture = ColoringPicture(graph, coloring);
      break;
    }
    case TFurtherResult::Cuts: picture = CutsPicture(graph, FindCuts(graph)); break;
    case TFurtherResult::Flow: return Flow(graph, options, picture, detail);
    case TFurtherResult::Matching: picture = MatchingPicture(graph, FindMaxMatching(graph)); break;
    case TFurtherResult::Clique: {
      const TCliques cliques = FindCliques(graph);
      if (cliques.Clique == 0) return TNothingToShow::NoResult;
      picture = CliquePicture(graph, cliques);
      break;
    }
    default: return TNothingToShow::NoResult;
  }
  return TNothingToShow::None;
}
