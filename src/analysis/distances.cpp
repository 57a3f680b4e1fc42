#include "analysis/distances.h"

// Placeholder until the search lands.
TDistances FindDistances(const TGraph&) { return {}; }
