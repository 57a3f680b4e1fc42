// The batch command line read into plain values, without doing any work.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/analysis_kinds.h"
#include "analysis/step_runs.h"
#include "exchange/exchange_format.h"
#include "generate/graph_generator.h"
#include "report/report_writer.h"

enum class TBatchAction {
  Report,      // write the report of the graph file
  Render,      // draw the graph file as the graphics screen shows it, into a PNG
  Export,      // write the graph file in another tool's format
  Import,      // write a graph file from another tool's format
  Compare,     // tell whether two graph files are the same up to their node letters
  Steps,       // write the steps of an algorithm run on each graph file, a line each
  Generate,    // write a graph file of a well-known family or a random graph
  Help,        // print the usage text
  Version,     // print the version line
  UsageError,  // print `Error` and exit with status 2
};

// What --render draws onto the picture as Show does: nothing, the cheapest
// path from --from to --to, or the minimal spanning tree; or as Show more
// does, one further analysis's result (the flow from --from to --to).
enum class TShowDrawing {
  None, Path, Tree, Euler, Hamiltonian, Bipartite, Coloring, Cuts, Flow, Matching, Clique,
};

// True for the drawings that read --from and --to.
constexpr bool ReadsEndNodes(TShowDrawing drawing) {
  return drawing == TShowDrawing::Path || drawing == TShowDrawing::Flow;
}

// What --report, --compare and --steps write: text, or JSON (one object per
// graph file, one for the comparison, one per step).
enum class TReportFormat { Text, Json };

struct TBatchOptions {
  TBatchAction Action = TBatchAction::UsageError;
  uint16_t Language = 0;  // 0 English, 1 Hungarian, as the report writer reads it
  // Bits of RunSelectedAnalyses (the report's nine) and RunExtraAnalyses.
  uint32_t Analyses = AnalysisAll;
  uint16_t InputData = InputAll;    // bits of BuildReport
  TReportEncoding Encoding = TReportEncoding::Cp437;
  TReportFormat ReportFormat = TReportFormat::Text;
  // The flow's source and sink (--from, --to), 1..26, which are also where
  // a step run starts and, for the flow, ends; 0 when not given: A and the
  // graph's last node.
  int FlowFrom = 0;
  int FlowTo = 0;
  TStepAlgorithm StepAlgorithm = TStepAlgorithm::Dijkstra;  // of --steps
  std::vector<std::string> GraphFiles;  // in the order given, at least one
  std::string GraphFile;                // the one a job works on: the first, until the loop sets it
  bool HasOutput = false;
  std::string Output;  // "-" is standard output
  std::string RenderPath;  // --render's picture; "-" is standard output, empty beside the graph
  TShowDrawing Show = TShowDrawing::None;  // of --show, with --render
  bool Crop = false;  // --crop: the PNG cut to the graph, as the SVG always is
  int Scale = 1;      // --scale: each pixel of the picture as Scale x Scale, 1..4
  TExchangeFormat Format = TExchangeFormat::Dot;  // of --export and --import
  bool Directed = false;   // an imported edge list or matrix, or the generated graph, is directed
  TGenerateRequest Generate;  // the graph --generate makes, read with --directed and --weights
  std::string Error;   // the one-line usage hint, "vorna: ...; try 'vorna --help'"
};

// Reads argv[1..]. Options may come before, between or after the graph
// files; `--` ends them. --help and --version answer as soon as they are met, an error
// stops the reading at the first bad argument.
TBatchOptions ParseBatchOptions(const std::vector<std::string>& arguments);

// True when the desktop reads `name` (an option without its "=value").
bool IsDesktopOption(const std::string& name);

// The command line as the desktop reads it: the value of its own option
// (empty when not given: the terminal is asked), and the other arguments in
// order without the "--" that ends the options; the first of them names the
// graph file to open at start.
struct TDesktopArguments {
  std::string Presenter;
  std::vector<std::string> Rest;
};
TDesktopArguments ParseDesktopArguments(const std::vector<std::string>& arguments);
