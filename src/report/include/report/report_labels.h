// The labels of the Report dialog's analysis check boxes, in bit order.
#pragma once

#include <string_view>
#include <vector>

std::vector<std::string_view> ReportAnalysisLabels();

// True when the report has a section for each of the report's analyses, in
// their bit order (checked by the tests, as the two lists live apart).
bool ReportSectionsMatchAnalyses();
