#include <algorithm>
#include <iterator>

#include "bgi/graphics.h"
#include "display/result_picture.h"

namespace {

constexpr int NodeTextGap = 4;  // between a node's square and its texts, as DrawGraph has it

// Bright colours first, then the dark ones; black, the background, never.
constexpr int ClassColours[] = {Yellow,  LightRed, LightGreen, LightBlue, LightMagenta,
                                LightCyan, White,   Brown,      Red,       Green,
                                Blue,     Magenta,  Cyan,       DarkGray,  LightGray};

template <class T>
void CopyBlock(const TBlock<T>& from, TBlock<T>& to) {
  if (from && EnsureBlock(to)) *to = *from;
}

// The input data DrawGraph draws, without the weights the picture leaves
// out, of at most MaxNodes nodes. A block that memory cannot be found for
// stays out too.
TGraph DrawnGraph(const TGraph& graph, const TResultPicture& picture) {
  TGraph drawn;
  drawn.NodeCount = static_cast<int16_t>(std::clamp<int>(graph.NodeCount, 0, MaxNodes));
  drawn.Directed = graph.Directed;
  CopyBlock(graph.Adjacency, drawn.Adjacency);
  CopyBlock(graph.NodeX, drawn.NodeX);
  CopyBlock(graph.NodeY, drawn.NodeY);
  if (picture.EdgeWeights) CopyBlock(graph.EdgeWeights, drawn.EdgeWeights);
  if (picture.NodeWeights) CopyBlock(graph.NodeWeights, drawn.NodeWeights);
  return drawn;
}

int NodeColourOf(const TResultPicture& picture, int node) {
  const int colour = picture.NodeColours[static_cast<size_t>(node)];
  return colour > 0 && colour < 16 ? colour : NodeColour;
}

void DrawNodeLabels(const TGraph& graph, const TResultPicture& picture) {
  SetTextJustify(LeftText, TopText);
  for (int i = 1; i <= graph.NodeCount; ++i) {
    const std::string& label = picture.NodeLabels[static_cast<size_t>(i)];
    if (label.empty()) continue;
    const TAreaPoint p = NodePosition(graph, i);
    SetColor(NodeColourOf(picture, i));
    OutTextXY(p.X + NodeTextGap, p.Y + NodeTextGap, label);
  }
}

void DrawEdgeLabel(const TGraph& graph, const TEdgeLabel& label) {
  SetColor(label.Colour);
  if (label.From == label.To) {
    // Right of the letter, which stands up and to the left of the square.
    const TAreaPoint p = NodePosition(graph, label.From);
    SetTextJustify(LeftText, TopText);
    OutTextXY(p.X + NodeTextGap, p.Y - TextHeight("M") - NodeTextGap, label.Text);
    return;
  }
  SetTextJustify(CenterText, TopText);
  const TAreaPoint at = EdgeWeightTop(graph, label.From, label.To);
  OutTextXY(at.X, at.Y, label.Text);
  if (label.Arrow && !graph.Directed) DrawEdgeArrow(graph, label.From, label.To);
}

bool IsNode(const TGraph& graph, int node) { return node >= 1 && node <= graph.NodeCount; }

void DrawLegend(const TResultPicture& picture) {
  SetViewPort(0, 0, DrawAreaLeft - 1, ScreenHeight - 1, true);
  ClearViewPort();
  SetTextJustify(LeftText, TopText);
  int y = LegendTop;
  for (const TLegendLine& line : picture.Legend) {
    SetColor(line.Colour);
    OutTextXY(LegendLeft, y, line.Text);
    y += LegendLineHeight;
  }
}

}  // namespace

int ClassColour(int k) {
  constexpr int count = static_cast<int>(std::size(ClassColours));
  return ClassColours[((k - 1) % count + count) % count];
}

void AddLegend(TResultPicture& picture, std::string_view text, int colour) {
  const auto put = [&picture, colour](std::string line) {
    if (picture.Legend.size() + 1 < static_cast<size_t>(LegendLines))
      picture.Legend.push_back({std::move(line), colour});
    else if (picture.Legend.size() + 1 == static_cast<size_t>(LegendLines))
      picture.Legend.push_back({"...", colour});
  };
  constexpr size_t width = LegendColumns;
  std::string line;
  size_t start = text.find_first_not_of(' ');
  while (start != std::string_view::npos) {
    size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    // A word longer than a line goes on in the lines below.
    for (std::string_view word = text.substr(start, end - start); !word.empty();) {
      if (!line.empty() && line.size() + 1 + word.size() > width) {
        put(std::move(line));
        line.clear();
      }
      if (!line.empty()) line += ' ';
      const size_t taken = std::min(word.size(), width - line.size());
      line += word.substr(0, taken);
      word.remove_prefix(taken);
    }
    start = text.find_first_not_of(' ', end);
  }
  if (!line.empty() || text.find_first_not_of(' ') == std::string_view::npos) put(std::move(line));
}

// O(n^2) for the graph, as DrawGraph, and one call per label.
void DrawResultPicture(const TGraph& graph, const TResultPicture& picture) {
  const TGraph drawn = DrawnGraph(graph, picture);
  if (drawn.NodeCount > 0 && (!drawn.NodeX || !drawn.NodeY)) return;  // no memory for the copy
  const TTextSettings text = GetTextSettings();
  DrawGraph(drawn, 0, 0, &picture.Marks);
  for (const TColouredEdge& edge : picture.ColouredEdges)
    if (IsNode(drawn, edge.From) && IsNode(drawn, edge.To)) DrawMarkedEdge(drawn, edge.From, edge.To, edge.Colour);
  for (const TEdgeLabel& label : picture.EdgeLabels)
    if (IsNode(drawn, label.From) && IsNode(drawn, label.To)) DrawEdgeLabel(drawn, label);
  for (int i = 1; i <= drawn.NodeCount; ++i)
    if (picture.NodeColours[static_cast<size_t>(i)] != 0) DrawGraphNode(drawn, i, NodeColourOf(picture, i));
  DrawNodeLabels(drawn, picture);
  DrawLegend(picture);
  ViewDrawArea();
  SetTextJustify(text.Horiz, text.Vert);
}
