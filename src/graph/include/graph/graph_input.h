// The input part of a graph record as a value: the node count, the
// direction and the five input blocks, each present or absent. Blocks are
// never changed once made, so copies share them, and many states of one
// graph cost only the blocks in which they differ.
#pragma once

#include <memory>

#include "graph/graph.h"

struct TGraphInput {
  int16_t NodeCount = 0;
  uint8_t Directed = 0;
  std::shared_ptr<const TNodeMatrix> Adjacency;
  std::shared_ptr<const TNodeArray> NodeWeights;
  std::shared_ptr<const TNodeMatrix> EdgeWeights;
  std::shared_ptr<const TNodeArray> NodeX;
  std::shared_ptr<const TNodeArray> NodeY;

  // Equal when a file would store the same: node count, direction, which
  // blocks are present, and their entries for nodes 1..NodeCount.
  bool operator==(const TGraphInput& other) const;
};

// The record's input part. A block equal entry for entry to the one of
// `like` is shared with it instead of copied. Throws std::bad_alloc when
// memory runs out.
TGraphInput InputOf(const TGraph& graph, const TGraphInput& like = {});

// The record's input part becomes `input`, every block entry for entry
// and each absent block absent; the results are left alone. False when
// memory ran out, and the record is then unchanged.
bool SetInput(TGraph& graph, const TGraphInput& input);

// The record's input part equals `input`, or another record's, as
// TGraphInput compares.
bool SameInput(const TGraph& graph, const TGraphInput& input);
bool SameInput(const TGraph& graph, const TGraph& other);
