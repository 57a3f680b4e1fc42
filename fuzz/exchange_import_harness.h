// One fuzz input: bytes imported in one of the exchange formats.
#pragma once

#include <cstddef>
#include <cstdint>

#include "exchange/exchange_format.h"

// Imports `data` as undirected and as directed. Aborts when a graph comes
// back that VORNA cannot hold, or when exporting it and importing the
// export does not give the same graph again.
void CheckImportBytes(TExchangeFormat format, const uint8_t* data, size_t size);
