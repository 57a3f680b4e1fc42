// The subsections of distances, walks and colourings: eccentricities,
// Euler and Hamiltonian walks, the two sides of a bipartite graph and the
// exact colouring.
#include "extra_sections.h"
#include "report_sections.h"

namespace {

TExtraText EulerReasonText(TEulerReason reason) {
  switch (reason) {
    case TEulerReason::NoEdges:
      return ExtraEulerNoEdges;
    case TEulerReason::OddDegrees:
      return ExtraEulerOddDegrees;
    case TEulerReason::UnbalancedDegrees:
      return ExtraEulerUnbalanced;
    case TEulerReason::SeparatePieces:
    case TEulerReason::None:
      break;
  }
  return ExtraEulerSeparate;
}

// "None: " and the reason; the degree reasons name the nodes behind them.
void WriteNoEulerWalk(TReportOutput& out, const TEuler& euler, int n) {
  const TReportLanguage language = out.ReportLanguage();
  std::string label(ExtraText(language, ExtraEulerNone));
  if (euler.Reason == TEulerReason::None) {
    out.PutText(label);
    out.EndLine();
    return;
  }
  label += ExtraText(language, EulerReasonText(euler.Reason));
  const bool namesNodes =
      euler.Reason == TEulerReason::OddDegrees || euler.Reason == TEulerReason::UnbalancedDegrees;
  if (!namesNodes) {
    out.PutText(label);
    out.EndLine();
    return;
  }
  TItemLines(out, label).Set(euler.Offending, n);
}

}  // namespace

void WriteDistances(TReportOutput& out, const TGraph&, const TExtraResults& results, int n) {
  if (!results.Distances) return;
  const TDistances& d = *results.Distances;
  WriteHeading(out, ExtraDistances);
  Say(out, ExtraEccentricities);
  out.EndLine();
  WriteNodeValueRow(out, d.Eccentricity, n, [](int value) { return value < 0; });
  WriteDistanceLine(out, ExtraRadius, d.Radius);
  WriteDistanceLine(out, ExtraDiameter, d.Diameter);
  TItemLines(out, ExtraCenter).Set(d.Center, n);
  TItemLines(out, ExtraPeriphery).Set(d.Periphery, n);
  WriteDistanceLine(out, ExtraGirth, d.Girth);
  out.EmptyLine();
}

void WriteEuler(TReportOutput& out, const TGraph&, const TExtraResults& results, int n) {
  if (!results.Euler) return;
  const TEuler& euler = *results.Euler;
  WriteHeading(out, ExtraEuler);
  switch (euler.Kind) {
    case TEulerKind::Circuit:
      TItemLines(out, ExtraEulerCircuit).Walk(euler.Walk);
      break;
    case TEulerKind::Path:
      TItemLines(out, ExtraEulerPath).Walk(euler.Walk);
      break;
    case TEulerKind::None:
      WriteNoEulerWalk(out, euler, n);
      break;
  }
  out.EmptyLine();
}

void WriteHamiltonian(TReportOutput& out, const TGraph&, const TExtraResults& results, int) {
  if (!results.Hamiltonian) return;
  WriteHeading(out, ExtraHamiltonian);
  TItemLines(out, ExtraHamiltonCycle).Walk(results.Hamiltonian->Cycle);
  TItemLines(out, ExtraHamiltonPath).Walk(results.Hamiltonian->Path);
  out.EmptyLine();
}

void WriteBipartite(TReportOutput& out, const TGraph& graph, const TExtraResults& results, int n) {
  if (!results.Bipartite) return;
  const TBipartite& b = *results.Bipartite;
  WriteHeading(out, ExtraBipartition, graph.Directed != 0);
  Say(out, b.Bipartite ? ExtraBipartite : ExtraNotBipartite);
  out.EndLine();
  if (b.Bipartite) {
    TItemLines(out, ExtraSideOne).Set(b.Sides[0], n);
    TItemLines(out, ExtraSideTwo).Set(b.Sides[1], n);
  } else {
    TItemLines(out, ExtraOddCycle).Walk(b.OddCycle);
  }
  out.EmptyLine();
}

void WriteColoring(TReportOutput& out, const TGraph& graph, const TExtraResults& results, int n) {
  if (!results.Coloring) return;
  WriteHeading(out, ExtraColoring, graph.Directed != 0);
  WriteNumberLine(out, ExtraChromaticNumber, results.Coloring->ChromaticNumber);
  WriteNodeValueRow(out, results.Coloring->ColorOf, n, [](int) { return false; });
  out.EmptyLine();
}
