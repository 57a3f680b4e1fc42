#include "report/report_writer.h"

#include <algorithm>

#include "analysis/run_analyses.h"
#include "files/safe_file.h"
#include "report_section_list.h"
#include "report_sections.h"

namespace {

// Blocks hold 26 nodes; a hand-built count outside 0..26 is read as its
// nearest valid value so that no table reaches past its block.
int ReportedNodeCount(const TGraph& graph) {
  // A count of 40 is reported as 26.
  return std::clamp<int>(graph.NodeCount, 0, MaxNodes);
}

void WriteInputData(TReportOutput& out, const TGraph& graph, int n, uint16_t inputData) {
  if (graph.NodeWeights && (inputData & InputNodeWeights)) {
    WriteNodeWeights(out, *graph.NodeWeights, n);
  }
  if (graph.EdgeWeights && (inputData & InputEdgeWeights)) WriteEdgeWeights(out, graph, n);
  // The adjacency section also needs at least one node, while the weight writers are still called
  // when n is 0.
  if (graph.Adjacency && n > 0 && (inputData & InputAdjacency)) {
    WriteAdjacency(out, *graph.Adjacency, n);
  }
}

void WriteResults(TReportOutput& out, const TGraph& graph, int n, uint16_t analyses) {
  for (const TReportSection* section : SectionsInReportOrder()) {
    if (analyses & section->Bit) section->Write(out, graph, n);
  }
}

}  // namespace

std::string BuildReport(const TGraph& graph, uint16_t inputData, uint16_t analyses,
                        uint16_t language, TReportEncoding encoding) {
  TReportOutput out(ReportLanguageOf(language), encoding);
  const int n = ReportedNodeCount(graph);
  WriteHeading(out);
  WriteGeneralFacts(out, graph, n);
  WriteInputData(out, graph, n, inputData);
  WriteResults(out, graph, n, analyses);
  return out.Take();
}

// The whole report is built first and then replaces the old file in one step,
// so a failed write never leaves a truncated or half-written report behind.
bool WriteReport(const TGraph& graph, const std::string& fileName, uint16_t inputData,
                 uint16_t analyses, uint16_t language) {
  TWriteFailure ignored;
  return WriteReport(graph, fileName, inputData, analyses, language, ignored);
}

bool WriteReport(const TGraph& graph, const std::string& fileName, uint16_t inputData,
                 uint16_t analyses, uint16_t language, TWriteFailure& failure) {
  return WriteFileSafely(fileName, BuildReport(graph, inputData, analyses, language),
                         TStreamWait::Bounded, failure);
}
