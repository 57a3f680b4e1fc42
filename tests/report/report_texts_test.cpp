// The two text sets: their byte lengths and the choice of language.
#include <gtest/gtest.h>

#include <utility>

#include "analysis/run_analyses.h"
#include "report/report_text_utf8.h"
#include "report/report_texts.h"
#include "report/report_writer.h"
#include "report_test_support.h"
#include "test_support/letter_graph.h"

namespace {

// Byte lengths of texts 1..30: English, Hungarian.
constexpr int ExpectedLengths[ReportTextCount][2] = {
    {12, 16}, {12, 16}, {9, 11},  {11, 13}, {17, 15}, {17, 12}, {22, 19}, {12, 13},
    {6, 6},   {9, 10},  {5, 7},   {17, 17}, {29, 32}, {33, 36}, {13, 12}, {13, 9},
    {17, 17}, {30, 29}, {11, 12}, {18, 30}, {13, 18}, {5, 5},   {5, 5},   {13, 12},
    {37, 44}, {8, 9},   {15, 14}, {46, 48}, {13, 14}, {17, 22},
};

// Text numbers start at 1 and rows of the table at 0, hence number - 1. Column 0 is English and
// column 1 Hungarian.
TEST(ReportTexts, EveryTextHasItsByteLength) {
  for (int number = 1; number <= ReportTextCount; ++number) {
    EXPECT_EQ(static_cast<int>(ReportText(LanguageEnglish, number).size()),
              ExpectedLengths[number - 1][0])
        << "English text " << number;
    EXPECT_EQ(static_cast<int>(ReportText(LanguageHungarian, number).size()),
              ExpectedLengths[number - 1][1])
        << "Hungarian text " << number;
  }
}

// Checks the first number beyond each end of the valid range, 1 to ReportTextCount.
TEST(ReportTexts, NumbersOutsideTheTableGiveNoText) {
  EXPECT_TRUE(ReportText(LanguageEnglish, 0).empty());
  EXPECT_TRUE(ReportText(LanguageHungarian, ReportTextCount + 1).empty());
}

// Each label is exactly five bytes, padded with blanks where needed, so that the degree columns
// line up in both rows.
TEST(ReportTexts, DegreeLabelsFillTheLabelColumn) {
  EXPECT_EQ(ReportText(LanguageEnglish, TextOutLabel), " Out:");
  EXPECT_EQ(ReportText(LanguageEnglish, TextInLabel), " In: ");
  EXPECT_EQ(ReportText(LanguageHungarian, TextOutLabel), " Ki: ");
  EXPECT_EQ(ReportText(LanguageHungarian, TextInLabel), " Be: ");
}

// 256 is in the list because its low byte is 0: a choice made on one byte only would take it for
// English.
TEST(ReportTexts, ZeroIsEnglishAndEveryOtherValueHungarian) {
  EXPECT_EQ(ReportLanguageOf(0), LanguageEnglish);
  for (uint16_t language : {uint16_t{1}, uint16_t{2}, uint16_t{256}, uint16_t{0xFFFF}}) {
    EXPECT_EQ(ReportLanguageOf(language), LanguageHungarian) << language;
  }
}

TEST(ReportTexts, TitleRuleIsAsLongAsTheTitle) {
  auto graph = MakeLetterGraph({.Nodes = 0, .Adjacency = false});
  auto english = SplitLines(BuildReport(*graph, 0, 0, 0));
  auto hungarian = SplitLines(BuildReport(*graph, 0, 0, 3));
  ASSERT_GE(english.size(), 4u);
  ASSERT_GE(hungarian.size(), 4u);
  EXPECT_EQ(english[2], "GRAPH REPORT");
  EXPECT_EQ(english[3], std::string(12, '='));
  EXPECT_EQ(hungarian[2], "JELENT\x90S GR\x8F" "FR\xA2L");
  EXPECT_EQ(hungarian[2].size(), 16u);
  EXPECT_EQ(hungarian[3], std::string(16, '='));
}

// Every Hungarian text in UTF-8 as Hungarian spells it, the letters the code
// page lacks among them; the English ones as the code page reads.
TEST(ReportTexts, InUtf8EveryTextIsSpeltAsItsLanguageDoes) {
  constexpr const char* Hungarian[ReportTextCount] = {
      "JELENTÉS GRÁFRÓL",
      "================",
      "Irányított.",
      "Irányítatlan.",
      "Csúcsok száma: ",
      "Élek száma: ",
      "Komponensek száma: ",
      "(Összefüggő.)",
      "Rang: ",
      "Nullitás: ",
      "Fagráf.",
      "Erdő (körmentes).",
      "DAG (irányított körmentes gráf).",
      "Nem DAG. (Van benne irányított kör.)",
      "Csúcssúlyok:",
      "Élsúlyok:",
      "Adjacenciamátrix:",
      "Incidenciamátrix (konjugált):",
      "Komponensek:",
      "Erősen összefüggő komponensek:",
      "Csúcsok fokszámai:",
      " Ki: ",
      " Be: ",
      "Prüfer-kód: ",
      "Minimális költségű utak az összköltségekkel:",
      "Centrum: ",
      "Excentritások:",
      "Minimális költségű feszítőfa (adjacenciamátrix):",
      "(Összköltség: ",
      "Topológikus rendezés: ",
  };
  for (int number = 1; number <= ReportTextCount; ++number) {
    EXPECT_EQ(ReportTextInUtf8(LanguageHungarian, ReportText(LanguageHungarian, number)),
              Hungarian[number - 1])
        << "Hungarian text " << number;
  }
  EXPECT_EQ(ReportTextInUtf8(LanguageEnglish, ReportText(LanguageEnglish, TextPrufer)),
            "Prüfer code: ");
  EXPECT_EQ(ReportTextInUtf8(LanguageEnglish, ReportText(LanguageEnglish, TextTitle)),
            "GRAPH REPORT");
}

// Words in capitals take the capitals of the stand-ins; a small letter in a
// word of small letters stays small.
TEST(ReportTexts, InUtf8CapitalWordsTakeCapitalLetters) {
  const std::pair<const char*, const char*> cases[] = {
      {"GR\x8F" "FR\xA2L", "GRÁFRÓL"},
      {"ER\x93S \x93r", "ERŐS őr"},
      {"T\x96Z \x96r", "TŰZ űr"},
      {"\x8F" "bra", "Ábra"},
      {"(\xA2 DAG)", "(ó DAG)"},
  };
  for (const auto& [cp437, utf8] : cases) {
    EXPECT_EQ(ReportTextInUtf8(LanguageHungarian, cp437), utf8) << utf8;
  }
}

}  // namespace
