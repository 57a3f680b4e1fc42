/*
 * Holds the report's phrases in two parallel constant columns, one for each language, and looks
 * one up by language and text number. The section writers name a phrase by its TReportText number,
 * and TReportOutput::Text fetches it here and appends its bytes unchanged, so the strings must
 * already be in the report's code page. A phrase's position in its column is its only link to its
 * number, so the enumeration and both columns have to keep the same order.
 */
#include "report/report_texts.h"

#include <array>

namespace {

// Indexed by text number; entry 0 is unused so that the numbers read as they
// are. Hungarian letters are code page 437 bytes: 81 u-umlaut, 82 e-acute,
// 8F A-ring (for A-acute), 90 E-acute, 93 o-circumflex (for o-double-acute),
// 94 o-umlaut, 96 u-circumflex (for u-double-acute), 99 O-umlaut, A0 a-acute,
// A1 i-acute, A2 o-acute, A3 u-acute. A string is split where a hex escape
// would otherwise swallow the following letter.
using TTextColumn = std::array<std::string_view, ReportTextCount + 1>;

// A new text needs an enumerator, a higher ReportTextCount and an entry in both columns. Too many
// entries fail to compile, but a missing one compiles: later texts move up one number and the last
// becomes empty. Labels followed by a value end in a blank because the writers add none. The total
// cost text opens a parenthesis that WriteSpanningTree closes after the number.
constexpr TTextColumn EnglishTexts = {
    "",
    "GRAPH REPORT",                                    // 1
    "============",                                    // 2
    "Directed.",                                       // 3
    "Undirected.",                                     // 4
    "Number of nodes: ",                               // 5
    "Number of edges: ",                               // 6
    "Number of components: ",                          // 7
    "(Connected.)",                                    // 8
    "Rank: ",                                          // 9
    "Nullity: ",                                       // 10
    "Tree.",                                           // 11
    "Forest (acyclic).",                               // 12
    "DAG (directed acyclic graph).",                   // 13
    "Not DAG. (Has a directed circle.)",               // 14
    "Node weights:",                                   // 15
    "Edge weights:",                                   // 16
    "Adjacence matrix:",                               // 17
    "Incidence matrix (conjugated):",                  // 18
    "Components:",                                     // 19
    "Strong components:",                              // 20
    "Node degrees:",                                   // 21
    " Out:",                                           // 22
    " In: ",                                           // 23
    "Pr\x81" "fer code: ",                             // 24
    "Minimal cost pathes with total costs:",           // 25
    "Center: ",                                        // 26
    "Excentricities:",                                 // 27
    "Minimal cost spanning tree (adjacence matrix):",  // 28
    "(Total cost: ",                                   // 29
    "Topologic order: ",                               // 30
};

// Some lengths matter to the layout. The title rule has as many signs as the title has bytes, 16
// here and 12 in English, and the two degree labels are 5 bytes wide in both languages to match
// the indent of WriteNodeDegrees' header. As an example of the split strings, "\xA3" "csok" needs
// its break because c is a hex digit, while "\xA0ma" does not because m is none.
constexpr TTextColumn HungarianTexts = {
    "",
    "JELENT\x90S GR\x8F" "FR\xA2L",                                         // 1
    "================",                                                     // 2
    "Ir\xA0ny\xA1tott.",                                                    // 3
    "Ir\xA0ny\xA1tatlan.",                                                  // 4
    "Cs\xA3" "csok sz\xA0ma: ",                                             // 5
    "\x90lek sz\xA0ma: ",                                                   // 6
    "Komponensek sz\xA0ma: ",                                               // 7
    "(\x99sszef\x81gg\x93.)",                                               // 8
    "Rang: ",                                                               // 9
    "Nullit\xA0s: ",                                                        // 10
    "Fagr\xA0" "f.",                                                        // 11
    "Erd\x93 (k\x94rmentes).",                                              // 12
    "DAG (ir\xA0ny\xA1tott k\x94rmentes gr\xA0" "f).",                      // 13
    "Nem DAG. (Van benne ir\xA0ny\xA1tott k\x94r.)",                        // 14
    "Cs\xA3" "css\xA3lyok:",                                                // 15
    "\x90ls\xA3lyok:",                                                      // 16
    "Adjacenciam\xA0trix:",                                                 // 17
    "Incidenciam\xA0trix (konjug\xA0lt):",                                  // 18
    "Komponensek:",                                                         // 19
    "Er\x93sen \x94sszef\x81gg\x93 komponensek:",                           // 20
    "Cs\xA3" "csok foksz\xA0mai:",                                          // 21
    " Ki: ",                                                                // 22
    " Be: ",                                                                // 23
    "Pr\x81" "fer-k\xA2" "d: ",                                             // 24
    "Minim\xA0lis k\x94lts\x82g\x96 utak az \x94sszk\x94lts\x82gekkel:",    // 25
    "Centrum: ",                                                            // 26
    "Excentrit\xA0sok:",                                                    // 27
    "Minim\xA0lis k\x94lts\x82g\x96 fesz\xA1t\x93" "fa (adjacenciam\xA0trix):",  // 28
    "(\x99sszk\x94lts\x82g: ",                                              // 29
    "Topol\xA2gikus rendez\x82s: ",                                         // 30
};

// The table proper: [language][text number].
constexpr std::array<TTextColumn, 2> ReportTexts = {EnglishTexts, HungarianTexts};

}  // namespace

// The returned view points into a string literal, so it stays valid for the whole run and the
// caller has nothing to free.
std::string_view ReportText(TReportLanguage language, int number) {
  // This check also keeps a negative number from turning into a huge index in the cast below. For
  // a number outside the range TReportOutput::Text appends nothing.
  if (number < 1 || number > ReportTextCount) return {};
  // Comparing with English alone keeps the index at 0 or 1 for any language value, in line with
  // ReportLanguageOf.
  size_t column = language == LanguageEnglish ? 0 : 1;
  return ReportTexts[column][static_cast<size_t>(number)];
}
