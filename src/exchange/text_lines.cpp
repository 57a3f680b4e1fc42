/*
 * Hands out lines as views into the text, shrinking Rest from the front.
 */
#include "exchange/text_lines.h"

bool TTextLines::Next(std::string_view& line) {
  // Empty text gives one empty line; a final line end adds none.
  if (Ended || (Rest.empty() && LineNumber > 0)) return false;
  const size_t end = Rest.find_first_of("\r\n");
  line = Rest.substr(0, end);
  if (end == std::string_view::npos) {
    Ended = true;
  } else {
    const bool crLf = Rest.substr(end).starts_with("\r\n");
    Rest.remove_prefix(end + (crLf ? 2 : 1));
  }
  ++LineNumber;
  return true;
}
