// The report's output buffer: one line at a time, every line closed with
// CR LF, in code page 437 bytes or in UTF-8. In UTF-8 the report's own texts
// spell their letters as their language does; everything else (letters of
// nodes, numbers, frames, the infinity sign) is code page 437 converted.
#pragma once

#include <string>
#include <string_view>

#include "report/report_texts.h"

class TReportOutput {
 public:
  explicit TReportOutput(TReportLanguage language,
                         TReportEncoding encoding = TReportEncoding::Cp437)
      : Language(language), Encoding(encoding) {}

  TReportLanguage ReportLanguage() const { return Language; }

  // Text number `number` in the report's language.
  void Text(int number);
  // One of the report's own texts, given in code page 437.
  void PutText(std::string_view text);
  // Code page 437 bytes that are not a text: frames, signs, values.
  void Put(std::string_view bytes);
  void Blanks(int count);
  void Dashes(int count);
  // The letter naming a node; '?' for a value that names no node (1..26).
  void Letter(int node);
  // The decimal form of `value`, blanks on the left up to `width`; a longer
  // form is written whole.
  void Number(int value, int width = 0);
  // "+" and the infinity sign, blanks on the left up to `width`.
  void Infinity(int width = 0);
  void EndLine();
  void EmptyLine() { EndLine(); }

  std::string Take() { return std::move(Bytes); }

 private:
  TReportLanguage Language;
  TReportEncoding Encoding;
  std::string Bytes;
};
