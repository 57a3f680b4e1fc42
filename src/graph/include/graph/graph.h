// The graph record shared by the editor, the file, the analyses and the report:
// the user's input data and the analysis results computed from it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

constexpr int MaxNodes = 26;
constexpr int MaxEdges = MaxNodes * (MaxNodes - 1);  // 650: directed, both ways
constexpr int16_t CostInfinity = 10000;              // no path / no edge to the tree
// Node positions are pixels of the drawing area from its top-left corner,
// x 0..LastNodeX and y 0..LastNodeY.
constexpr int LastNodeX = 460;
constexpr int LastNodeY = 471;

// A pixel of the drawing area, counted from its top-left corner: where nodes
// stand and the editor's cursor moves. Distinct from the screen's pixels and
// the terminal's cells; the display converts it to a screen pixel.
struct TAreaPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TAreaPoint&) const = default;
};

// The point lies in the drawing area, where a node may stand.
constexpr bool InDrawingArea(TAreaPoint point) {
  return point.X >= 0 && point.X <= LastNodeX && point.Y >= 0 && point.Y <= LastNodeY;
}

// 26 signed 16-bit entries, indexed by node number 1..26.
struct TNodeArray {
  std::array<int16_t, MaxNodes> Entries{};
  int16_t& operator[](int node) { return Entries[node - 1]; }
  int16_t operator[](int node) const { return Entries[node - 1]; }
};

// 26 x 26 signed 16-bit entries stored row by row, indexed [from][to] from 1.
struct TNodeMatrix {
  std::array<int16_t, MaxNodes * MaxNodes> Entries{};
  int16_t& At(int row, int column) { return Entries[(row - 1) * MaxNodes + (column - 1)]; }
  int16_t At(int row, int column) const { return Entries[(row - 1) * MaxNodes + (column - 1)]; }
};

// 26 rows (nodes) x 650 columns (edges) of signed bytes, row by row.
struct TIncidenceMatrix {
  std::array<int8_t, MaxNodes * MaxEdges> Entries{};
  int8_t& At(int node, int edge) { return Entries[(node - 1) * MaxEdges + (edge - 1)]; }
  int8_t At(int node, int edge) const { return Entries[(node - 1) * MaxEdges + (edge - 1)]; }
};

// A block is either absent (null) or present and owned by the record.
template <class T>
using TBlock = std::unique_ptr<T>;

struct TGraph {
  // Input data.
  int16_t NodeCount = 0;
  uint8_t Directed = 0;
  TBlock<TNodeMatrix> Adjacency;
  TBlock<TNodeArray> NodeWeights;
  TBlock<TNodeMatrix> EdgeWeights;
  TBlock<TNodeArray> NodeX;
  TBlock<TNodeArray> NodeY;

  // Results; -1 (and 255 for IsDag) or an absent block means not computed.
  int16_t EdgeCount = -1;
  int16_t ComponentCount = -1;
  int16_t Center = -1;
  int16_t TreeCost = -1;
  int16_t StrongCount = -1;
  TBlock<TIncidenceMatrix> Incidence;
  TBlock<TNodeArray> ComponentOf;
  TBlock<TNodeArray> OutDegree;
  TBlock<TNodeArray> InDegree;
  TBlock<TNodeArray> PruferCode;
  TBlock<TNodeMatrix> PathCost;
  TBlock<TNodeMatrix> PathVia;
  TBlock<TNodeArray> Eccentricity;
  TBlock<TNodeMatrix> SpanningTree;
  TBlock<TNodeArray> FinishOrder;
  TBlock<TNodeArray> StrongOf;
  uint8_t IsDag = 255;
};

constexpr uint8_t DagNotComputed = 255;

// Node i's position; NodeX and NodeY must be present.
inline TAreaPoint NodePosition(const TGraph& graph, int node) {
  return {(*graph.NodeX)[node], (*graph.NodeY)[node]};
}

// Puts node i at `point`, each coordinate kept as the record's 16 bits;
// NodeX and NodeY must be present.
inline void SetNodePosition(TGraph& graph, int node, TAreaPoint point) {
  (*graph.NodeX)[node] = static_cast<int16_t>(point.X);
  (*graph.NodeY)[node] = static_cast<int16_t>(point.Y);
}

// A fresh record with the default values: no nodes, undirected, no blocks.
std::unique_ptr<TGraph> CreateGraph();

// Releases every result block and resets the result numbers; input untouched.
void ClearResults(TGraph& graph);

// Releases the record and all its blocks; `graph` is null afterwards.
void DisposeGraph(std::unique_ptr<TGraph>& graph);

// Makes `block` present (zero-filled) when it is absent. False when memory
// ran out; the block then stays absent and the caller leaves its result
// not computed.
template <class T>
bool EnsureBlock(TBlock<T>& block) {
  if (!block) block.reset(new (std::nothrow) T());
  return block != nullptr;
}

// The letter naming node i: 1 gives 'A', 26 gives 'Z'.
constexpr char NodeLetter(int node) { return static_cast<char>(node + 64); }
// The node an upper-case letter names, NodeLetter's inverse.
constexpr int NodeOfLetter(unsigned char letter) { return letter - 64; }

constexpr int16_t MaxInt(int16_t a, int16_t b) { return a > b ? a : b; }
constexpr int16_t MinInt(int16_t a, int16_t b) { return a < b ? a : b; }
