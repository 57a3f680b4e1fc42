// The texts of the step-by-step view beside the drawing, in English and
// Hungarian: the titles, lists and table heads. The line that says what a
// step did is the command line's own (report/step_texts.h). The Hungarian
// ones are code page 437 bytes, as the report's are: the graphics font
// draws them, and ô and û stand for ő and ű, which the code page lacks.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

enum class TStepText : uint8_t {
  // The titles beside the drawing.
  DijkstraTitle, PrimTitle, BreadthFirstTitle, DepthFirstTitle, TopologicalTitle, EulerTitle, FlowTitle,
  // The lists and the values beside the drawing.
  Now, Path, Settled, ToSettle, InTree, Candidates, Visited, Queue, Stack, Order, Ready, WalkFixed, Trail,
  Reached, Bottleneck, TotalFlow, MinimumCut, NotReached,
  // A list without nodes.
  NoNodes,
  // The heads of the tables.
  CostVia, WeightFrom, DepthParent, PredecessorsLeft, FlowCapacity,
  // The keys.
  KeysStep, KeysEnds,
};

// The text in a language (0 English, anything else Hungarian) with %1,
// %2, ... standing for the values in their order.
std::string StepText(TStepText text, uint16_t language, std::initializer_list<std::string_view> values = {});
