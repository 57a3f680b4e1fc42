#include "analysis/euler.h"

// Placeholder until the search lands.
TEuler FindEulerWalk(const TGraph&) { return {}; }
