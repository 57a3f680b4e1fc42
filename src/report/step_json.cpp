#include "report/step_json.h"

#include "json_sections.h"
#include "report/step_texts.h"

namespace {

// The refusals' names, in the order of their values.
constexpr std::string_view RefusalNames[] = {"",
                                             "no_such_node",
                                             "same_node",
                                             "negative_weight",
                                             "negative_capacity",
                                             "directed_graph",
                                             "disconnected",
                                             "undirected_graph",
                                             "directed_cycle",
                                             "no_euler_walk"};

// WriteNode gives null for the start's missing via or parent (node 0).
void WriteStepKeys(TJsonWriter& json, const TStepRun& run, const TStep& step) {
  const bool start = step.Edge.From == 0;
  switch (run.Algorithm) {
    case TStepAlgorithm::Dijkstra:
      json.Key("settle");
      WriteNode(json, step.Node);
      json.Key("cost").Number(step.Value).Key("via");
      WriteNode(json, step.Edge.From);
      return;
    case TStepAlgorithm::Prim:
      json.Key("node");
      WriteNode(json, step.Node);
      json.Key("edge");
      if (start) {
        json.Null();
      } else {
        WriteEdge(json, step.Edge);
      }
      json.Key("weight").Number(step.Value).Key("total").Number(step.Total);
      return;
    case TStepAlgorithm::BreadthFirst:
    case TStepAlgorithm::DepthFirst:
      json.Key("visit");
      WriteNode(json, step.Node);
      json.Key("parent");
      WriteNode(json, step.Edge.From);
      json.Key("depth").Number(step.Value);
      return;
    case TStepAlgorithm::Topological:
      json.Key("take");
      WriteNode(json, step.Node);
      json.Key("ready").String(WalkLetters(step.Waiting));
      return;
    case TStepAlgorithm::Euler:
      json.Key("edge");
      WriteEdge(json, step.Edge);
      json.Key("trail").String(WalkLetters(step.Waiting));
      return;
    case TStepAlgorithm::Flow:
      json.Key("path").String(WalkLetters(step.Path)).Key("amount").Number(step.Value);
      json.Key("bottleneck");
      WriteEdge(json, step.Edge);
      json.Key("total").Number(step.Total);
      return;
  }
}

void WriteRefusalKeys(TJsonWriter& json, const TStepRun& run, int nodeCount) {
  switch (run.Refusal) {
    case TStepRefusal::NoSuchNode:
      json.Key("node");
      WriteNode(json, MissingNode(run, nodeCount));
      return;
    case TStepRefusal::SameNode:
      json.Key("node");
      WriteNode(json, run.From);
      return;
    case TStepRefusal::NegativeWeight:
    case TStepRefusal::NegativeCapacity:
      json.Key("edge");
      WriteEdge(json, run.Edge);
      return;
    case TStepRefusal::Disconnected:
      json.Key("unreached").String(SetLetters(run.Nodes, MaxNodes));
      return;
    case TStepRefusal::DirectedCycle:
      json.Key("cycle").String(WalkLetters(run.Cycle));
      return;
    case TStepRefusal::NoEulerWalk:
      json.Key("reason").Name(EulerReasonNames, static_cast<size_t>(run.EulerReason));
      json.Key("offending").String(SetLetters(run.Nodes, MaxNodes));
      return;
    case TStepRefusal::None:
    case TStepRefusal::DirectedGraph:
    case TStepRefusal::UndirectedGraph:
      return;
  }
}

}  // namespace

std::string StepJson(std::string_view fileName, const TStepRun& run, size_t index) {
  if (index >= run.Steps.size()) return {};
  TJsonWriter json;
  json.BeginObject().Key("file").String(fileName);
  json.Key("step").Number(static_cast<long long>(index) + 1);
  WriteStepKeys(json, run, run.Steps[index]);
  json.EndObject();
  return json.Take();
}

std::string StepRefusalJson(std::string_view fileName, const TStepRun& run, int nodeCount) {
  TJsonWriter json;
  json.BeginObject().Key("file").String(fileName);
  json.Key("refused").Name(RefusalNames, static_cast<size_t>(run.Refusal));
  WriteRefusalKeys(json, run, nodeCount);
  json.EndObject();
  return json.Take();
}
