// The writers of the further analyses' subsections and the pieces they
// share. Each writer takes the node count already limited to 0..26 and
// writes nothing when its result is absent.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/extra_analyses.h"
#include "graph/graph.h"
#include "report/extra_report_texts.h"
#include "report_output.h"

using TExtraWriter = void (*)(TReportOutput& out, const TGraph& graph, const TExtraResults& results,
                              int n);

void WriteDistances(TReportOutput& out, const TGraph& graph, const TExtraResults& results, int n);
void WriteEuler(TReportOutput& out, const TGraph& graph, const TExtraResults& results, int n);
void WriteHamiltonian(TReportOutput& out, const TGraph& graph, const TExtraResults& results, int n);
void WriteBipartite(TReportOutput& out, const TGraph& graph, const TExtraResults& results, int n);
void WriteColoring(TReportOutput& out, const TGraph& graph, const TExtraResults& results, int n);
void WriteCuts(TReportOutput& out, const TGraph& graph, const TExtraResults& results, int n);
void WriteFlow(TReportOutput& out, const TGraph& graph, const TExtraResults& results, int n);
void WriteMatching(TReportOutput& out, const TGraph& graph, const TExtraResults& results, int n);
void WriteCliques(TReportOutput& out, const TGraph& graph, const TExtraResults& results, int n);

// Text `text` in the report's language.
void Say(TReportOutput& out, TExtraText text);

// The subsection's heading line and, for an analysis of the undirected
// graph underneath a directed graph, the line that says so.
void WriteHeading(TReportOutput& out, TExtraText heading, bool directionsIgnored = false);

// A label and a number on a line of their own; "+" and the infinity sign
// for NoDistance.
void WriteNumberLine(TReportOutput& out, TExtraText label, int value);
void WriteDistanceLine(TReportOutput& out, TExtraText label, int distance);

// A label followed by items, on as many lines as they need: no line passes
// 78 characters and every further line starts under the first item. A set
// or list without items reads "none".
class TItemLines {
 public:
  TItemLines(TReportOutput& out, std::string label);
  TItemLines(TReportOutput& out, TExtraText label);
  // Letters in walk order without blanks ("ABCA").
  void Walk(const TWalk& walk);
  // The set's letters in letter order, each followed by a blank.
  void Set(TNodeSet set, int n);
  // Each edge as its two letters followed by a blank.
  void Edges(const std::vector<TNodePair>& edges);
  void None();

 private:
  void MakeRoom(int width);
  TReportOutput& Out;
  int Indent;
  int Column;
};
