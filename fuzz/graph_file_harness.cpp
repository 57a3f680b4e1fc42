#include "graph_file_harness.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "analysis/extra_analyses.h"
#include "analysis/run_analyses.h"
#include "codepage/cp437.h"
#include "graph/graph_file.h"
#include "report/extra_report.h"
#include "report/report_writer.h"

namespace {

constexpr size_t LongestReportLine = 253;

[[noreturn]] void Broken(const char* property) {
  std::fprintf(stderr, "graph file harness: %s\n", property);
  std::abort();
}

bool IsEmptyDefaultGraph(const TGraph& graph) {
  return graph.NodeCount == 0 && graph.Directed == 0 && !graph.Adjacency && !graph.NodeWeights &&
         !graph.EdgeWeights && !graph.NodeX && !graph.NodeY;
}

// Saving what was loaded and loading it again must give the same bytes.
void CheckRoundTrip(const TGraph& graph) {
  // The reloaded graph is compared with this first encoding, not with the input, so input bytes
  // that differ from their saved form are no failure.
  const std::string encoded = EncodeGraphFile(graph);
  std::unique_ptr<TGraph> again;
  if (!DecodeGraphFile(again, encoded)) Broken("a saved graph does not load");
  if (EncodeGraphFile(*again) != encoded) Broken("a saved graph loads differently");
}

// Every line ends in CR LF and none is longer than the path table allows.
void CheckReportLines(std::string_view report) {
  if (report.size() < 2 || report.substr(report.size() - 2) != "\r\n") {
    Broken("the report does not end with CR LF");
  }
  size_t start = 0;
  // One line per pass, empty ones included: in "ab\r\n\r\n" the lines start at 0 and 4, and start
  // then equals the size, 6, which ends the loop.
  while (start < report.size()) {
    const size_t end = report.find("\r\n", start);
    if (end == std::string_view::npos) Broken("a report line lacks its CR LF");
    if (end - start > LongestReportLine) Broken("a report line is longer than 253 characters");
    if (report.substr(start, end - start).find('\n') != std::string_view::npos) {
      Broken("a report line holds a bare LF");
    }
    start = end + 2;
  }
}

}  // namespace

void CheckGraphFileBytes(const uint8_t* data, size_t size) {
  std::unique_ptr<TGraph> graph;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const bool loaded = DecodeGraphFile(graph, bytes);
  if (!graph) Broken("decoding handed back no graph");
  if (!loaded && !IsEmptyDefaultGraph(*graph)) Broken("a failed load left data behind");
  if (loaded) CheckRoundTrip(*graph);

  ClearResults(*graph);
  RunSelectedAnalyses(*graph, AnalysisAll);
  for (uint16_t language : {uint16_t{0}, uint16_t{1}}) {
    const std::string report = BuildReport(*graph, InputAll, AnalysisAll, language);
    CheckReportLines(report);
    if (Cp437TextToUtf8(report).empty()) Broken("the UTF-8 form of a report is empty");
  }
  // The further analyses read the same record, loops and odd weights
  // included, between the first node and the last as flow ends.
  const TExtraResults extra = RunExtraAnalyses(*graph, AnalysisExtra, {});
  for (uint16_t language : {uint16_t{0}, uint16_t{1}}) {
    const std::string section = BuildExtraSection(*graph, extra, language);
    if (!section.empty()) CheckReportLines(section);
  }
}
