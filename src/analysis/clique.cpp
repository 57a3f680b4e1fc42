#include "analysis/clique.h"

// Placeholder until the search lands.
TCliques FindCliques(const TGraph&) { return {}; }
