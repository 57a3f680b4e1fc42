#include "exchange/text_lines.h"

bool TTextLines::Next(std::string_view& line) {
  if (Ended || (Rest.empty() && LineNumber > 0)) return false;
  const size_t end = Rest.find('\n');
  line = Rest.substr(0, end);
  if (line.ends_with('\r')) line.remove_suffix(1);
  if (end == std::string_view::npos) {
    Ended = true;
  } else {
    Rest.remove_prefix(end + 1);
  }
  ++LineNumber;
  return true;
}
