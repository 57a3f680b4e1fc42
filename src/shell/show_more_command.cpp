// Show more and Step through on the desktop: the stored dialog over the
// choices kept for the run, the result or the run on the graphics screen,
// and the message that says why there is nothing to show.
#include "display/flow_nodes.h"
#include "resources/program_codes.h"
#include "shell/graph_app.h"
#include "shell/messages.h"
#include "shell/show_command.h"

namespace {

struct TReasonMessage {
  TNothingToShow Reason;
  uint16_t Id;
  uint16_t Flags;  // the user's choice wrong: an error; the graph's answer: information
};

constexpr TReasonMessage ReasonMessages[] = {
    {TNothingToShow::NoNodes, sidNoNodes, InfoBoxFlags},
    {TNothingToShow::NoSuchFlowNode, sidNoFlowNode, ErrorBoxFlags},
    {TNothingToShow::SameFlowNodes, sidSameFlowNodes, ErrorBoxFlags},
    {TNothingToShow::NegativeCapacity, sidNegativeCapacity, InfoBoxFlags},
    {TNothingToShow::NoEdges, sidEulerNoEdges, InfoBoxFlags},
    {TNothingToShow::OddDegrees, sidEulerOddDegrees, InfoBoxFlags},
    {TNothingToShow::UnbalancedDegrees, sidEulerUnbalanced, InfoBoxFlags},
    {TNothingToShow::SeparatePieces, sidEulerPieces, InfoBoxFlags},
    {TNothingToShow::NoHamiltonian, sidNoHamiltonian, InfoBoxFlags},
    {TNothingToShow::NoResult, sidNoResult, InfoBoxFlags},
    {TNothingToShow::NoStartNode, sidNoStartNode, ErrorBoxFlags},
    {TNothingToShow::NegativeWeight, sidNegativeWeight, InfoBoxFlags},
    {TNothingToShow::NeedsUndirected, sidNeedsUndirected, InfoBoxFlags},
    {TNothingToShow::Disconnected, sidDisconnected, InfoBoxFlags},
    {TNothingToShow::NeedsDirected, sidNeedsDirected, InfoBoxFlags},
    {TNothingToShow::DirectedCycle, sidDirectedCycle, InfoBoxFlags},
    {TNothingToShow::NoFlow, sidNoFlow, InfoBoxFlags},
};

void SayNothingToShow(const TResultOutcome& outcome) {
  for (const TReasonMessage& message : ReasonMessages)
    if (message.Reason == outcome.Reason) {
      MessageWithText(message.Id, outcome.Detail, message.Flags);
      return;
    }
  MessageById(sidNoResult, nullptr, InfoBoxFlags);
}

// The dialog opens with its To node at the graph's last node while the
// user has not named another; `show` asks with it, then shows.
template <class TOptions, class TShow>
void ShowFollowingLastNode(TGraph& graph, TOptions& options, TLetterField TOptions::*to, std::string_view dialog,
                           TShow show) {
  const TLetterField keptTo = options.*to;
  TOptions choices = options;
  choices.*to = FlowToShown(keptTo, graph);
  const TLetterField shownTo = choices.*to;
  // ExecuteDialog writes the controls back into the record only when the
  // dialog is not cancelled.
  const auto askUser = [&](TOptions& record) {
    if (ExecuteResourceDialog(dialog, &record) == cmCancel) return false;
    options = record;
    options.*to = FlowToKept(keptTo, shownTo, record.*to);
    return true;
  };
  const TResultOutcome outcome = show(graph, choices, askUser);
  switch (outcome.Outcome) {
    case TShowOutcome::NoGraphics: MessageById(sidNoGraphics, nullptr, ErrorBoxFlags); return;
    case TShowOutcome::CannotShow: SayNothingToShow(outcome); return;
    case TShowOutcome::Cancelled:
    case TShowOutcome::Shown: return;
  }
}

}  // namespace

void ShowMoreCommand(TGraph& graph, TResultOptions& options) {
  ShowFollowingLastNode(graph, options, &TResultOptions::FlowTo, rkShowResultDialog, ShowFurtherResult);
}

void StepThroughCommand(TGraph& graph, TStepOptions& options) {
  ShowFollowingLastNode(graph, options, &TStepOptions::To, rkStepDialog, ShowSteps);
}
