#include "report/extra_report_texts.h"

#include <array>

namespace {

// Indexed by TExtraText. The Hungarian letters are the code page 437 bytes
// the report's own texts use (93 o-circumflex for o-double-acute, 96
// u-circumflex for u-double-acute, 8F A-ring for A-acute); a string is split
// where a hex escape would otherwise swallow the following letter.
using TExtraColumn = std::array<std::string_view, ExtraTextCount>;

constexpr TExtraColumn EnglishTexts = {
    "FURTHER ANALYSES",
    "================",
    "none",
    "(Edge directions are not taken into account.)",
    "Distances (every edge counts 1):",
    "Eccentricities:",
    "Radius: ",
    "Diameter: ",
    "Center: ",
    "Periphery: ",
    "Girth: ",
    "Euler walk (every edge exactly once):",
    "Circuit: ",
    "Path: ",
    "None: ",
    "the graph has no edges.",
    "more than two nodes have odd degree: ",
    "in- and out-degrees differ at: ",
    "the edges lie in separate pieces.",
    "Hamiltonian cycle and path (every node exactly once):",
    "Cycle: ",
    "Path: ",
    "Bipartition:",
    "Bipartite.",
    "Not bipartite.",
    "Side 1: ",
    "Side 2: ",
    "Odd cycle: ",
    "Colouring with the fewest colours:",
    "Chromatic number: ",
    "Articulation points, bridges, blocks:",
    "Articulation points: ",
    "Bridges: ",
    "Blocks:",
    "Maximum flow (capacities: the edge weights, 1 without weights):",
    "Source: ",
    "Sink: ",
    "Value: ",
    "Flow/capacity by edge:",
    "Minimum cut: ",
    "Refused: the source or the sink is not a node of the graph.",
    "Refused: the source and the sink are the same node.",
    "Refused: an edge of negative weight: ",
    "Maximum matching (most edges, then the largest weight):",
    "Edges: ",
    "Size: ",
    "Weight: ",
    "Largest clique and independent set, smallest vertex cover:",
    "Clique: ",
    "Independent set: ",
    "Vertex cover: ",
};

constexpr TExtraColumn HungarianTexts = {
    "TOV\x8F" "BBI ELEMZ\x90SEK",
    "=================",
    "nincs",
    "(Az \x82lek ir\xA0ny\xA0t nem vessz\x81k figyelembe.)",
    "T\xA0vols\xA0gok (minden \x82l hossza 1):",
    "Excentricit\xA0sok:",
    "Sug\xA0r: ",
    "\x8Ftm\x82r\x93: ",
    "Centrum: ",
    "Perif\x82ria: ",
    "Der\x82kb\x93s\x82g: ",
    "Euler-vonal (minden \x82len pontosan egyszer):",
    "Euler-k\x94r: ",
    "Euler-\xA3t: ",
    "Nincs: ",
    "a gr\xA0" "fnak nincs \x82le.",
    "kett\x93n\x82l t\x94" "bb cs\xA3" "cs foka p\xA0ratlan: ",
    "a ki- \x82s a befok elt\x82r: ",
    "az \x82lek nem egy \x94sszef\x81gg\x93 r\x82szben vannak.",
    "Hamilton-k\x94r \x82s Hamilton-\xA3t (minden cs\xA3" "cson pontosan egyszer):",
    "Hamilton-k\x94r: ",
    "Hamilton-\xA3t: ",
    "P\xA0ros gr\xA0" "f vizsg\xA0lata:",
    "P\xA0ros gr\xA0" "f.",
    "Nem p\xA0ros gr\xA0" "f.",
    "1. oszt\xA0ly: ",
    "2. oszt\xA0ly: ",
    "P\xA0ratlan k\x94r: ",
    "Sz\xA1nez\x82s a legkevesebb sz\xA1nnel:",
    "Kromatikus sz\xA0m: ",
    "Elv\xA0g\xA2 cs\xA3" "csok, hidak, blokkok:",
    "Elv\xA0g\xA2 cs\xA3" "csok: ",
    "Hidak: ",
    "Blokkok:",
    "Maxim\xA0lis folyam (kapacit\xA0s: az \x82ls\xA3ly, s\xA3lyok n\x82lk\x81l 1):",
    "Forr\xA0s: ",
    "Nyel\x93: ",
    "\x90rt\x82k: ",
    "Folyam/kapacit\xA0s \x82lenk\x82nt:",
    "Minim\xA0lis v\xA0g\xA0s: ",
    "Elutas\xA1tva: a forr\xA0s vagy a nyel\x93 nem cs\xA3" "csa a gr\xA0" "fnak.",
    "Elutas\xA1tva: a forr\xA0s \x82s a nyel\x93 ugyanaz a cs\xA3" "cs.",
    "Elutas\xA1tva, negat\xA1v s\xA3ly\xA3 \x82l: ",
    "Maxim\xA0lis p\xA0ros\xA1t\xA0s (a legt\x94" "bb \x82l, azon bel\x81l a legnagyobb s\xA3ly):",
    "\x90lek: ",
    "M\x82ret: ",
    "S\xA3ly: ",
    "Legnagyobb klikk \x82s f\x81ggetlen cs\xA3" "cshalmaz, legkisebb lefog\xA2 cs\xA3" "cshalmaz:",
    "Klikk: ",
    "F\x81ggetlen cs\xA3" "cshalmaz: ",
    "Lefog\xA2 cs\xA3" "cshalmaz: ",
};

constexpr std::array<TExtraColumn, 2> ExtraTexts = {EnglishTexts, HungarianTexts};

// A text left out of a column would leave the ones after it empty.
constexpr bool EveryTextIsGiven() {
  for (const TExtraColumn& column : ExtraTexts) {
    for (std::string_view text : column) {
      if (text.empty()) return false;
    }
  }
  return true;
}
static_assert(EveryTextIsGiven());

}  // namespace

std::string_view ExtraText(TReportLanguage language, TExtraText text) {
  if (text < 0 || text >= ExtraTextCount) return {};
  return ExtraTexts[language == LanguageEnglish ? 0 : 1][static_cast<size_t>(text)];
}
