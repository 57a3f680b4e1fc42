// One run of the report, as the desktop's Report command and the batch
// --report both make it: the graph's old results cleared, the chosen
// analyses run in their fixed order, the report built from what they found.
#pragma once

#include <cstdint>
#include <string>

#include "analysis/extra_analyses.h"
#include "analysis/run_analyses.h"
#include "graph/graph.h"
#include "report/report_writer.h"

// What the report lists and says, as the Report dialog reads and fills it:
// three 16-bit words in this order, so the record is the dialog's data.
struct TReportOptions {
  uint16_t InputData = InputAll;    // bits of BuildReport's input data
  uint16_t Analyses = AnalysisAll;  // bits of RunSelectedAnalyses
  uint16_t Language = 0;            // 0 English, any other value Hungarian
};

// Clears the graph's results, runs the selected analyses and returns the
// report's bytes (code page 437, CR LF). The results stay in the graph.
std::string AnalyseForReport(TGraph& graph, const TReportOptions& options);

// The same, followed by the further analyses' section for the bits of
// `analyses` beyond the report's nine (none: the report alone, unchanged);
// the flow runs between the request's nodes; in code page 437 or UTF-8.
std::string AnalyseForReport(TGraph& graph, const TReportOptions& options, uint32_t analyses,
                             const TExtraRequest& request,
                             TReportEncoding encoding = TReportEncoding::Cp437);

// The same, written to a file that an old one is replaced by only when all
// of it was written. True when creating, writing and closing succeeded; the
// results stay in the graph either way. The desktop runs it, so a named pipe
// that nobody reads fails instead of holding it (TStreamWait::Bounded).
bool RunReport(TGraph& graph, const std::string& fileName, const TReportOptions& options);

// The same, and `failure` says why the write failed (see WriteFileSafely).
bool RunReport(TGraph& graph, const std::string& fileName, const TReportOptions& options,
               TWriteFailure& failure);
