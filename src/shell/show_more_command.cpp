// Show more and Step through on the desktop: the stored dialog over the
// choices kept for the run, the result or the run on the graphics screen,
// and the message that says why there is nothing to show.
#include "resources/program_codes.h"
#include "shell/graph_app.h"
#include "shell/last_node_dialog.h"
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

// Asks with the dialog, its To node following the graph's last node, then
// shows; says why nothing was shown.
template <class TOptions, class TShow>
void ShowFollowingLastNode(TGraph& graph, TOptions& options, TLetterField TOptions::*to, std::string_view dialog,
                           TShow show) {
  const auto askUser = [&](TOptions& record) { return AskFollowingLastNode(graph, dialog, to, options, record); };
  TOptions choices = options;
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
