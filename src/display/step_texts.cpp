#include "step_texts.h"

#include <cstddef>
#include <iterator>

#include "report/step_texts.h"

namespace {

struct TStepTextRow {
  TStepText Text;
  const char* English;
  const char* Hungarian;
};

// Row i is the text numbered i in TStepText.
constexpr TStepTextRow Texts[] = {
    {TStepText::DijkstraTitle, "Dijkstra from %1",
     "Dijkstra, innen: %1"},
    {TStepText::PrimTitle, "Prim from %1",
     "Prim, innen: %1"},
    {TStepText::BreadthFirstTitle, "Breadth-first from %1",
     "Sz\x82less\x82gi, innen: %1"},
    {TStepText::DepthFirstTitle, "Depth-first from %1",
     "M\x82lys\x82gi, innen: %1"},
    {TStepText::TopologicalTitle, "Topological (Kahn)",
     "Topol\xA2gikus (Kahn)"},
    {TStepText::EulerTitle, "Euler walk",
     "Euler-s\x82ta"},
    {TStepText::FlowTitle, "Flow from %1 to %2",
     "Folyam %1 \x82s %2 k\x94z\x94tt"},
    {TStepText::Now, "> now: %1",
     "> most: %1"},
    {TStepText::Path, "> path: %1",
     "> \xA3t: %1"},
    {TStepText::Settled, "* settled: %1",
     "* v\x82gleges: %1"},
    {TStepText::ToSettle, "? to settle: %1",
     "? v\xA0rakozik: %1"},
    {TStepText::InTree, "* in the tree: %1",
     "* a f\xA0" "ban: %1"},
    {TStepText::Candidates, "? candidates: %1",
     "? jel\x94ltek: %1"},
    {TStepText::Visited, "* visited: %1",
     "* megl\xA0togatva: %1"},
    {TStepText::Queue, "? queue: %1",
     "? sor: %1"},
    {TStepText::Stack, "? stack: %1",
     "? verem: %1"},
    {TStepText::Order, "* order: %1",
     "* sorrend: %1"},
    {TStepText::Ready, "? ready: %1",
     "? szabad: %1"},
    {TStepText::WalkFixed, "* walk, fixed: %1",
     "* r\x94gz\xA1tett s\x82ta: %1"},
    {TStepText::Trail, "? trail: %1",
     "? vonal: %1"},
    {TStepText::Reached, "* reached: %1",
     "* el\x82rhet\x93: %1"},
    {TStepText::Bottleneck, "bottleneck %1",
     "sz\x96k \x82l: %1"},
    {TStepText::TotalFlow, "total flow %1",
     "\x94sszes folyam: %1"},
    {TStepText::MinimumCut, "minimum cut: %1",
     "minim\xA0lis v\xA0g\xA0s: %1"},
    {TStepText::NotReached, "not reached: %1",
     "nem \x82rhet\x93 el: %1"},
    {TStepText::NoNodes, "none",
     "nincs"},
    {TStepText::CostVia, "cost, via:",
     "k\x94lts\x82g, el\x93" "d:"},
    {TStepText::WeightFrom, "weight, from:",
     "s\xA3ly, honnan:"},
    {TStepText::DepthParent, "depth, parent:",
     "m\x82lys\x82g, sz\x81l\x93:"},
    {TStepText::PredecessorsLeft, "predecessors left:",
     "h\xA0tral\x82v\x93 el\x93" "d\x94k:"},
    {TStepText::FlowCapacity, "flow/capacity:",
     "folyam/kapacit\xA0s:"},
    {TStepText::KeysStep, "Right, Left: step",
     "Jobbra, balra: l\x82p\x82s"},
    {TStepText::KeysEnds, "Home End  Esc: back",
     "Home End  Esc: vissza"},
};

constexpr bool TextsInEnumOrder() {
  for (std::size_t row = 0; row < std::size(Texts); ++row)
    if (static_cast<std::size_t>(Texts[row].Text) != row) return false;
  return static_cast<std::size_t>(TStepText::KeysEnds) + 1 == std::size(Texts);
}
static_assert(TextsInEnumOrder());

}  // namespace

std::string StepText(TStepText text, uint16_t language, std::initializer_list<std::string_view> values) {
  const TStepTextRow& row = Texts[static_cast<std::size_t>(text)];
  return FillStepPattern(language == 0 ? row.English : row.Hungarian, values);
}
