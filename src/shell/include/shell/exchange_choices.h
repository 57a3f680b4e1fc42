// What the Import Format and Export Format dialogs transfer: the format's
// button, numbered as TExchangeFormat is, and for an import the Directed
// check box. The desktop keeps the choices for the run.
#pragma once

#include <cstdint>

#include "exchange/exchange_format.h"

struct TImportChoices {
  uint16_t Format = static_cast<uint16_t>(TExchangeFormat::Edges);
  uint16_t Directed = 0;  // bit 0: the edge list or matrix is of a directed graph
};
static_assert(sizeof(TImportChoices) == 4, "the dialog transfers 2 + 2 bytes");

struct TExportChoices {
  uint16_t Format = static_cast<uint16_t>(TExchangeFormat::Dot);
};
static_assert(sizeof(TExportChoices) == 2, "the dialog transfers 2 bytes");
