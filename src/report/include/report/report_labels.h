// The labels of the Report dialog's analysis check boxes, in bit order.
#pragma once

#include <string_view>
#include <vector>

std::vector<std::string_view> ReportAnalysisLabels();
