// The graph-name indicator on screens of any width: it takes only the room
// right of the last menu title, down to none, so every title stays visible
// and opens its menu by a click and by Alt with its letter, also after the
// screen changed its size.
#include "shell_test_app.h"
#include "test_support/test_names.h"

namespace {

constexpr int HelpTitleX = 33;  // a column of "Help" in the menu bar

const char* const HelpBox = R"(
┌──────────────┐
│ Contents     │
│ Using help   │
├──────────────┤
│ About...     │
└──────────────┘
)";

struct TWidthCase {
  const char* Name;
  int Columns;
  const char* TopRow;  // trailing blanks cut
  int HelpBoxX;        // the left edge of the Help menu's box
};

void PrintTo(const TWidthCase& testCase, std::ostream* os) { *os << testCase.Name; }

const TWidthCase Wide{"Columns80", 80,
                      "  File  Graph  Options  Window  Help  │ Graph: <untitled>", 31};
const TWidthCase Middle{"Columns60", 60,
                        "  File  Graph  Options  Window  Help │ Graph: <untitled>", 31};
const TWidthCase Narrow{"Columns40", 40, "  File  Graph  Options  Window  Help │ G", 24};

std::string HelpBoxAt(const TMemoryTerminal& term, int x) { return ScreenRegion(term, x, 1, 16, 6); }

class ScreenWidth : public testing::TestWithParam<TWidthCase> {};

TEST_P(ScreenWidth, EveryTitleShowsAndTheNameTakesTheRoomRightOfThem) {
  const TWidthCase& c = GetParam();
  TMemoryTerminal term({c.Columns, 25});
  TShellTestApp app(term);
  std::string top;
  app.Script({[&] { app.Key(kbEnter); }, [&] { top = TrimRight(term.Line(0)); }});
  EXPECT_EQ(top, c.TopRow);
}

TEST_P(ScreenWidth, HelpTitleOpensItsMenuByClickAndByAltH) {
  const TWidthCase& c = GetParam();
  TMemoryTerminal term({c.Columns, 25});
  TShellTestApp app(term);
  std::string clicked, typed;
  app.Script({[&] { app.Key(kbEnter); },
              [&] { app.Click(HelpTitleX, 0); },
              [&] {
                clicked = HelpBoxAt(term, c.HelpBoxX);
                app.Key(kbEsc);
              },
              [&] { app.Key(kbAltH); },
              [&] {
                typed = HelpBoxAt(term, c.HelpBoxX);
                app.Key(kbEsc);
              },
              [&] { app.Key(kbEsc); }});
  EXPECT_EQ(clicked, HelpBox);
  EXPECT_EQ(typed, HelpBox);
}

INSTANTIATE_TEST_SUITE_P(Widths, ScreenWidth, testing::Values(Wide, Middle, Narrow), TPrintedName());

// Narrowed, the indicator gives the titles their room; widened again, it
// takes its 42 columns back.
TEST(ScreenWidthChange, IndicatorFollowsTheScreenNarrowedAndWidenedAgain) {
  TMemoryTerminal term({80, 25});
  TShellTestApp app(term);
  std::vector<std::string> tops;
  std::string clicked;
  app.Script({[&] { app.Key(kbEnter); },
              [&] {
                tops.push_back(TrimRight(term.Line(0)));
                term.Resize({40, 25});
              },
              [&] {
                tops.push_back(TrimRight(term.Line(0)));
                app.Click(HelpTitleX, 0);
              },
              [&] {
                clicked = HelpBoxAt(term, Narrow.HelpBoxX);
                app.Key(kbEsc);
              },
              [&] { app.Key(kbEsc); },
              [&] { term.Resize({60, 25}); },
              [&] {
                tops.push_back(TrimRight(term.Line(0)));
                term.Resize({80, 25});
              },
              [&] { tops.push_back(TrimRight(term.Line(0))); }});
  EXPECT_EQ(tops, (std::vector<std::string>{Wide.TopRow, Narrow.TopRow, Middle.TopRow, Wide.TopRow}));
  EXPECT_EQ(clicked, HelpBox);
}

}  // namespace
