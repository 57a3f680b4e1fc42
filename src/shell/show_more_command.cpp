// Show more on the desktop: the stored Show Result dialog over the choices
// kept for the run, the result on the graphics screen, and the message that
// says why there is nothing to draw.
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
};

void SayNothingToShow(const TResultOutcome& outcome) {
  for (const TReasonMessage& message : ReasonMessages)
    if (message.Reason == outcome.Reason) {
      MessageWithText(message.Id, outcome.Detail, message.Flags);
      return;
    }
  MessageById(sidNoResult, nullptr, InfoBoxFlags);
}

}  // namespace

void ShowMoreCommand(TGraph& graph, TResultOptions& options) {
  const TLetterField keptTo = options.FlowTo;
  TResultOptions choices = options;
  choices.FlowTo = FlowToShown(keptTo, graph);
  const TLetterField shownTo = choices.FlowTo;
  // ExecuteDialog writes the controls back into the record only when the
  // dialog is not cancelled.
  const auto askUser = [&](TResultOptions& record) {
    if (ExecuteResourceDialog(rkShowResultDialog, &record) == cmCancel) return false;
    options = record;
    options.FlowTo = FlowToKept(keptTo, shownTo, record.FlowTo);
    return true;
  };
  const TResultOutcome outcome = ShowFurtherResult(graph, choices, askUser);
  switch (outcome.Outcome) {
    case TShowOutcome::NoGraphics: MessageById(sidNoGraphics, nullptr, ErrorBoxFlags); return;
    case TShowOutcome::CannotShow: SayNothingToShow(outcome); return;
    case TShowOutcome::Cancelled:
    case TShowOutcome::Shown: return;
  }
}
