// The thirty texts of the report in English and Hungarian, as the code page
// 437 bytes the report file holds. Frames and cells are the same in both
// languages and are written by the layout itself.
#pragma once

#include <cstdint>
#include <string_view>

// Text numbers, in the order the report uses them.
enum TReportText : int {
  TextTitle = 1,
  TextTitleRule,
  TextDirected,
  TextUndirected,
  TextNodeCount,
  TextEdgeCount,
  TextComponentCount,
  TextConnected,
  TextRank,
  TextNullity,
  TextTree,
  TextForest,
  TextDag,
  TextNotDag,
  TextNodeWeights,
  TextEdgeWeights,
  TextAdjacency,
  TextIncidence,
  TextComponents,
  TextStrongComponents,
  TextNodeDegrees,
  TextOutLabel,
  TextInLabel,
  TextPrufer,
  TextPaths,
  TextCenter,
  TextEccentricities,
  TextSpanningTree,
  TextTotalCost,
  TextTopologicalOrder,
  TextAfterLast,  // not a text: one past the last number
};

constexpr int ReportTextCount = TextAfterLast - 1;
static_assert(ReportTextCount == 30, "the report has thirty texts in each language");

enum TReportLanguage : int {
  LanguageEnglish = 0,
  LanguageHungarian = 1,
};

// The character set a report is written in: code page 437, as the desktop
// writes it, or UTF-8 for today's terminals and editors.
enum class TReportEncoding { Cp437, Utf8 };

// The report's language word: 0 is English, every other value Hungarian.
constexpr TReportLanguage ReportLanguageOf(uint16_t language) {
  return language == 0 ? LanguageEnglish : LanguageHungarian;
}

// The bytes of text `number` (1..30) in `language`; empty for another number.
std::string_view ReportText(TReportLanguage language, int number);

// The first line of every report, the same in both languages.
constexpr std::string_view ReportBanner = "V O R N A   v1.0a";

// Code page 437 byte of the infinity sign of an unbounded eccentricity.
constexpr char InfinitySign = '\xEC';
