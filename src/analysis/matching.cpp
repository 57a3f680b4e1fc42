#include "analysis/matching.h"

// Placeholder until the search lands.
TMatching FindMaxMatching(const TGraph&) { return {}; }
