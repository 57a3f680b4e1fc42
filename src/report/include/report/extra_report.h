// The report's section for the further analyses, written after the nine
// specified sections in the report's style and language.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/extra_analyses.h"
#include "graph/graph.h"
#include "report/report_texts.h"

// The section's bytes (code page 437 or UTF-8, CR LF) for each result
// present in `results`, in the analyses' bit order; empty when none is present.
// Language 0 is English, any other value Hungarian. Walks and lists of
// edges are wrapped so that no line passes 78 characters.
std::string BuildExtraSection(const TGraph& graph, const TExtraResults& results, uint16_t language,
                              TReportEncoding encoding = TReportEncoding::Cp437);

// Puts the section after the report, one empty line between them; an empty
// section leaves the report as it is.
void AppendExtraSection(std::string& report, std::string_view section);
