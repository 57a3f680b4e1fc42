#include "exchange/exchange_format.h"

#include <string>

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

struct TSuggestedFormat {
  std::string_view Extension;
  TExchangeFormat Format;
};

constexpr TSuggestedFormat SuggestedFormats[] = {
    {"dot", TExchangeFormat::Dot},         {"gv", TExchangeFormat::Dot},
    {"graphml", TExchangeFormat::GraphMl}, {"xml", TExchangeFormat::GraphMl},
    {"csv", TExchangeFormat::Csv},
};

// The base name's extension in lower case without its dot; a leading dot of
// a hidden name starts none.
std::string LowerExtension(std::string_view fileName) {
  const size_t slash = fileName.rfind('/');
  const std::string_view base =
      slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
  const size_t dot = base.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return {};
  std::string extension(base.substr(dot + 1));
  for (char& c : extension) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return extension;
}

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
  // Reached only by a format without a row in the table, so a new format needs a row there.
  return {};
}

bool IsWriteOnlyFormat(TExchangeFormat format) { return format == TExchangeFormat::Tikz; }

bool NeedsPositions(TExchangeFormat format) { return format == TExchangeFormat::Tikz; }

TExchangeFormat FormatOfFileName(std::string_view fileName) {
  const std::string extension = LowerExtension(fileName);
  for (const TSuggestedFormat& entry : SuggestedFormats) {
    if (entry.Extension == extension) return entry.Format;
  }
  return TExchangeFormat::Edges;
}
