// The report's output buffer: one line at a time, in code page 437 bytes,
// every line closed with CR LF.
#pragma once

#include <string>
#include <string_view>

#include "report/report_texts.h"

class TReportOutput {
 public:
  explicit TReportOutput(TReportLanguage language) : Language(language) {}

  TReportLanguage ReportLanguage() const { return Language; }

  // Text number `number` in the report's language.
  void Text(int number);
  void Put(std::string_view bytes);
  void Blanks(int count);
  void Dashes(int count);
  // The letter naming a node; '?' for a value that names no node (1..26).
  void Letter(int node);
  // The decimal form of `value`, blanks on the left up to `width`; a longer
  // form is written whole.
  void Number(int value, int width = 0);
  void EndLine();
  void EmptyLine() { EndLine(); }

  std::string Take() { return std::move(Bytes); }

 private:
  TReportLanguage Language;
  std::string Bytes;
};
