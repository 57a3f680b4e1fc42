#include "analysis/bipartite.h"

// Placeholder until the search lands.
TBipartite FindBipartition(const TGraph&) { return {}; }
