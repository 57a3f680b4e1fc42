// The Generate dialog's data record, kept for the run, and its reading
// into a request by the generator's own reading of descriptions, so that
// the dialog refuses what the command line refuses, with the same reasons.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "generate/graph_generator.h"

// An input line's data: a length byte and up to MaxLen characters of code
// page 437.
template <size_t MaxLen>
struct TTextField {
  uint8_t Length = 0;
  char Text[MaxLen] = {};

  TTextField() = default;
  explicit TTextField(std::string_view text) {
    Length = static_cast<uint8_t>(std::min(text.size(), MaxLen));
    std::copy_n(text.data(), Length, Text);
  }
  std::string_view View() const { return {Text, std::min<size_t>(Length, MaxLen)}; }
};

// The record in the order the dialog's controls transfer it. Family is the
// radio button's row: Complete, Cycle, Path, Star, Wheel, Complete
// bipartite, Grid, Petersen, Tree, Random. The defaults make a cycle of six.
struct TGenerateOptions {
  uint16_t Family = 1;
  TTextField<5> First{"6"};   // nodes, side A, rows
  TTextField<5> Second{"4"};  // edges of random, side B, columns
  TTextField<11> Seed{"1"};   // of tree and random
  uint16_t Directed = 0;      // check box word: bit 0
  uint16_t Weighted = 0;
  TTextField<5> Lowest{"1"};
  TTextField<5> Highest{"9"};
  TTextField<11> WeightSeed{"1"};
};
static_assert(sizeof(TGenerateOptions) == 54,
              "the dialog transfers 2 + 6 + 6 + 12 + 2 + 2 + 6 + 6 + 12 bytes");

// Reads the choices as ReadGenerateRequest reads a description: empty when
// the graph can be made, else the reason it cannot (in the fields' code
// page where it quotes one of them).
std::string ReadGenerateOptions(const TGenerateOptions& options, TGenerateRequest& request);
