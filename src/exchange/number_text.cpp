/*
 * Parses numbers by hand from string views; a refusal returns false and leaves the output as it
 * was, since it is assigned after the last check. ParseWeight and ParseCoordinate both rely on
 * ParseInteger for digits and range, but the coordinate parser first splits off the sign and
 * fraction and does its own rounding. The trimming functions copy nothing, so the caller's text
 * must outlive their results.
 */
#include "exchange/number_text.h"

#include <algorithm>
#include <limits>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool ParseInteger(std::string_view text, int low, int high, int& value) {
  size_t at = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) at = 1;
  long long magnitude = 0;
  const size_t digitsStart = at;
  for (; at < text.size() && IsDigit(text[at]); ++at) {
    magnitude = magnitude * 10 + (text[at] - '0');
    // Checked at each digit, so a long run of digits is refused before the long long can overflow.
    if (magnitude > std::numeric_limits<int>::max()) return false;
  }
  if (at == digitsStart) return false;
  // Zeros after the point are skipped: "3.0" and "3." reach the end, while "3.5" stops at the 5
  // and is refused.
  if (at < text.size() && text[at] == '.') {
    for (++at; at < text.size() && text[at] == '0'; ++at) {
    }
  }
  if (at != text.size()) return false;
  const long long signedValue = negative ? -magnitude : magnitude;
  if (signedValue < low || signedValue > high) return false;
  value = static_cast<int>(signedValue);
  return true;
}

bool ParseCoordinate(std::string_view text, int& value) {
  const size_t point = text.find('.');
  std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (!std::all_of(fraction.begin(), fraction.end(), IsDigit)) return false;
  // The sign is kept apart because a whole part of 0 would lose it: "-0.5" has magnitude 1 after
  // rounding and gives -1.
  const bool negative = whole.starts_with('-');
  if (whole.starts_with('-') || whole.starts_with('+')) whole.remove_prefix(1);
  if (whole.empty() && fraction.empty()) return false;
  int magnitude = 0;
  // 32768 passes here because -32768 is valid; the check after rounding refuses "32768" and
  // "32767.5".
  if (!whole.empty() && !ParseInteger(whole, 0, 32768, magnitude)) return false;
  if (!whole.empty() && !IsDigit(whole[0])) return false;  // a second sign
  if (!fraction.empty() && fraction[0] >= '5') ++magnitude;
  const int rounded = negative ? -magnitude : magnitude;
  if (rounded < -32768 || rounded > 32767) return false;
  value = rounded;
  return true;
}

bool ParseWeight(std::string_view text, int16_t& weight) {
  int value = 0;
  if (!ParseInteger(text, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max(),
                    value)) {
    return false;
  }
  weight = static_cast<int16_t>(value);
  return true;
}

std::string_view TrimBlanks(std::string_view text) {
  const size_t start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  const size_t end = text.find_last_not_of(" \t");
  return text.substr(start, end - start + 1);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  // At most one mark is removed.
  return text.starts_with(ByteOrderMark) ? text.substr(ByteOrderMark.size()) : text;
}
