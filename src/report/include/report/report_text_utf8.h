// The report's own texts in UTF-8. Code page 437 lacks some Hungarian
// letters, so the report writes stand-ins for them: o-circumflex for
// o-double-acute, u-circumflex for u-double-acute, A-ring for A-acute, and a
// small accented letter inside a word of capitals for its capital (the
// title's "GRÅFRóL" is "GRÁFRÓL"). In UTF-8 they are the letters they stand for.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "report/report_texts.h"

struct THungarianStandIn {
  char32_t Letter;  // the Hungarian letter
  uint8_t Byte;     // the code page 437 byte written for it
};

inline constexpr std::array<THungarianStandIn, 3> HungarianStandIns = {{
    {U'\u0151', 0x93},  // o-double-acute as o-circumflex
    {U'\u0171', 0x96},  // u-double-acute as u-circumflex
    {U'\u00C1', 0x8F},  // A-acute as A-ring
}};

// A text of the report (code page 437) in UTF-8: the Hungarian one with its
// stand-ins written as the letters they stand for, the English one as code
// page 437 reads.
std::string ReportTextInUtf8(TReportLanguage language, std::string_view text);
