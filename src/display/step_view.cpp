#include "display/step_view.h"

#include "display/graph_drawing.h"
#include "display/graphics_mode.h"
#include "term/keys.h"

namespace {

void DrawStripLine(const TLegendLine& line, int row) {
  SetColor(line.Colour);
  OutTextXY(LegendLeft, LegendTop + row * LegendLineHeight, line.Text);
}

// Why the run was refused, as what cannot be shown says it.
TNothingToShow RefusalReason(const TGraph& graph, const TStepRun& run, std::string& detail) {
  switch (run.Refusal) {
    case TStepRefusal::None: break;
    case TStepRefusal::NoSuchNode:
      return run.Algorithm == TStepAlgorithm::Flow ? TNothingToShow::NoSuchFlowNode : TNothingToShow::NoStartNode;
    case TStepRefusal::SameNode: return TNothingToShow::SameFlowNodes;
    case TStepRefusal::NegativeWeight:
      detail = PairLetters(graph, {run.Edge});
      return TNothingToShow::NegativeWeight;
    case TStepRefusal::NegativeCapacity:
      detail = PairLetters(graph, {run.Edge});
      return TNothingToShow::NegativeCapacity;
    case TStepRefusal::DirectedGraph: return TNothingToShow::NeedsUndirected;
    case TStepRefusal::Disconnected:
      detail = SetLetters(run.Nodes, graph.NodeCount, " ");
      return TNothingToShow::Disconnected;
    case TStepRefusal::UndirectedGraph: return TNothingToShow::NeedsDirected;
    case TStepRefusal::DirectedCycle:
      detail = WalkLetters(graph, run.Cycle, " ");
      return TNothingToShow::DirectedCycle;
    case TStepRefusal::NoEulerWalk: return NoEulerWalk(graph, run.EulerReason, run.Nodes, detail);
  }
  if (run.Steps.empty()) return run.Algorithm == TStepAlgorithm::Flow ? TNothingToShow::NoFlow : TNothingToShow::NoResult;
  return TNothingToShow::None;
}

enum class TStepMove { None, Forward, Back, First, Last, Leave };

TStepMove MoveOf(const TScreenEvent& event) {
  if (event.IsMouse(TMouseAction::WheelDown)) return TStepMove::Forward;
  if (event.IsMouse(TMouseAction::WheelUp)) return TStepMove::Back;
  if (!event.IsKey()) return TStepMove::None;
  const TScreenKey key = event.Key;
  if (!key.Extended) {
    if (key.Code == KeyCharCode(kbSpace)) return TStepMove::Forward;
    if (key.Code == KeyCharCode(kbEsc)) return TStepMove::Leave;
    return TStepMove::None;
  }
  switch (key.Code) {
    case KeyScanCode(kbRight): return TStepMove::Forward;
    case KeyScanCode(kbLeft): return TStepMove::Back;
    case KeyScanCode(kbHome): return TStepMove::First;
    case KeyScanCode(kbEnd): return TStepMove::Last;
    default: return TStepMove::None;
  }
}

}  // namespace

// The drawing area is cleared and drawn whole for each step, as the editor
// does for each key; the presenter sends only the pixels that differ.
void DrawStepPicture(const TGraph& graph, const TStepPicture& picture) {
  DrawResultPicture(graph, picture.Graph);
  const TTextSettings text = GetTextSettings();
  SetViewPort(0, 0, DrawAreaLeft - 1, ScreenHeight - 1, true);
  SetTextJustify(LeftText, TopText);
  int row = static_cast<int>(picture.Graph.Legend.size());
  for (const TLegendLine& line : picture.Table) DrawStripLine(line, row++);
  row = StepStripRows;
  for (const TLegendLine& key : picture.Keys) DrawStripLine(key, row++);
  SetViewPort(0, StepLineTop, ScreenWidth - 1, ScreenHeight - 1, true);
  ClearViewPort();
  SetColor(StepLineColour);
  OutTextXY(StepLineLeft, 0, picture.Line);
  ViewDrawArea();
  SetTextJustify(text.Horiz, text.Vert);
}

TNothingToShow ResolveStepRun(const TGraph& graph, const TStepOptions& options, TStepRun& run,
                              std::string& detail) {
  if (graph.NodeCount <= 0) return TNothingToShow::NoNodes;
  if (options.Algorithm >= StepAlgorithms.size()) return TNothingToShow::NoResult;
  const TStepAlgorithmName& name = StepAlgorithms[options.Algorithm];
  const int from = name.NeedsFrom ? NodeOfField(options.From) : 0;
  const int to = name.NeedsTo ? NodeOfField(options.To) : 0;
  run = RecordSteps(graph, name.Algorithm, from, to);
  return RefusalReason(graph, run, detail);
}

// The first step is shown at once; then keys that wait are all taken
// before a step is drawn, so that a held key costs one picture when it is
// let go, not one per repeat.
void StepThrough(TPresenter& screen, const TGraph& graph, const TStepRun& run, uint16_t language) {
  if (run.Steps.empty()) return;
  const std::size_t last = run.Steps.size() - 1;
  std::size_t step = 0;
  std::size_t shown = last + 1;
  for (;;) {
    if (shown != step && (shown > last || !screen.EventWaiting())) {
      DrawStepPicture(graph, StepPicture(graph, run, step, language));
      screen.Present(GraphicsFrame());
      shown = step;
    }
    switch (MoveOf(screen.ReadEvent())) {
      case TStepMove::Forward: step = step < last ? step + 1 : last; break;
      case TStepMove::Back: step = step > 0 ? step - 1 : 0; break;
      case TStepMove::First: step = 0; break;
      case TStepMove::Last: step = last; break;
      case TStepMove::Leave: return;
      case TStepMove::None: break;
    }
  }
}

TResultOutcome ShowSteps(TGraph& graph, TStepOptions& options, const TStepDialog& askUser) {
  if (!askUser(options)) return {};
  TStepRun run;
  TResultOutcome outcome;
  outcome.Reason = ResolveStepRun(graph, options, run, outcome.Detail);
  if (outcome.Reason != TNothingToShow::None) {
    outcome.Outcome = TShowOutcome::CannotShow;
    return outcome;
  }
  return ShowOnGraphicsScreen(graph, [&](TPresenter& screen) { StepThrough(screen, graph, run, options.Language); });
}
