// The editor's history of one graph document: the steps to undo and redo,
// each a command that changed the graph, and the graph as it was last
// opened, saved or made new. It outlives a run of the editor; a new
// document starts a new one.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "graph/graph_input.h"

// What a step gives back besides the graph: the current node and the edge
// start the editor had.
struct TEditState {
  TGraphInput Graph;
  int Current = 1;
  int Start = 0;
};

// The states before and after one step.
struct TEditStep {
  TEditState Before;
  TEditState After;
};

class TEditHistory {
 public:
  // The most steps kept; beyond them the oldest are forgotten.
  static constexpr size_t MaxSteps = 1000;

  // A new document: no steps, and `graph` as it was opened or made new.
  void Restart(const TGraph& graph);
  // The document was saved (or counts as saved) as `graph` is now.
  void MarkSaved(const TGraph& graph);
  // The graph last opened, saved or made new; none before Restart.
  const TGraphInput* Saved() const { return SavedGraph ? &*SavedGraph : nullptr; }
  // The graph differs from the one last opened, saved or made new.
  bool DiffersFromSaved(const TGraph& graph) const;

  // Records a step; the steps undone before it can no longer be redone.
  void Record(TEditStep step);
  // The step to undo, which counts as undone from now on; null when none.
  const TEditStep* Undo();
  // The step to redo, which counts as done again; null when none.
  const TEditStep* Redo();
  size_t UndoCount() const { return Done; }
  size_t RedoCount() const { return Steps.size() - Done; }
  // The graph after the last step done, else before the first one: what a
  // new state most likely shares its blocks with. Empty without steps.
  TGraphInput Latest() const;
  // Forgets every step.
  void Clear();

  // The memory the history holds: each block once however many states
  // share it, the steps and the saved graph.
  size_t Bytes() const;

 private:
  std::deque<TEditStep> Steps;
  size_t Done = 0;  // Steps[0..Done) are done, the rest undone
  std::optional<TGraphInput> SavedGraph;
};
