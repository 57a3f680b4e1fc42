#include "report/extra_report.h"

#include <algorithm>
#include <bit>

#include "analysis/analysis_kinds.h"
#include "extra_sections.h"

namespace {

constexpr int LineWidth = 78;

struct TExtraSection {
  uint32_t Bit;
  TExtraWriter Write;
};

// In the analyses' bit order, which is the order the subsections stand in.
constexpr TExtraSection Sections[] = {
    {AnalysisDistances, WriteDistances},
    {AnalysisEuler, WriteEuler},
    {AnalysisHamiltonian, WriteHamiltonian},
    {AnalysisBipartite, WriteBipartite},
    {AnalysisColoring, WriteColoring},
    {AnalysisCuts, WriteCuts},
    {AnalysisFlow, WriteFlow},
    {AnalysisMatching, WriteMatching},
    {AnalysisClique, WriteCliques},
};

static_assert(FollowsTheBits(Sections, std::countr_zero(uint32_t{AnalysisDistances}),
                             AnalysisExtra));

bool HasAnyResult(const TExtraResults& r) {
  return r.Distances || r.Euler || r.Hamiltonian || r.Bipartite || r.Coloring || r.Cuts || r.Flow ||
         r.Matching || r.Cliques;
}

}  // namespace

void Say(TReportOutput& out, TExtraText text) {
  out.PutText(ExtraText(out.ReportLanguage(), text));
}

void WriteHeading(TReportOutput& out, TExtraText heading, bool directionsIgnored) {
  Say(out, heading);
  out.EndLine();
  if (!directionsIgnored) return;
  Say(out, ExtraDirectionsNote);
  out.EndLine();
}

void WriteNumberLine(TReportOutput& out, TExtraText label, int value) {
  Say(out, label);
  out.Number(value);
  out.EndLine();
}

void WriteDistanceLine(TReportOutput& out, TExtraText label, int distance) {
  Say(out, label);
  if (distance < 0) {
    out.Infinity();
  } else {
    out.Number(distance);
  }
  out.EndLine();
}

TItemLines::TItemLines(TReportOutput& out, std::string label)
    : Out(out), Indent(static_cast<int>(label.size())), Column(Indent) {
  out.PutText(label);
}

TItemLines::TItemLines(TReportOutput& out, TExtraText label)
    : TItemLines(out, std::string(ExtraText(out.ReportLanguage(), label))) {}

void TItemLines::MakeRoom(int width) {
  if (Column + width <= LineWidth || Column == Indent) {
    Column += width;
    return;
  }
  Out.EndLine();
  Out.Blanks(Indent);
  Column = Indent + width;
}

void TItemLines::Walk(const TWalk& walk) {
  if (walk.empty()) return None();
  for (int node : walk) {
    MakeRoom(1);
    Out.Letter(node);
  }
  Out.EndLine();
}

void TItemLines::Set(TNodeSet set, int n) {
  if ((set & AllNodes(n)) == 0) return None();
  for (int v = 1; v <= n; ++v) {
    if (!HasNode(set, v)) continue;
    MakeRoom(2);
    Out.Letter(v);
    Out.Blanks(1);
  }
  Out.EndLine();
}

void TItemLines::Edges(const std::vector<TNodePair>& edges) {
  if (edges.empty()) return None();
  for (const TNodePair& edge : edges) {
    MakeRoom(3);
    Out.Letter(edge.From);
    Out.Letter(edge.To);
    Out.Blanks(1);
  }
  Out.EndLine();
}

void TItemLines::None() {
  Say(Out, ExtraNone);
  Out.EndLine();
}

std::string BuildExtraSection(const TGraph& graph, const TExtraResults& results,
                              uint16_t language, TReportEncoding encoding) {
  if (!HasAnyResult(results)) return {};
  TReportOutput out(ReportLanguageOf(language), encoding);
  const int n = std::clamp<int>(graph.NodeCount, 0, MaxNodes);
  Say(out, ExtraTitle);
  out.EndLine();
  Say(out, ExtraTitleRule);
  out.EndLine();
  out.EmptyLine();
  for (const TExtraSection& section : Sections) section.Write(out, graph, results, n);
  return out.Take();
}

void AppendExtraSection(std::string& report, std::string_view section) {
  if (section.empty()) return;
  if (!report.empty() && !report.ends_with("\r\n\r\n")) report += "\r\n";
  report += section;
}
