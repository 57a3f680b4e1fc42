// The graph an importer reads, collected by name and checked against what
// a VORNA graph can hold before any of it becomes a graph record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/graph_import.h"

// Thrown by the readers to refuse their input; the importers catch it.
struct TImportRefusal {
  int Line;
  std::string Reason;
};

// A weight's text as the record holds it; refuses with `line` anything but
// an integer in -9999..9999, the weights the editor keeps (10000 is the
// analyses' cost of no path).
int16_t ReadWeight(std::string_view text, int line);

class TGraphBuilder {
 public:
  explicit TGraphBuilder(bool directed) : IsDirected(directed) {}
  void SetDirected(bool directed) { IsDirected = directed; }
  bool Directed() const { return IsDirected; }

  // The node named `name`, numbered from 1 in order of first appearance,
  // added when new. Each call refuses with `line` what cannot be held.
  int AddNode(std::string_view name, int line);
  void AddEdge(int from, int to, std::optional<int16_t> weight, int line);
  void SetNodeWeight(int node, int16_t weight);
  void SetPosition(int node, TAreaPoint at, int line);

  // The graph record: nodes all named by letters keep them (a letter left
  // out is a node on no edge), nodes all named by the integers 0..25 (or
  // 1..26 when none is 0) take the letter of their value (0 or 1 is A),
  // and any other names, integers beside words too, become A..Z in order of
  // appearance. Positions are kept only when every node has one; a part of
  // them is refused.
  TImportResult Finish();

 private:
  struct TNode {
    std::string Name;
    std::optional<int16_t> Weight;
    std::optional<TAreaPoint> Position;
  };
  struct TEdge {
    int From;
    int To;
    std::optional<int16_t> Weight;
  };
  TEdge* FindEdge(int from, int to);
  std::vector<int> Numbering(TImportResult& result) const;
  bool CheckPositions(const std::vector<int>& number, int count) const;
  void FillNodes(TGraph& graph, const std::vector<int>& number) const;
  void FillEdges(TGraph& graph, const std::vector<int>& number) const;

  bool IsDirected;
  std::vector<TNode> Nodes;
  std::vector<TEdge> Edges;
};

// Runs `read`, which throws TImportRefusal to refuse, into a result.
template <class TRead>
TImportResult RefusingImport(TRead read) {
  try {
    return read();
  } catch (TImportRefusal& refusal) {
    TImportResult result;
    result.Line = refusal.Line;
    result.Reason = std::move(refusal.Reason);
    return result;
  }
}
