#include "display/flow_nodes.h"

TFlowRefusal FlowNodesOf(const TGraph& graph, const TLetterField& from, const TLetterField& to,
                         TExtraRequest& request) {
  const int source = NodeOfField(from), sink = NodeOfField(to);
  const auto isNode = [&graph](int node) { return node >= 1 && node <= graph.NodeCount && node <= MaxNodes; };
  if (!isNode(source) || !isNode(sink)) return TFlowRefusal::NoSuchNode;
  if (source == sink) return TFlowRefusal::SameNode;
  request.FlowFrom = source;
  request.FlowTo = sink;
  return TFlowRefusal::None;
}

TLetterField FlowToShown(const TLetterField& kept, const TGraph& graph) {
  if (kept.Length != 0 || graph.NodeCount < 1 || graph.NodeCount > MaxNodes) return kept;
  return {1, NodeLetter(graph.NodeCount)};
}

TLetterField FlowToKept(const TLetterField& kept, const TLetterField& shown, const TLetterField& confirmed) {
  const bool lastNodeLeft = kept.Length == 0 && shown.Length == 1 && confirmed.Length == 1 &&
                            confirmed.Letter == shown.Letter;
  return lastNodeLeft ? TLetterField{0, 'A'} : confirmed;
}
