// The application's three palettes: the framework's standard application
// palette of each screen kind followed by the help window's eight entries.
#include "shell/app_palettes.h"
#include "shell_test_app.h"
#include "tv/desktop.h"
#include "tv/globals.h"
#include "tv/palettes.h"

namespace {

struct TPaletteCase {
  uint16_t Kind;
  // Exactly eight bytes are read through this pointer, so a new row needs at least eight
  // characters.
  const char* HelpEntries;
};

const TPaletteCase PaletteCases[] = {
    {apColor, "\x37\x3F\x3A\x13\x13\x30\x3E\x1E"},
    {apBlackWhite, "\x07\x0F\x07\x70\x70\x07\x0F\x70"},
    {apMonochrome, "\x07\x0F\x07\x70\x70\x07\x0F\x70"},
};

// Restores the palette setting and the palette entry a test changes.
class Palettes : public ::testing::Test {
protected:
  // Both settings outlive a test, since GraphAppPalette hands out a reference to shared storage.
  // This also runs after a failed ASSERT, so the next test starts from the colour palette.
  void TearDown() override {
    AppPalette = apColor;
    GraphAppPalette(apColor)[0] = SavedDesktop;
  }
  char SavedDesktop = GraphAppPalette(apColor)[0];
};

}  // namespace

TEST_F(Palettes, EachKindIsTheStandardPaletteThenTheHelpWindowEntries) {
  for (const TPaletteCase& c : PaletteCases) {
    const std::string& palette = GraphAppPalette(c.Kind);
    // ASSERT, because the substr(127) below throws on a string shorter than 127. 135 is the 127
    // standard entries plus 8.
    ASSERT_EQ(palette.size(), 135u) << "kind " << c.Kind;
    EXPECT_EQ(palette.substr(0, 127), StandardAppPalette(c.Kind)) << "kind " << c.Kind;
    EXPECT_EQ(palette.substr(127), std::string(c.HelpEntries, 8)) << "kind " << c.Kind;
  }
}

TEST_F(Palettes, ApplicationUsesThePaletteSelectedByAppPalette) {
  TMemoryTerminal term;
  TShellTestApp app(term);
  for (const TPaletteCase& c : PaletteCases) {
    AppPalette = c.Kind;
    TPalette palette = app.GetPalette();
    // Compares addresses, not bytes: the application must hand out the very storage
    // GraphAppPalette returns, so that an edit there reaches the views.
    EXPECT_EQ(palette.data(), GraphAppPalette(c.Kind).data()) << "kind " << c.Kind;
  }
}

TEST_F(Palettes, ChangingAnEntryRecoloursTheScreen) {
  TMemoryTerminal term;
  TShellTestApp app(term);
  app.Script({[&] { app.Key(kbEnter); },
              [&] {
                EXPECT_EQ(term.AttrAt(0, 1), 0x71) << "the colour desktop";
                GraphAppPalette(apColor)[0] = 0x1E;
                // Cells already drawn keep their old attribute until a redraw; the next step then
                // reads the presented result.
                DeskTop->DrawView();
              },
              [&] { EXPECT_EQ(term.AttrAt(0, 1), 0x1E); }});
}
