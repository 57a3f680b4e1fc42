#include "analysis/coloring.h"

// Placeholder until the search lands.
TColoring FindColoring(const TGraph&) { return {}; }
