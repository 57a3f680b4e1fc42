// The records of CSV text as spreadsheets save it: cells separated by one
// character, quoted cells (a doubled quote inside stands for one, line ends
// may be inside), LF, CR LF or CR line ends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The separator of the first line: whichever of ',', ';' and tab it holds
// most of outside quotes (a comma when none).
char GuessCsvSeparator(std::string_view text);

class TCsvRecords {
 public:
  TCsvRecords(std::string_view text, char separator) : Rest(text), Separator(separator) {}
  // The cells of the next record; false after the last. Throws
  // TImportRefusal for a quote that is not closed or text after one.
  bool Next(std::vector<std::string>& cells);
  // The line the record that Next gave last starts on, from 1.
  int Line() const { return RecordLine; }

 private:
  std::string QuotedCell();
  bool AtRecordEnd() const {
    return Rest.empty() || Rest[0] == '\n' || Rest[0] == '\r';
  }

  std::string_view Rest;
  char Separator;
  int NextLine = 1;
  int RecordLine = 0;
};
