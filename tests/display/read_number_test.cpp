// The number box, key by key: each case starts from a value, types its keys
// and names the value the box leaves.
#include "display/read_number.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "bgi/graphics.h"
#include "display/graph_drawing.h"
#include "display/graphics_mode.h"
#include "scripted_screen.h"
#include "test_support/test_names.h"

namespace {

struct TNumberCase {
  const char* Name;
  int16_t Start;
  // When the keys run out the script gives Esc, so a case without kbEnter ends with its starting
  // value.
  std::vector<TKeyCode> Keys;
  int16_t Result;
};

void PrintTo(const TNumberCase& c, std::ostream* os) { *os << c.Name; }

// A digit is added to ten times the value, whatever its sign: -5 and 3 give -50 + 3 = -47, and
// -999 and 9 give -9990 + 9 = -9981. Backspace divides by ten, so 45 needs two to reach 0 before 9
// can be typed alone.
const TNumberCase NumberCases[] = {
    {"EnterKeepsTheValueAsItIs", 12, {kbEnter}, 12},
    {"BackspaceDropsTheLastDigit", 12, {kbBack, kbEnter}, 1},
    {"MinusChangesTheSign", 12, {kbBack, '-', kbEnter}, -1},
    {"ADigitAfterANegativeNumberIsAddedToTenTimesIt", 12, {kbBack, '-', '5', kbEnter}, -5},
    {"MinusFiveThenThreeGivesMinusFortySeven", -5, {'3', kbEnter}, -47},
    {"FourDigitsRefuseAFifth", 1234, {'5', kbEnter}, 1234},
    {"ThreeDigitsTakeAFourth", -999, {'9', kbEnter}, -9981},
    {"BackspaceTruncatesANegativeNumberTowardsZero", -47, {kbBack, kbEnter}, -4},
    {"ANewValueIsTypedAfterEnoughBackspaces", 45, {kbBack, kbBack, '9', kbEnter}, 9},
    {"EscRestoresTheStartingValue", 12, {'3', kbBack, kbBack, kbEsc}, 12},
    {"LettersAndExtendedKeysAreIgnored", 7, {'x', kbLeft, kbF1, ' ', kbEnter}, 7},
    {"AnExtendedKeyWithTheScanCodeOfEscDoesNotEndTheBox", 5, {MakeKeyCode(27, 0), '1', kbEnter}, 51},
    {"TheEndOfInputCancels", 3, {'4'}, 3},
};

class NumberBox : public testing::TestWithParam<TNumberCase> {};

TEST_P(NumberBox, LeavesTheValueExpected) {
  const TNumberCase& c = GetParam();
  TScriptedScreen screen;
  screen.Keys(c.Keys);
  TScriptedGraphics graphics(screen);
  ASSERT_TRUE(EnterGraphics());
  // A copy, because ReadNumber changes its argument and the case is const.
  int16_t value = c.Start;
  ReadNumber(value, "Weight of A:");
  EXPECT_EQ(value, c.Result);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberBox, testing::ValuesIn(NumberCases), TPrintedName());

// Drawing settings are global to the graphics screen, so whatever the box leaves behind applies to
// the next thing drawn.
TEST(NumberBoxSettings, AreThoseOfTheDrawingAreaAfterwards) {
  TScriptedScreen screen;
  screen.Keys({kbEnter});
  TScriptedGraphics graphics(screen);
  ASSERT_TRUE(EnterGraphics());
  // Justification and fill are chosen before the box opens and must be found again after it,
  // although the box writes its own text and fills its own background.
  SetTextJustify(LeftText, BottomText);
  SetFillStyle(SolidFill, Cyan);
  int16_t value = 0;
  ReadNumber(value, "Weight of A:");
  EXPECT_EQ(GetViewSettings(), (TViewSettings{DrawAreaLeft, DrawAreaTop, DrawAreaRight, DrawAreaBottom, true}));
  EXPECT_EQ(GetTextSettings().Horiz, LeftText);
  EXPECT_EQ(GetTextSettings().Vert, BottomText);
  EXPECT_EQ(GetFillSettings(), (TFillSettings{SolidFill, Cyan}));
}

}  // namespace
