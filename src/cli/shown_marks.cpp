#include "cli/shown_marks.h"

#include <algorithm>
#include <string_view>

#include "display/further_pictures.h"

namespace {

TLetterField LetterField(int node) { return {1, NodeLetter(node)}; }

TLetterField FromField(const TBatchOptions& options) { return LetterField(options.FlowFrom ? options.FlowFrom : 1); }

TLetterField ToField(const TBatchOptions& options, const TGraph& graph) {
  return LetterField(options.FlowTo ? options.FlowTo : std::max<int>(graph.NodeCount, 1));
}

// The node a request names that the graph does not have: From when it is
// one, else To.
std::string MissingNode(const TLetterField& from, const TLetterField& to, const TGraph& graph) {
  return std::string(1, NodeOfField(from) > graph.NodeCount ? from.Letter : to.Letter);
}

std::string PathCause(TShowRefusal refusal, const TShowOptions& request, const TGraph& graph) {
  const std::string from(1, request.FromNode.Letter), to(1, request.ToNode.Letter);
  switch (refusal) {
    case TShowRefusal::NoSuchNode: return "the graph has no node " + MissingNode(request.FromNode, request.ToNode, graph);
    case TShowRefusal::SameNode: return "the path from " + from + " to itself";
    case TShowRefusal::NoPath: return "no path from " + from + " to " + to;
    case TShowRefusal::NoWeights: return "the graph has no edge weights";
    case TShowRefusal::Directed: return "the graph is directed";
    case TShowRefusal::Disconnected: return "the graph is not connected";
    case TShowRefusal::NoResult:
    case TShowRefusal::None: break;
  }
  return "nothing to show";
}

std::string ShowCause(TGraph& graph, const TBatchOptions& options, TShowPicture& picture) {
  TShowOptions request;
  request.ShowWhat = options.Show == TShowDrawing::Tree ? ShowSpanningTree : ShowPath;
  request.FromNode = FromField(options);
  request.ToNode = ToField(options, graph);
  const TShowRefusal refusal = ResolveShowRequestWhy(graph, request, picture);
  return refusal == TShowRefusal::None ? std::string() : PathCause(refusal, request, graph);
}

// The further results in the order of TShowDrawing from Euler on, as Show
// more numbers them.
struct TFurtherDrawing {
  TShowDrawing Drawing;
  TFurtherResult Result;
};

constexpr TFurtherDrawing FurtherDrawings[] = {
    {TShowDrawing::Euler, TFurtherResult::Euler},       {TShowDrawing::Hamiltonian, TFurtherResult::Hamiltonian},
    {TShowDrawing::Bipartite, TFurtherResult::Bipartite}, {TShowDrawing::Coloring, TFurtherResult::Coloring},
    {TShowDrawing::Cuts, TFurtherResult::Cuts},         {TShowDrawing::Flow, TFurtherResult::Flow},
    {TShowDrawing::Matching, TFurtherResult::Matching}, {TShowDrawing::Clique, TFurtherResult::Clique},
};

std::string FurtherCause(TNothingToShow reason, const std::string& detail, const TResultOptions& request,
                         const TGraph& graph) {
  const std::string from(1, request.FlowFrom.Letter);
  switch (reason) {
    case TNothingToShow::NoNodes: return "the graph has no nodes";
    case TNothingToShow::NoSuchFlowNode:
      return "the graph has no node " + MissingNode(request.FlowFrom, request.FlowTo, graph);
    case TNothingToShow::SameFlowNodes: return "the flow from " + from + " to itself";
    case TNothingToShow::NegativeCapacity:
      return "no flow: the edge " + detail + " has a negative weight, and a weight is a capacity";
    case TNothingToShow::NoEdges: return "no Euler walk: the graph has no edges";
    case TNothingToShow::OddDegrees: return "no Euler walk: more than two nodes have an odd degree: " + detail;
    case TNothingToShow::UnbalancedDegrees:
      return "no Euler walk: the edges into and out of these nodes do not match: " + detail;
    case TNothingToShow::SeparatePieces: return "no Euler walk: the edges are not all connected";
    case TNothingToShow::NoHamiltonian: return "no Hamiltonian cycle or path: no walk visits every node just once";
    default: break;
  }
  return "the analysis found nothing to show";
}

std::string ResultCause(const TGraph& graph, const TBatchOptions& options, TFurtherResult result,
                        std::optional<TResultPicture>& picture) {
  TResultOptions request;
  request.ShowWhat = static_cast<uint16_t>(result);
  request.FlowFrom = FromField(options);
  request.FlowTo = ToField(options, graph);
  std::string detail;
  TResultPicture drawn;
  const TNothingToShow reason = ResolveFurtherResult(graph, request, drawn, detail);
  if (reason != TNothingToShow::None) return FurtherCause(reason, detail, request, graph);
  picture = std::move(drawn);
  return {};
}

}  // namespace

std::string FindShownMarks(TGraph& graph, const TBatchOptions& options, TShownMarks& marks) {
  for (const TFurtherDrawing& further : FurtherDrawings)
    if (further.Drawing == options.Show) return ResultCause(graph, options, further.Result, marks.Result);
  if (options.Show == TShowDrawing::None) return {};
  return ShowCause(graph, options, marks.Show);
}

void DrawShownMarks(const TGraph& graph, const TShownMarks& marks) {
  if (marks.Result) DrawResultPicture(graph, *marks.Result);
  else DrawShowPicture(graph, marks.Show);
}
