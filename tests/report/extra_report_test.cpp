// The further analyses' section from results built by hand: whole sections
// against golden files, and the lines each kind of answer gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "codepage/cp437.h"
#include "report/extra_report.h"
#include "report/extra_report_texts.h"
#include "report/report_text_utf8.h"
#include "extra_results.h"
#include "report_test_support.h"
#include "test_support/letter_graph.h"

namespace {

TEST(ExtraSectionGolden, EveryResultInEnglish) {
  auto graph = MakeTriangleWithTail();
  EXPECT_EQ(BuildExtraSection(*graph, TriangleWithTailResults(), 0),
            ReadGolden("extra_english.txt"));
}

TEST(ExtraSectionGolden, EveryResultInHungarian) {
  auto graph = MakeTriangleWithTail();
  EXPECT_EQ(BuildExtraSection(*graph, TriangleWithTailResults(), 1),
            ReadGolden("extra_hungarian.txt"));
}

TEST(ExtraSection, IsEmptyWithoutAResult) {
  auto graph = MakeTriangleWithTail();
  EXPECT_EQ(BuildExtraSection(*graph, {}, 0), "");
  EXPECT_EQ(BuildExtraSection(*graph, {}, 1), "");
}

// A section with one result: its lines after the title, without the
// trailing empty line.
std::vector<std::string> OnlyLines(const TGraph& graph, const TExtraResults& results,
                                   uint16_t language = 0) {
  std::vector<std::string> lines = SplitLines(BuildExtraSection(graph, results, language));
  EXPECT_GE(lines.size(), 4u);
  if (lines.size() < 4) return {};
  EXPECT_EQ(lines.back(), "");
  return {lines.begin() + 3, lines.end() - 1};
}

using TLines = std::vector<std::string>;

TEST(ExtraSection, InfiniteDistancesTakeThePlusAndTheInfinitySign) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Directed = true, .Edges = "AB"});
  TExtraResults r;
  TDistances& d = r.Distances.emplace();
  d.Eccentricity[1] = NoDistance;
  d.Eccentricity[2] = NoDistance;
  d.Eccentricity[3] = NoDistance;
  d.Periphery = Nodes("ABC");
  EXPECT_EQ(OnlyLines(*graph, r),
            (TLines{"Distances (every edge counts 1):", "Eccentricities:", "      A     B     C",
                    " ------------------", "     +\xEC    +\xEC    +\xEC", "Radius: +\xEC",
                    "Diameter: +\xEC", "Center: none", "Periphery: A B C ", "Girth: +\xEC"}));
}

struct TEulerCase {
  const char* Name;
  TEuler Euler;
  const char* English;
  const char* Hungarian;
};

const TEulerCase EulerCases[] = {
    {"Circuit", Euler(TEulerKind::Circuit, TEulerReason::None, "ABCA", ""), "Circuit: ABCA",
     "Euler-k\x94r: ABCA"},
    {"NoEdges", Euler(TEulerKind::None, TEulerReason::NoEdges, "", ""),
     "None: the graph has no edges.",
     "Nincs: a gr\xA0" "fnak nincs \x82le."},
    {"OddDegrees", Euler(TEulerKind::None, TEulerReason::OddDegrees, "", "ABCD"),
     "None: more than two nodes have odd degree: A B C D ",
     "Nincs: kett\x93n\x82l t\x94" "bb cs\xA3" "cs foka p\xA0ratlan: A B C D "},
    {"Unbalanced", Euler(TEulerKind::None, TEulerReason::UnbalancedDegrees, "", "BE"),
     "None: in- and out-degrees differ at: B E ", "Nincs: a ki- \x82s a befok elt\x82r: B E "},
    {"SeparatePieces", Euler(TEulerKind::None, TEulerReason::SeparatePieces, "", ""),
     "None: the edges lie in separate pieces.",
     "Nincs: az \x82lek nem egy \x94sszef\x81gg\x93 r\x82szben vannak."},
};

class ExtraEulerLines : public testing::TestWithParam<TEulerCase> {};

TEST_P(ExtraEulerLines, SayTheWalkOrWhyThereIsNone) {
  auto graph = MakeLetterGraph({.Nodes = 5});
  TExtraResults r;
  r.Euler = GetParam().Euler;
  const TLines english = OnlyLines(*graph, r, 0);
  const TLines hungarian = OnlyLines(*graph, r, 1);
  ASSERT_EQ(english.size(), 2u);
  ASSERT_EQ(hungarian.size(), 2u);
  EXPECT_EQ(english[1], GetParam().English);
  EXPECT_EQ(hungarian[1], GetParam().Hungarian);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExtraEulerLines, testing::ValuesIn(EulerCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

// 26 nodes walked round 7 times: every line within 78 characters, each
// further line under the first letter, the letters read on in order.
TEST(ExtraSection, ALongWalkIsWrappedUnderItsFirstLetter) {
  auto graph = MakeLetterGraph({.Nodes = 26});
  TExtraResults r;
  std::string letters;
  for (int round = 0; round < 7; ++round) letters += "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  letters += "A";
  r.Euler = Euler(TEulerKind::Circuit, TEulerReason::None, letters, "");
  const TLines lines = OnlyLines(*graph, r);
  ASSERT_EQ(lines.size(), 4u);  // heading and three lines of the walk
  std::string read = lines[1].substr(9);
  EXPECT_EQ(lines[1].substr(0, 9), "Circuit: ");
  for (size_t i = 1; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].size(), i + 1 < lines.size() ? 78u : 9u + letters.size() - 2 * 69u);
    if (i > 1) {
      EXPECT_EQ(lines[i].substr(0, 9), std::string(9, ' '));
      read += lines[i].substr(9);
    }
  }
  EXPECT_EQ(read, letters);
}

TEST(ExtraSection, ManyCutEdgesAreWrappedAtWholeEdges) {
  auto graph = MakeLetterGraph({.Nodes = 26, .Directed = true});
  TExtraResults r;
  TMaxFlow& flow = r.Flow.emplace();
  flow.From = 1;
  flow.To = 26;
  for (int to = 2; to <= 26; ++to) flow.MinCut.push_back({1, to});
  const TLines lines = OnlyLines(*graph, r);
  const size_t cut = lines.size() - 2;  // the minimum cut's two lines end the subsection
  EXPECT_EQ(lines[cut].substr(0, 13), "Minimum cut: ");
  EXPECT_EQ(lines[cut].size(), 13u + 21u * 3u);  // 21 edges of "AB " fit into 78
  EXPECT_EQ(lines[cut + 1], std::string(13, ' ') + "AW AX AY AZ ");
}

struct TFlowRefusalCase {
  const char* Name;
  TFlowRefusal Refusal;
  const char* English;
  const char* Hungarian;
};

const TFlowRefusalCase FlowRefusalCases[] = {
    {"NoSuchNode", TFlowRefusal::NoSuchNode,
     "Refused: the source or the sink is not a node of the graph.",
     "Elutas\xA1tva: a forr\xA0s vagy a nyel\x93 nem cs\xA3" "csa a gr\xA0" "fnak."},
    {"SameNode", TFlowRefusal::SameNode, "Refused: the source and the sink are the same node.",
     "Elutas\xA1tva: a forr\xA0s \x82s a nyel\x93 ugyanaz a cs\xA3" "cs."},
    {"NegativeCapacity", TFlowRefusal::NegativeCapacity, "Refused: an edge of negative weight: CB",
     "Elutas\xA1tva, negat\xA1v s\xA3ly\xA3 \x82l: CB"},
};

class ExtraFlowRefusal : public testing::TestWithParam<TFlowRefusalCase> {};

TEST_P(ExtraFlowRefusal, NamesTheEndsAndTheReasonInsteadOfAFlow) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Directed = true, .Edges = "AB CB"});
  TExtraResults r;
  TMaxFlow& flow = r.Flow.emplace();
  flow.Refusal = GetParam().Refusal;
  flow.Negative = Pair("CB");
  flow.From = 2;
  flow.To = 2;
  const TLines english = OnlyLines(*graph, r, 0);
  EXPECT_EQ(english, (TLines{"Maximum flow (capacities: the edge weights, 1 without weights):",
                             "Source: B", "Sink: B", GetParam().English}));
  const TLines hungarian = OnlyLines(*graph, r, 1);
  ASSERT_EQ(hungarian.size(), 4u);
  EXPECT_EQ(hungarian[1], "Forr\xA0s: B");
  EXPECT_EQ(hungarian[2], "Nyel\x93: B");
  EXPECT_EQ(hungarian[3], GetParam().Hungarian);
}

INSTANTIATE_TEST_SUITE_P(Reasons, ExtraFlowRefusal, testing::ValuesIn(FlowRefusalCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

// Capacities are the weights, 1 without them; an undirected edge is listed
// the way its flow goes, and only edges that carry flow are.
TEST(ExtraSection, FlowLinesGiveFlowOverCapacityInTheFlowsWay) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Edges = "AB BC AC"});
  TExtraResults r;
  TMaxFlow& flow = r.Flow.emplace();
  flow.From = 3;
  flow.To = 1;
  flow.Value = 1;
  flow.Flow[3][1] = 1;
  flow.Flow[2][1] = 0;
  flow.MinCut = {Pair("AC")};
  EXPECT_EQ(OnlyLines(*graph, r),
            (TLines{"Maximum flow (capacities: the edge weights, 1 without weights):",
                    "Source: C", "Sink: A", "Value: 1", "Flow/capacity by edge:", " CA      1/1",
                    "Minimum cut: AC "}));
}

// The analyses of the undirected graph underneath say so for a directed graph.
TEST(ExtraSection, DirectedGraphsAreToldTheirDirectionsAreIgnored) {
  auto directed = MakeLetterGraph({.Nodes = 2, .Directed = true, .Edges = "AB"});
  auto undirected = MakeLetterGraph({.Nodes = 2, .Edges = "AB"});
  TExtraResults r;
  r.Bipartite = TBipartite{.Bipartite = true, .Sides = {Nodes("A"), Nodes("B")}, .OddCycle = {}};
  r.Cliques = TCliques{.Clique = Nodes("AB"), .IndependentSet = Nodes("A"),
                       .VertexCover = Nodes("B")};
  const std::string note = "(Edge directions are not taken into account.)";
  EXPECT_EQ(OnlyLines(*directed, r),
            (TLines{"Bipartition:", note, "Bipartite.", "Side 1: A ", "Side 2: B ", "",
                    "Largest clique and independent set, smallest vertex cover:", note,
                    "Clique: A B ", "Independent set: A ", "Vertex cover: B "}));
  const TLines plain = OnlyLines(*undirected, r);
  EXPECT_EQ(std::count(plain.begin(), plain.end(), note), 0);
  EXPECT_EQ(OnlyLines(*directed, r, 1)[1], "(Az \x82lek ir\xA0ny\xA0t nem vessz\x81k figyelembe.)");
}

// A hand-built record may hold more than 26 nodes or letters outside A..Z.
TEST(ExtraSection, OutOfRangeNodesReadAsQuestionMarks) {
  auto graph = MakeLetterGraph({.Nodes = 2});
  graph->NodeCount = 40;
  TExtraResults r;
  r.Hamiltonian = THamiltonian{.Cycle = {1, 27, 0, 1}, .Path = {}};
  TLines lines = OnlyLines(*graph, r);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "Cycle: A??A");
  EXPECT_EQ(lines[2], "Path: none");
}

TEST(ExtraSection, FollowsTheReportAfterOneEmptyLine) {
  const std::string section = "FURTHER ANALYSES\r\n";
  std::string endsInText = "Topologic order: A B \r\n";
  AppendExtraSection(endsInText, section);
  EXPECT_EQ(endsInText, "Topologic order: A B \r\n\r\n" + section);
  std::string endsEmpty = "  1: A  \r\n\r\n";
  AppendExtraSection(endsEmpty, section);
  EXPECT_EQ(endsEmpty, "  1: A  \r\n\r\n" + section);
  std::string unchanged = "Center: A\r\n";
  AppendExtraSection(unchanged, "");
  EXPECT_EQ(unchanged, "Center: A\r\n");
}

// The Hungarian texts, decoded from code page 437, as a Hungarian reader
// writes them, with the report's stand-ins for the letters the code page
// lacks: o-circumflex for o-double-acute, u-circumflex for u-double-acute,
// A-ring for A-acute.
std::string WithCodePageStandIns(std::string text) {
  const std::pair<std::string, std::string> standIns[] = {
      {"\xC5\x91", "\xC3\xB4"}, {"\xC5\xB1", "\xC3\xBB"}, {"\xC3\x81", "\xC3\x85"}};
  for (const auto& [letter, standIn] : standIns) {
    for (size_t at = text.find(letter); at != std::string::npos; at = text.find(letter, at)) {
      text.replace(at, letter.size(), standIn);
    }
  }
  return text;
}

TEST(ExtraTexts, HungarianReadsAsWritten) {
  const std::pair<TExtraText, const char*> expected[] = {
      {ExtraTitle, "TOVÁBBI ELEMZÉSEK"},
      {ExtraDirectionsNote, "(Az élek irányát nem vesszük figyelembe.)"},
      {ExtraDistances, "Távolságok (minden él hossza 1):"},
      {ExtraDiameter, "Átmérő: "},
      {ExtraGirth, "Derékbőség: "},
      {ExtraEulerOddDegrees, "kettőnél több csúcs foka páratlan: "},
      {ExtraHamiltonian, "Hamilton-kör és Hamilton-út (minden csúcson pontosan egyszer):"},
      {ExtraBipartition, "Páros gráf vizsgálata:"},
      {ExtraColoring, "Színezés a legkevesebb színnel:"},
      {ExtraCuts, "Elvágó csúcsok, hidak, blokkok:"},
      {ExtraFlow, "Maximális folyam (kapacitás: az élsúly, súlyok nélkül 1):"},
      {ExtraFlowSink, "Nyelő: "},
      {ExtraFlowValue, "Érték: "},
      {ExtraFlowByEdge, "Folyam/kapacitás élenként:"},
      {ExtraMinCut, "Minimális vágás: "},
      {ExtraMatching, "Maximális párosítás (a legtöbb él, azon belül a legnagyobb súly):"},
      {ExtraMatchingEdges, "Élek: "},
      {ExtraCliques,
       "Legnagyobb klikk és független csúcshalmaz, legkisebb lefogó csúcshalmaz:"},
      {ExtraVertexCover, "Lefogó csúcshalmaz: "},
  };
  for (const auto& [text, hungarian] : expected) {
    EXPECT_EQ(Cp437TextToUtf8(ExtraText(LanguageHungarian, text)), WithCodePageStandIns(hungarian))
        << text;
    EXPECT_EQ(ReportTextInUtf8(LanguageHungarian, ExtraText(LanguageHungarian, text)), hungarian)
        << text;
  }
}

TEST(ExtraTexts, TitleRulesAreAsLongAsTheTitlesAndEnglishIsAscii) {
  for (TReportLanguage language : {LanguageEnglish, LanguageHungarian}) {
    EXPECT_EQ(ExtraText(language, ExtraTitleRule),
              std::string(ExtraText(language, ExtraTitle).size(), '='));
  }
  for (int text = 0; text < ExtraTextCount; ++text) {
    for (char c : ExtraText(LanguageEnglish, static_cast<TExtraText>(text))) {
      EXPECT_LT(static_cast<unsigned char>(c), 0x80) << text;
    }
  }
  EXPECT_EQ(ExtraText(LanguageEnglish, ExtraTextCount), "");
}

}  // namespace
