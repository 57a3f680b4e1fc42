#include "analysis/isomorphism.h"

// Placeholder until the search lands.
TIsomorphism CompareGraphs(const TGraph&, const TGraph&) { return {}; }
