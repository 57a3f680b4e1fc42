#include "exchange/exchange_format.h"

namespace {

struct TFormatName {
  std::string_view Name;
  std::string_view Extension;
  TExchangeFormat Format;
};

constexpr TFormatName FormatNames[] = {
    {"dot", "dot", TExchangeFormat::Dot},
    {"graphml", "graphml", TExchangeFormat::GraphMl},
    {"edges", "edges", TExchangeFormat::Edges},
    {"csv", "csv", TExchangeFormat::Csv},
    {"tikz", "tex", TExchangeFormat::Tikz},
};

}  // namespace

std::optional<TExchangeFormat> FindExchangeFormat(std::string_view name) {
  for (const TFormatName& entry : FormatNames) {
    if (entry.Name == name) return entry.Format;
  }
  return std::nullopt;
}

std::string_view ExchangeExtension(TExchangeFormat format) {
  for (const TFormatName& entry : FormatNames) {
    if (entry.Format == format) return entry.Extension;
  }
  return {};
}

bool IsWriteOnlyFormat(TExchangeFormat format) { return format == TExchangeFormat::Tikz; }

bool NeedsPositions(TExchangeFormat format) { return format == TExchangeFormat::Tikz; }
