// The plain-text graph report, in English or Hungarian, in code page 437.
#pragma once

#include <cstdint>
#include <string>

#include "files/safe_file.h"
#include "graph/graph.h"
#include "report/report_texts.h"

// Bits of the report's input-data selection.
enum : uint16_t {
  InputNodeWeights = 1 << 0,
  InputEdgeWeights = 1 << 1,
  InputAdjacency = 1 << 2,
  InputAll = 7,
};

// The report's bytes: code page 437 (or UTF-8), every line ending in CR LF.
// Language 0 is English, any other value Hungarian. Reads the graph, changes
// nothing.
std::string BuildReport(const TGraph& graph, uint16_t inputData, uint16_t analyses,
                        uint16_t language, TReportEncoding encoding = TReportEncoding::Cp437);

// Writes the report to a file, replacing an old one only when all of it was
// written; a named pipe that takes nothing soon fails rather than waits, as
// the desktop needs. True when creating, writing and closing succeeded.
bool WriteReport(const TGraph& graph, const std::string& fileName, uint16_t inputData,
                 uint16_t analyses, uint16_t language);

// The same, and `failure` says why it failed (see WriteFileSafely).
bool WriteReport(const TGraph& graph, const std::string& fileName, uint16_t inputData,
                 uint16_t analyses, uint16_t language, TWriteFailure& failure);
