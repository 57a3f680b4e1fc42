#include "report_output.h"

#include "codepage/cp437.h"
#include "report/node_letters.h"
#include "report/report_text_utf8.h"

void TReportOutput::Text(int number) { PutText(ReportText(Language, number)); }

void TReportOutput::PutText(std::string_view text) {
  if (Encoding == TReportEncoding::Utf8) {
    Bytes += ReportTextInUtf8(Language, text);
  } else {
    Bytes += text;
  }
}

void TReportOutput::Put(std::string_view bytes) {
  if (Encoding == TReportEncoding::Utf8) {
    Bytes += Cp437TextToUtf8(bytes);
  } else {
    Bytes += bytes;
  }
}

void TReportOutput::Blanks(int count) {
  if (count > 0) Bytes.append(static_cast<size_t>(count), ' ');
}

void TReportOutput::Dashes(int count) {
  if (count > 0) Bytes.append(static_cast<size_t>(count), '-');
}

void TReportOutput::Letter(int node) {
  Bytes += NodeLetterOrMark(node);
}

void TReportOutput::Number(int value, int width) {
  std::string digits = std::to_string(value);
  Blanks(width - static_cast<int>(digits.size()));
  Bytes += digits;
}

void TReportOutput::Infinity(int width) {
  Blanks(width - 2);
  Put("+");
  Put(std::string_view(&InfinitySign, 1));
}

void TReportOutput::EndLine() { Bytes += "\r\n"; }
