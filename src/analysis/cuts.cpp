#include "analysis/cuts.h"

// Placeholder until the search lands.
TCuts FindCuts(const TGraph&) { return {}; }
