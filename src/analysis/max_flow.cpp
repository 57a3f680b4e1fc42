#include "analysis/max_flow.h"

// Placeholder until the search lands.
TMaxFlow FindMaxFlow(const TGraph&, int, int) { return {}; }
