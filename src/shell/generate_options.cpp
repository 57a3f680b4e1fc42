#include "shell/generate_options.h"

#include <iterator>

namespace {

// The families in the order of the dialog's radio buttons.
constexpr TGraphFamily DialogFamilies[] = {
    TGraphFamily::Complete,  TGraphFamily::Cycle, TGraphFamily::Path,     TGraphFamily::Star,
    TGraphFamily::Wheel,     TGraphFamily::Bipartite, TGraphFamily::Grid, TGraphFamily::Petersen,
    TGraphFamily::Tree,      TGraphFamily::Random,
};

}  // namespace

std::string ReadGenerateOptions(const TGenerateOptions& options, TGenerateRequest& request) {
  // A row beyond the buttons writes no family, which the reading refuses.
  const std::string description =
      options.Family < std::size(DialogFamilies)
          ? WriteGenerateDescription(DialogFamilies[options.Family], options.First.View(),
                                     options.Second.View(), options.Seed.View())
          : std::string();
  const std::string weights =
      (options.Weighted & 1)
          ? WriteWeightsDescription(options.Lowest.View(), options.Highest.View(), options.WeightSeed.View())
          : std::string();
  return ReadGenerateRequest(description, weights, (options.Directed & 1) != 0, request);
}
