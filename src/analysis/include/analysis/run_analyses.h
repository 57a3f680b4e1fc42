// The analyses the report can ask for, run in their fixed order.
#pragma once

#include <cstdint>

#include "graph/graph.h"

// Bits of the report's analysis selection, in the order of its check boxes.
enum : uint16_t {
  AnalysisIncidence = 1 << 0,
  AnalysisComponents = 1 << 1,
  AnalysisDegrees = 1 << 2,
  AnalysisPrufer = 1 << 3,
  AnalysisPaths = 1 << 4,
  AnalysisEccentricities = 1 << 5,
  AnalysisSpanningTree = 1 << 6,
  AnalysisTopologicalOrder = 1 << 7,
  AnalysisStrongComponents = 1 << 8,
  AnalysisAll = 0x1FF,
};

// Runs each analysis whose bit is set, in bit order, on top of whatever
// results the graph holds (the caller clears them first).
void RunSelectedAnalyses(TGraph& graph, uint16_t analyses);
