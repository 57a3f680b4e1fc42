// Every analysis VORNA runs, in its fixed order: the report's nine, then the
// further ones. The command line's names, the selection bits and the way
// each runs are read from this one list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "analysis/extra_analyses.h"
#include "analysis/run_analyses.h"
#include "graph/graph.h"

struct TAnalysisKind {
  uint32_t Bit;
  std::string_view OptionName;  // in --analyses= and as the JSON key
  // One of the nine: fills the record's result blocks. Null otherwise.
  void (*Run)(TGraph& graph);
  // A further one: fills its own result. Null for the nine.
  void (*RunExtra)(const TGraph& graph, const TExtraRequest& request, TExtraResults& results);
};

// All of them in bit order; the first nine are the report's.
std::span<const TAnalysisKind> AnalysisKinds();

// The report's nine alone, in bit order.
std::span<const TAnalysisKind> ReportAnalysisKinds();

// True when the entries of `table`, a list kept beside this one (each with
// a field Bit), have the bits 1 << first, 1 << (first + 1), ... in order and
// together `bits`: such a list cannot fall out of step with this one.
template <class TEntry, size_t Count>
constexpr bool FollowsTheBits(const TEntry (&table)[Count], int first, uint32_t bits) {
  uint32_t all = 0;
  for (size_t i = 0; i < Count; ++i) {
    if (table[i].Bit != (uint32_t{1} << (static_cast<size_t>(first) + i))) return false;
    all |= table[i].Bit;
  }
  return all == bits;
}
