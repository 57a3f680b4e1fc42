// The Colors command: the stored colour dialog run over the palette in use,
// its lists choosing an entry, its pickers changing the sample, OK writing
// the palette back and drawing the screen anew, Cancel changing nothing,
// and the attribute buttons of a monochrome screen.
#include <ostream>

#include "../term/vt_screen.h"
#include "shell/app_palettes.h"
#include "shell_test_app.h"
#include "term/screen_encoder.h"
#include "tv/button.h"
#include "tv/color_selectors.h"
#include "tv/globals.h"
#include "tv/group.h"

namespace {

// The dialog, 61 by 18, centred on the 80 by 25 screen's desktop.
constexpr int DialogX = 9, DialogY = 3;
constexpr int CloseIconX = DialogX + 3;
constexpr int GroupX = DialogX + 4, ItemX = DialogX + 22, ListTop = DialogY + 3;
// The first column of the grid, not of its heading. Both grids start at the same column; the
// background's begins six rows lower.
constexpr int ForegroundX = DialogX + 45, ForegroundTop = DialogY + 3;
constexpr int BackgroundX = DialogX + 45, BackgroundTop = DialogY + 9;
constexpr int SampleX = DialogX + 44, SampleRow = DialogY + 12;
constexpr int OkX = DialogX + 39, CancelX = DialogX + 51, ButtonRow = DialogY + 15;
// Lies left of and above the dialog, so this cell shows the desktop whether the dialog is open or
// closed.
constexpr int DesktopX = 0, DesktopRow = 2;

// The high four bits hold the background (7), the low four the foreground (1). The values expected
// in Picks are all derived from this one.
constexpr uint8_t ColorDesktop = 0x71;  // blue on light grey

// The view that has the focus in the running dialog, named for the test.
std::string FocusedControl() {
  auto* dialog = dynamic_cast<TGroup*>(TheTopView);
  if (!dialog || !dialog->Current) return "none";
  TView* view = dialog->Current;
  // The two grids share one class, as do the two buttons, so Kind and Title tell them apart. Other
  // views are named by their stream name.
  if (auto* selector = dynamic_cast<TColorSelector*>(view))
    return selector->Kind == TColorSelector::csForeground ? "foreground" : "background";
  if (auto* button = dynamic_cast<TButton*>(view)) return button->Title;
  return view->StreamName();
}

// The colour of the n-th cell of a selector grid: four colours a row, three
// cells each.
int SelectorCellX(int left, int color) { return left + (color % 4) * 3 + 1; }
// Colour 7, for example, is the last cell of the second row: column left + 10, the middle of its
// three characters, and row top + 1.
int SelectorCellRow(int top, int color) { return top + color / 4; }

class ColorsCommand : public ::testing::Test {
protected:
  // The palettes and the screen kind outlive the fixture, so a test that pressed OK or chose
  // monochrome would otherwise change the start of the next one.
  void TearDown() override {
    GraphAppPalette(apColor) = SavedColor;
    GraphAppPalette(apMonochrome) = SavedMonochrome;
    AppPalette = apColor;
  }
  std::function<void()> CloseAbout() {
    return [this] { App.Key(kbEnter); };
  }
  std::function<void()> OpenColors() {
    return [this] {
      App.Key(kbAltO);
      App.Key('c');
    };
  }
  void Keys(std::initializer_list<uint16_t> keys) {
    for (uint16_t key : keys) App.Key(key);
  }
  // Reads the attribute from the screen, so a test sees what was drawn and not merely what the
  // dialog stores.
  uint8_t SampleAttr() const { return Term.AttrAt(SampleX, SampleRow); }

  // Copies taken while the fixture is built, before a test can alter the palettes; TearDown writes
  // them back.
  const std::string SavedColor = GraphAppPalette(apColor);
  const std::string SavedMonochrome = GraphAppPalette(apMonochrome);
  // Must stay declared before App, which is built with it: members are constructed in this order
  // and destroyed in reverse.
  TMemoryTerminal Term;
  TShellTestApp App{Term};
};

}  // namespace

TEST_F(ColorsCommand, OpensCentredWithTheGroupListFocusedOnTheDesktopColour) {
  std::string dialog, focused;
  uint8_t sample = 0;
  App.Script({CloseAbout(), OpenColors(), [&] {
                dialog = ScreenRegion(Term, DialogX, DialogY, 61, 18);
                focused = FocusedControl();
                sample = SampleAttr();
                App.Key(kbEsc);
              }});
  EXPECT_EQ(focused, "TColorGroupList");
  EXPECT_EQ(sample, ColorDesktop);
  // The two markers show the halves of 0x71: the foreground's sits in the middle of cell 1, the
  // background's in the middle of cell 7, on the second row.
  EXPECT_EQ(dialog, R"(
╔═[■]═════════════════════ Colors ══════════════════════════╗
║                                                           ║
║  Group             Item                     Foreground    ║
║   Desktop       ▲   Color              ▲   ████◘███████   ║
║   Menus         ■                      ▒   ████████████   ║
║   Dialogs       ▒                      ▒   ████████████   ║
║   Viewer        ▒                      ▒   ████████████   ║
║                 ▒                      ▒                  ║
║                 ▒                      ▒    Background    ║
║                 ▒                      ▒   ████████████   ║
║                 ▒                      ▒   ██████████◘█   ║
║                 ▒                      ▒                  ║
║                 ▒                      ▒  Text Text Text  ║
║                 ▼                      ▼  Text Text Text  ║
║                                                           ║
║                                      OK    ▄   Cancel  ▄  ║
║                                    ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀  ║
╚═══════════════════════════════════════════════════════════╝
)");
}

namespace {

struct TTabWalk {
  const char* Name;
  uint16_t Kind;  // the screen kind
  uint16_t Key;
  std::vector<std::string> Focused;  // after each key, back to the start
};

void PrintTo(const TTabWalk& walk, std::ostream* out) { *out << walk.Name; }

// A monochrome screen has one attribute selector where a colour screen has two grids, so its round
// is five stops instead of six. The tildes in a title mark its highlighted letter and are part of
// the compared text.
const TTabWalk TabWalks[] = {
    {"Tab, colour", apColor, kbTab,
     {"TColorItemList", "foreground", "background", "O~K~", "Cancel", "TColorGroupList"}},
    {"Shift+Tab, colour", apColor, kbShiftTab,
     {"Cancel", "O~K~", "background", "foreground", "TColorItemList", "TColorGroupList"}},
    {"Tab, monochrome", apMonochrome, kbTab,
     {"TColorItemList", "TMonoSelector", "O~K~", "Cancel", "TColorGroupList"}},
    {"Shift+Tab, monochrome", apMonochrome, kbShiftTab,
     {"Cancel", "O~K~", "TMonoSelector", "TColorItemList", "TColorGroupList"}},
};

// Googletest builds a new fixture for each row, so every walk starts with a fresh terminal and
// application.
class ColorsTabWalk : public ColorsCommand, public ::testing::WithParamInterface<TTabWalk> {};

}  // namespace

TEST_P(ColorsTabWalk, WalksTheSelectableControlsInOrderAndWraps) {
  // Has to be set before the script opens the dialog, because the screen kind decides which
  // selectors it shows.
  AppPalette = GetParam().Kind;
  std::vector<std::string> focused;
  std::vector<std::function<void()>> steps = {CloseAbout(), OpenColors()};
  for (size_t i = 0; i < GetParam().Focused.size(); ++i)
    steps.push_back([&, i] {
      // Each step first records where the previous key led, then presses the next one. Step 0 has
      // no previous key, so six expected stops take six key steps and the closing step below. The
      // index is captured by value because the loop is over when the steps run.
      if (i > 0) focused.push_back(FocusedControl());
      App.Key(GetParam().Key);
    });
  steps.push_back([&] {
    focused.push_back(FocusedControl());
    App.Key(kbEsc);
  });
  App.Script(steps);
  EXPECT_EQ(focused, GetParam().Focused);
}

INSTANTIATE_TEST_SUITE_P(Walks, ColorsTabWalk, ::testing::ValuesIn(TabWalks));

namespace {

// A group and an item chosen one way; the sample then shows that item's
// palette entry, and the item list starts with the group's first item.
struct TChoice {
  const char* Name;
  // A plain function pointer: the lambdas in the table capture nothing and get all they work on as
  // arguments.
  void (*Choose)(ColorsCommand& test, TShellTestApp& app);
  const char* FirstItem;
  uint8_t Entry;  // 1-based entry of the application palette
};

void PrintTo(const TChoice& choice, std::ostream* out) { *out << choice.Name; }

void Press(TShellTestApp& app, std::initializer_list<uint16_t> keys) {
  for (uint16_t key : keys) app.Key(key);
}

// Entries follow from the positions: three Downs from Normal, entry 2, reach entry 5. In Dialogs
// the fifth row is entry 37 and the second is 34. The last row returns to the group list with
// Alt+G, which must leave the chosen item as it is.
const TChoice Choices[] = {
    {"Menus, Selected by keys", [](ColorsCommand&, TShellTestApp& app) {
       Press(app, {kbDown, kbTab, kbDown, kbDown, kbDown});
     }, "Normal", 5},
    {"Dialogs, Static text by mouse", [](ColorsCommand&, TShellTestApp& app) {
       app.Click(GroupX, ListTop + 2);
       app.Click(ItemX, ListTop + 4);
     }, "Frame/background", 37},
    {"Viewer, Normal text by End", [](ColorsCommand&, TShellTestApp& app) {
       Press(app, {kbEnd, kbTab, kbEnd});
     }, "Frame passive", 13},
    {"Dialogs by the Alt letters", [](ColorsCommand&, TShellTestApp& app) {
       Press(app, {kbDown, kbDown, kbAltI, kbDown, kbAltG});
     }, "Frame/background", 34},
};

class ColorsChoice : public ColorsCommand, public ::testing::WithParamInterface<TChoice> {};

}  // namespace

TEST_P(ColorsChoice, ShowsTheGroupsItemsAndTheChosenEntrysColours) {
  std::string firstItem;
  uint8_t sample = 0;
  App.Script({CloseAbout(), OpenColors(), [&] { GetParam().Choose(*this, App); },
              [&] {
                // Read one step after the choice was made, when the item list has been redrawn for
                // the new group.
                firstItem = TrimRight(LineSlice(Term.Line(ListTop), ItemX, 18));
                sample = SampleAttr();
                App.Key(kbEsc);
              }});
  EXPECT_EQ(firstItem, GetParam().FirstItem);
  // Entry counts from 1 and the string from 0, so entry 5 is read at index 4. A palette too short
  // for the entry makes at() throw.
  EXPECT_EQ(sample, static_cast<uint8_t>(SavedColor.at(GetParam().Entry - 1u)));
}

INSTANTIATE_TEST_SUITE_P(Choices, ColorsChoice, ::testing::ValuesIn(Choices));

namespace {

// A picker used one way, and the desktop colour it makes of blue on grey.
struct TPick {
  const char* Name;
  void (*Pick)(TShellTestApp& app);
  uint8_t Attr;
};

void PrintTo(const TPick& pick, std::ostream* out) { *out << pick.Name; }

// All start from 0x71. Right adds 1 to the foreground (0x72) and Down adds a row of four (0x75);
// Up from the top row goes to the same column of the bottom row, 1 to 13 (0x7D). The background
// has eight colours, so Right from 7 wraps to 0 (0x01).
const TPick Picks[] = {
    {"red foreground clicked", [](TShellTestApp& app) {
       app.Click(SelectorCellX(ForegroundX, 4), SelectorCellRow(ForegroundTop, 4));
     }, 0x74},
    {"white foreground clicked", [](TShellTestApp& app) {
       app.Click(SelectorCellX(ForegroundX, 15), SelectorCellRow(ForegroundTop, 15));
     }, 0x7F},
    {"green background clicked", [](TShellTestApp& app) {
       app.Click(SelectorCellX(BackgroundX, 2), SelectorCellRow(BackgroundTop, 2));
     }, 0x21},
    {"foreground Right", [](TShellTestApp& app) { Press(app, {kbTab, kbTab, kbRight}); }, 0x72},
    {"foreground Down", [](TShellTestApp& app) { Press(app, {kbTab, kbTab, kbDown}); }, 0x75},
    {"foreground Up wraps", [](TShellTestApp& app) { Press(app, {kbTab, kbTab, kbUp}); }, 0x7D},
    {"background Right wraps", [](TShellTestApp& app) { Press(app, {kbTab, kbTab, kbTab, kbRight}); }, 0x01},
    {"background Left", [](TShellTestApp& app) { Press(app, {kbTab, kbTab, kbTab, kbLeft}); }, 0x61},
};

class ColorsPick : public ColorsCommand, public ::testing::WithParamInterface<TPick> {};

}  // namespace

TEST_P(ColorsPick, ChangesTheSampleAndOnlyOkThePalette) {
  uint8_t sample = 0;
  char whileOpen = 0;
  App.Script({CloseAbout(), OpenColors(), [&] { GetParam().Pick(App); },
              [&] {
                sample = SampleAttr();
                // Taken before OK is clicked, since afterwards the palette holds the new colour. A
                // dialog that edited the palette in place would show up here.
                whileOpen = GraphAppPalette(apColor)[0];
                App.Click(OkX, ButtonRow);
              },
              [&] { EXPECT_EQ(Term.AttrAt(DesktopX, DesktopRow), GetParam().Attr); }});
  EXPECT_EQ(sample, GetParam().Attr);
  EXPECT_EQ(static_cast<uint8_t>(whileOpen), ColorDesktop) << "changed before OK";
  EXPECT_EQ(static_cast<uint8_t>(GraphAppPalette(apColor)[0]), GetParam().Attr);
}

INSTANTIATE_TEST_SUITE_P(Picks, ColorsPick, ::testing::ValuesIn(Picks));

namespace {


// The flag says whether the new colour is kept. Enter is pressed while the foreground grid has the
// focus, so it must reach the default button from there.
const TDialogEnding Endings[] = {
    {"OK button clicked", true, [](TShellTestApp& app) { app.Click(OkX, ButtonRow); }},
    {"Enter on the default button", true, [](TShellTestApp& app) { app.Key(kbEnter); }},
    {"Cancel button clicked", false, [](TShellTestApp& app) { app.Click(CancelX, ButtonRow); }},
    {"Esc", false, [](TShellTestApp& app) { app.Key(kbEsc); }},
    {"close icon clicked", false, [](TShellTestApp& app) { app.Click(CloseIconX, DialogY); }},
};

class ColorsEnding : public ColorsCommand, public ::testing::WithParamInterface<TDialogEnding> {};

}  // namespace

// The menu bar's colour, changed in the Menus group, shows on the whole
// bar after OK, and nowhere after a cancel.
TEST_P(ColorsEnding, OnlyOkRecoloursTheScreen) {
  // Index 1 is palette entry 2, the Normal item of the Menus group.
  const uint8_t menuBefore = static_cast<uint8_t>(SavedColor.at(1));
  App.Script({CloseAbout(), OpenColors(),
              [&] {
                Press(App, {kbDown, kbTab, kbTab});  // Menus, Normal, foreground
                App.Click(SelectorCellX(ForegroundX, 4), SelectorCellRow(ForegroundTop, 4));
              },
              [&] {
                // Row 0 is the menu bar, which the dialog does not cover, so its colour can be
                // read while the dialog is open.
                EXPECT_EQ(Term.AttrAt(40, 0), menuBefore) << "recoloured while open";
                GetParam().End(App);
              },
              [&] { EXPECT_FALSE(Shows(Term, "Foreground")); }});
  // Only the foreground was picked, so the background bits stay: 0x70, for example, would become
  // 0x74.
  const uint8_t menuAfter = static_cast<uint8_t>((menuBefore & 0xF0) | 0x04);
  const uint8_t expected = GetParam().Keeps ? menuAfter : menuBefore;
  EXPECT_EQ(static_cast<uint8_t>(GraphAppPalette(apColor).at(1)), expected);
  // Together with the check of index 0 below, this shows that OK altered no entry but the one
  // edited.
  EXPECT_EQ(GraphAppPalette(apColor).substr(2), SavedColor.substr(2));
  EXPECT_EQ(GraphAppPalette(apColor).at(0), SavedColor.at(0));
  EXPECT_EQ(Term.AttrAt(40, 0), expected);
}

INSTANTIATE_TEST_SUITE_P(Endings, ColorsEnding, ::testing::ValuesIn(Endings));

// The monochrome desktop starts inverse; Highlight makes it bright.
TEST_F(ColorsCommand, MonochromeScreenOffersTheAttributesInsteadOfColours) {
  AppPalette = apMonochrome;
  std::string picker, afterHighlight;
  App.Script({CloseAbout(), OpenColors(),
              [&] {
                picker = ScreenRegion(Term, DialogX + 43, DialogY + 2, 16, 5);
                // The third row of the region captured above, whose first row is the heading.
                App.Click(DialogX + 47, DialogY + 4);  // "Highlight"
              },
              [&] {
                afterHighlight = ScreenRegion(Term, DialogX + 43, DialogY + 2, 16, 5);
                App.Key(kbEnter);
              }});
  // The blanks at the line ends belong to the 16-column picture; an editor that strips them makes
  // the comparison fail.
  EXPECT_EQ(picker, R"(
 Color          
  ( ) Normal    
  ( ) Highlight 
  ( ) Underline 
  (•) Inverse   
)");
  EXPECT_EQ(afterHighlight, R"(
 Color          
  ( ) Normal    
  (•) Highlight 
  ( ) Underline 
  ( ) Inverse   
)");
  // Highlight is stored as attribute 0x0F, bright white on black. The next check shows that the
  // desktop was also redrawn with it.
  EXPECT_EQ(static_cast<uint8_t>(GraphAppPalette(apMonochrome)[0]), 0x0F);
  EXPECT_EQ(Term.AttrAt(DesktopX, DesktopRow), 0x0F);
}

namespace {

// The Colors dialog on a terminal of the C locale, its screen sent by the
// terminal's own encoder and read back as that terminal shows it.
class ColorsInTheCLocale : public ::testing::Test {
protected:
  void TearDown() override { AppPalette = apColor; }

  TMemoryTerminal Term{{80, 25}, TColourMode::Colour16, TGlyphSet::ForCharset("ANSI_X3.4-1968")};
  TShellTestApp App{Term};
};

}  // namespace

// The swatches are solid cells of their colour, as in UTF-8, not the
// line-drawing set's checkerboard: blanks on that colour as the background,
// the bright ones as bright backgrounds.
TEST_F(ColorsInTheCLocale, SwatchesAreBlanksOnTheirColour) {
  std::string bytes;
  App.Script({[&] { App.Key(kbEnter); },
              [&] {
                App.Key(kbAltO);
                App.Key('c');
              },
              [&] {
                TScreenEncoder encoder(Term.Size(), TColourMode::Colour16, Term.Glyphs());
                encoder.Encode(Term.Cells(), 0, 0, false, bytes);
                App.Key(kbEsc);
              }});
  TVtScreen screen(80, 25, TVtText::Latin1);
  screen.Feed(bytes);
  EXPECT_TRUE(screen.Errors().empty()) << screen.Errors().front();
  for (char c : bytes) ASSERT_LT(static_cast<unsigned char>(c), 0x80u);
  constexpr int AnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  for (int color = 0; color < 16; ++color) {
    const TVtCell& cell = screen.At(SelectorCellX(ForegroundX, color) - 1, SelectorCellRow(ForegroundTop, color));
    EXPECT_EQ(cell.Char, U' ') << "foreground " << color;
    EXPECT_EQ(cell.Back, (color < 8 ? 40 : 100) + AnsiOfPc[color & 7]) << "foreground " << color;
  }
  for (int color = 0; color < 8; ++color) {
    const TVtCell& cell = screen.At(SelectorCellX(BackgroundX, color) + 1, SelectorCellRow(BackgroundTop, color));
    EXPECT_EQ(cell.Char, U' ') << "background " << color;
    EXPECT_EQ(cell.Back, 40 + AnsiOfPc[color]) << "background " << color;
  }
}
