#include "display/edit_history.h"

#include <unordered_set>
#include <utility>

namespace {

// A shared block costs its entries and the count kept beside them.
constexpr size_t ShareCost = 2 * sizeof(void*);

class TBlockCounter {
 public:
  void Add(const TGraphInput& input) {
    Add(input.Adjacency);
    Add(input.NodeWeights);
    Add(input.EdgeWeights);
    Add(input.NodeX);
    Add(input.NodeY);
  }
  size_t Bytes = 0;

 private:
  template <class T>
  void Add(const std::shared_ptr<const T>& block) {
    if (block && Seen.insert(block.get()).second) Bytes += sizeof(T) + ShareCost;
  }
  std::unordered_set<const void*> Seen;
};

}  // namespace

void TEditHistory::Restart(const TGraph& graph) {
  Clear();
  MarkSaved(graph);
}

void TEditHistory::MarkSaved(const TGraph& graph) { SavedGraph = InputOf(graph, Latest()); }

bool TEditHistory::DiffersFromSaved(const TGraph& graph) const {
  return !SavedGraph || !SameInput(graph, *SavedGraph);
}

void TEditHistory::Record(TEditStep step) {
  Steps.resize(Done);
  Steps.push_back(std::move(step));
  if (Steps.size() > MaxSteps) Steps.pop_front();
  Done = Steps.size();
}

const TEditStep* TEditHistory::Undo() {
  if (Done == 0) return nullptr;
  return &Steps[--Done];
}

const TEditStep* TEditHistory::Redo() {
  if (Done == Steps.size()) return nullptr;
  return &Steps[Done++];
}

TGraphInput TEditHistory::Latest() const {
  if (Done > 0) return Steps[Done - 1].After.Graph;
  if (!Steps.empty()) return Steps.front().Before.Graph;
  return {};
}

void TEditHistory::Clear() {
  Steps.clear();
  Done = 0;
}

size_t TEditHistory::Bytes() const {
  TBlockCounter blocks;
  for (const TEditStep& step : Steps) {
    blocks.Add(step.Before.Graph);
    blocks.Add(step.After.Graph);
  }
  if (SavedGraph) blocks.Add(*SavedGraph);
  return blocks.Bytes + Steps.size() * sizeof(TEditStep) + sizeof(*this);
}
