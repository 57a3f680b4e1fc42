#include "analysis/hamiltonian.h"

// Placeholder until the search lands.
THamiltonian FindHamiltonian(const TGraph&) { return {}; }
