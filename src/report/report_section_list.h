// The report's side of each of its nine analyses: the label of its check box
// in the Report dialog and the writer of its section, in the analyses' bit
// order; and the order in which the sections stand in the report.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "graph/graph.h"
#include "report_output.h"

struct TReportSection {
  uint32_t Bit;
  std::string_view DialogLabel;
  // Writes the section when the analysis left its result in the record;
  // nothing otherwise.
  void (*Write)(TReportOutput& out, const TGraph& graph, int n);
};

// The sections, one for each of the report's analyses, in the order the
// report writes them.
std::span<const TReportSection* const> SectionsInReportOrder();
