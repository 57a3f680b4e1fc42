// The machine-readable answer beside the report: one JSON object per graph
// file, read from the same results the report is written from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/extra_analyses.h"
#include "graph/graph.h"

// The object, on one line without a line end: "file", "directed", "nodes",
// "edges", then each analysis whose bit is set in `analyses` under its
// option name, in bit order. The report's nine are read from the record's
// results, the further ones from `extra`; an absent result is null.
std::string BuildJsonReport(const TGraph& graph, std::string_view fileName, uint32_t analyses,
                            const TExtraResults& extra);

// Clears the graph's results, runs the selected analyses (the flow between
// the request's nodes) and returns the object followed by a line feed.
std::string AnalyseForJson(TGraph& graph, std::string_view fileName, uint32_t analyses,
                           const TExtraRequest& request);
