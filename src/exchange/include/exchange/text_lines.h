// Text read line by line, as the line-based formats come: LF, CR LF or, as
// classic Mac OS programs save text, CR alone ends a line.
#pragma once

#include <string_view>

class TTextLines {
 public:
  explicit TTextLines(std::string_view text) : Rest(text) {}
  // The next line without its end; false after the last.
  bool Next(std::string_view& line);
  // The number of the line Next gave last, from 1.
  int Number() const { return LineNumber; }

 private:
  std::string_view Rest;
  int LineNumber = 0;
  bool Ended = false;
};
