// The texts of the further analyses' section in English and Hungarian, as
// the code page 437 bytes the report file holds, kept apart from the
// report's own thirty.
#pragma once

#include <string_view>

#include "report/report_texts.h"

enum TExtraText : int {
  ExtraTitle,
  ExtraTitleRule,
  ExtraNone,            // an empty set, a walk that does not exist
  ExtraDirectionsNote,  // under the heading of an analysis of the undirected graph underneath
  ExtraDistances,
  ExtraEccentricities,
  ExtraRadius,
  ExtraDiameter,
  ExtraCenter,
  ExtraPeriphery,
  ExtraGirth,
  ExtraEuler,
  ExtraEulerCircuit,
  ExtraEulerPath,
  ExtraEulerNone,
  ExtraEulerNoEdges,
  ExtraEulerOddDegrees,
  ExtraEulerUnbalanced,
  ExtraEulerSeparate,
  ExtraHamiltonian,
  ExtraHamiltonCycle,
  ExtraHamiltonPath,
  ExtraBipartition,
  ExtraBipartite,
  ExtraNotBipartite,
  ExtraSideOne,
  ExtraSideTwo,
  ExtraOddCycle,
  ExtraColoring,
  ExtraChromaticNumber,
  ExtraCuts,
  ExtraArticulationPoints,
  ExtraBridges,
  ExtraBlocks,
  ExtraFlow,
  ExtraFlowSource,
  ExtraFlowSink,
  ExtraFlowValue,
  ExtraFlowByEdge,
  ExtraMinCut,
  ExtraRefusedNoSuchNode,
  ExtraRefusedSameNode,
  ExtraRefusedNegative,  // followed by the edge
  ExtraMatching,
  ExtraMatchingEdges,
  ExtraMatchingSize,
  ExtraMatchingWeight,
  ExtraCliques,
  ExtraClique,
  ExtraIndependentSet,
  ExtraVertexCover,
  ExtraTextCount,  // not a text: how many there are
};

// The bytes of `text` in `language`; empty for a value outside the list.
std::string_view ExtraText(TReportLanguage language, TExtraText text);
