#include "glyph_stand_ins.h"

#include <string_view>

namespace {

// A character and the glyphs it stands for.
struct TStandIn {
  char Shown;
  std::u32string_view Glyphs;
};

std::optional<char> Find(const auto& table, char32_t code) {
  for (const TStandIn& entry : table)
    if (entry.Glyphs.find(code) != std::u32string_view::npos) return entry.Shown;
  return std::nullopt;
}

// DEC special graphics by the shape it draws: l k m j are the corners,
// t u w v the tees, n the cross, x and q the lines, a the checkerboard,
// o and s the top and bottom scan lines, ` the diamond.
constexpr TStandIn LineDrawing[] = {
    {'x', U"│║▌▐"}, {'q', U"─═"},   {'l', U"┌╔╒╓"}, {'k', U"┐╗╕╖"},
    {'m', U"└╚╘╙"}, {'j', U"┘╝╛╜"}, {'t', U"├╠╞╟"}, {'u', U"┤╣╡╢"},
    {'w', U"┬╦╤╥"}, {'v', U"┴╩╧╨"}, {'n', U"┼╬╪╫"}, {'a', U"░▒▓█"},
    {'o', U"▀"},    {'s', U"▄"},    {'`', U"■"},
};

// Every other glyph of code page 437 outside ASCII.
constexpr TStandIn Ascii[] = {
    {'>', U"→►≥»"},  {'<', U"←◄≤«"},  {'^', U"↑▲⌂"},   {'v', U"↓▼√"},
    {'|', U"↕↨⌠⌡"},  {'-', U"↔▬¬⌐"},  {'*', U"•♥♦♣♠☼♂♀♪♫"},
    {'o', U"☺☻○°ôöòóºσφ"},           {'#', U"◘◙"},    {'!', U"‼¡"},
    {'?', U"¿"},     {'%', U"½¼"},    {'/', U"÷"},     {'~', U"≈"},
    {'.', U"∙·"},    {'=', U"≡"},     {'+', U"±"},     {'2', U"²"},
    {'8', U"∞"},     {' ', U"\u00A0"},
    {'a', U"áâäàåæªα"},              {'A', U"ÄÅÆ"},   {'B', U"ß"},
    {'c', U"ç¢"},    {'C', U"Ç"},     {'d', U"δ"},     {'e', U"éêëèε"},
    {'E', U"ÉΣ"},    {'f', U"ƒ"},     {'G', U"Γ"},     {'i', U"ïîìí"},
    {'L', U"£∟"},    {'n', U"ñⁿπ∩"},  {'N', U"Ñ"},     {'O', U"ÖΦΘΩ"},
    {'P', U"₧¶"},    {'S', U"§"},     {'t', U"τ"},     {'u', U"üûùúµ"},
    {'U', U"Ü"},     {'y', U"ÿ"},     {'Y', U"¥"},
};

}  // namespace

std::optional<char> LineDrawingFor(char32_t code) { return Find(LineDrawing, code); }

std::optional<char> AsciiStandInFor(char32_t code) { return Find(Ascii, code); }
