#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "built_store.h"
#include "resources/hint_status_line.h"
#include "resources/program_codes.h"
#include "tv/menu_bar.h"

namespace {

// One line of a submenu. Key is the key code that triggers the command, 0 for none, and Label is
// the key name shown beside the text, such as 0x3D00 with F3.
struct TExpectedEntry {
  std::string Text;  // empty: separator
  uint16_t Command;
  uint16_t Key;
  std::string Label;
  uint16_t HelpCtx;
  bool Disabled;
};

// A top-level title with its submenu. It has no command of its own, so only the text and the help
// context are compared.
struct TExpectedMenu {
  std::string Text;
  uint16_t HelpCtx;
  std::vector<TExpectedEntry> Entries;
};

// The separator shared by the tables. Only its empty text matters: the test skips the other fields
// once an item is known to be a separator.
const TExpectedEntry Line = {"", 0, 0, "", 0, false};

// Typed by hand from the documented menu bar.
const std::vector<TExpectedMenu> ExpectedMenus = {
    {"~F~ile", 1100,
     {{"~O~pen Textfile...", 1101, 0, "", 1101, false},
      {"~P~rint", 101, 0, "", 1102, false},
      // Import and export, beside the documented entries.
      Line,
      {"~I~mport graph...", 1102, 0, "", 1103, false},
      {"~E~xport graph...", 1103, 0, "", 1104, false},
      Line,
      {"~C~hange dir...", 35, 0, "", 0xFF06, false},
      {"~D~os shell", 36, 0, "", 0xFF07, false},
      {"E~x~it", 1, 0x2D00, "Alt+X", 0xFF08, false}}},
    {"~G~raph", 1200,
     {{"~N~ew", 30, 0, "", 0xFF01, false},
      {"~O~pen...", 31, 0x3D00, "F3", 0xFF02, false},
      {"~S~ave", 32, 0x3C00, "F2", 0xFF03, false},
      {"Save ~a~s...", 33, 0, "", 0xFF04, false},
      Line,
      {"~V~iew", 1201, 0x4100, "F7", 1201, false},
      {"~E~dit", 1202, 0x3E00, "F4", 1202, false},
      Line,
      {"~R~eport...", 1203, 0x4300, "F9", 1203, false},
      {"S~h~ow...", 1204, 0x4200, "F8", 1204, false},
      // The further analyses, beside the documented entries.
      Line,
      {"Ana~l~yses...", 1205, 0, "", 1205, false},
      {"Show ~m~ore...", 1206, 0, "", 1206, false},
      {"Ste~p~ through...", 1207, 0, "", 1207, false},
      // Generate, in a group of its own after them.
      Line,
      {"~G~enerate...", 1208, 0, "", 1208, false}}},
    {"~O~ptions", 1300,
     {{"~M~ouse...", 1301, 0, "", 1301, false}, {"~C~olors...", 1302, 0, "", 1302, false}}},
    {"~W~indow", 1400,
     {{"~T~ile", 25, 0, "", 0xFF20, false},
      {"C~a~scade", 26, 0, "", 0xFF21, false},
      {"Cl~o~se all", 37, 0, "", 0xFF22, false},
      Line,
      {"~S~ize/Move", 6, 0x6200, "Ctrl+F5", 0xFF23, true},
      {"~Z~oom", 5, 0x3F00, "F5", 0xFF24, true},
      {"~N~ext", 7, 0x4000, "F6", 0xFF25, true},
      {"~P~revious", 8, 0x5900, "Shift+F6", 0xFF26, true},
      {"~C~lose", 4, 0x6A00, "Alt+F3", 0xFF27, true}}},
    {"~H~elp", 1500,
     {{"~C~ontents", 1501, 0, "", 1501, false},
      {"Using ~h~elp", 1502, 0, "", 1502, false},
      Line,
      {"~A~bout...", 1503, 0, "", 1503, false}}},
};

// An empty Text stands for a key that works without being shown on the line.
struct TExpectedItem {
  std::string Text;
  uint16_t Key;
  uint16_t Command;
};

// The range of help contexts the definition serves, with both ends included: 101 to 101 is a
// single context, and 65535 is the highest a 16-bit context can be.
struct TExpectedDef {
  uint16_t Min, Max;
  std::vector<TExpectedItem> Items;
};

// Keys and commands repeat those of the menu bar, so a change to one table usually concerns the
// other: 0x3C00 gives command 32 both here and for Save in the Graph menu. The untitled items do
// the same for keys such as Alt+X, 0x2D00 with command 1.
const std::vector<TExpectedDef> ExpectedDefs = {
    {0, 100,
     {{"~F1~ Help", 0x3B00, 9}, {"~F2~ Save", 0x3C00, 32}, {"~F3~ Open", 0x3D00, 31},
      {"~F4~ Edit", 0x3E00, 1202}, {"~F7~ View", 0x4100, 1201}, {"~F8~ Show", 0x4200, 1204},
      {"~F9~ Report", 0x4300, 1203}, {"", 0x2D00, 1}, {"", 0x4400, 3}, {"", 0x6A00, 4},
      {"", 0x3F00, 5}, {"", 0x6200, 6}, {"", 0x4000, 7}, {"", 0x5900, 8}}},
    {101, 101, {{"Please wait...", 0, 1000}}},
    {1000, 65535, {{"~F1~ Help", 0x3B00, 9}}},
};

// Each test reads its objects from a store loaded just for it, so no test sees changes another has
// made to them.
class ResourceMenusTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(LoadBuiltStore(Store));
  }
  TResourceFile Store;
};

TEST_F(ResourceMenusTest, MenuBarHoldsEveryEntry) {
  std::unique_ptr<TMenuBar> bar = Store.GetAs<TMenuBar>(rkMenuBar);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Origin, (TPoint{0, 0}));
  EXPECT_EQ(bar->Size, (TPoint{80, 1}));
  ASSERT_NE(bar->Menu, nullptr);
  // Fatal, as are the other size checks, because the loops index the stored items by the length of
  // the expected table.
  ASSERT_EQ(bar->Menu->Items.size(), ExpectedMenus.size());
  for (size_t m = 0; m < ExpectedMenus.size(); ++m) {
    const TMenuItem& menu = bar->Menu->Items[m];
    const TExpectedMenu& expected = ExpectedMenus[m];
    EXPECT_EQ(menu.Name, expected.Text);
    EXPECT_EQ(menu.HelpCtx, expected.HelpCtx) << expected.Text;
    // Every top-level item has to open a submenu; the next lines follow the pointer.
    ASSERT_NE(menu.SubMenu, nullptr) << expected.Text;
    ASSERT_EQ(menu.SubMenu->Items.size(), expected.Entries.size()) << expected.Text;
    for (size_t e = 0; e < expected.Entries.size(); ++e) {
      const TMenuItem& item = menu.SubMenu->Items[e];
      const TExpectedEntry& want = expected.Entries[e];
      SCOPED_TRACE(expected.Text + " entry " + std::to_string(e));
      EXPECT_EQ(item.Name, want.Text);
      // An item has to be a separator exactly when the table gives it no text.
      EXPECT_EQ(item.IsSeparator(), want.Text.empty());
      // A separator has no command, key or help context worth comparing.
      if (item.IsSeparator()) continue;
      EXPECT_EQ(item.Command, want.Command);
      EXPECT_EQ(item.KeyCode, want.Key);
      EXPECT_EQ(item.Param, want.Label);
      EXPECT_EQ(item.HelpCtx, want.HelpCtx);
      // Only the commands that act on a single window, such as Zoom and Next, are stored as
      // disabled; Tile, Cascade and Close all are not.
      EXPECT_EQ(item.Disabled, want.Disabled);
      // The menus are one level deep, so an entry must not open a further submenu.
      EXPECT_EQ(item.SubMenu, nullptr);
    }
  }
}

TEST_F(ResourceMenusTest, StatusLineHoldsTheThreeDefinitions) {
  std::unique_ptr<THintStatusLine> status = Store.GetAs<THintStatusLine>(rkStatusLine);
  ASSERT_NE(status, nullptr);
  // The stored type number shows that the line was saved as the program's own status line type.
  EXPECT_EQ(status->StreamType(), 1001);
  EXPECT_EQ(status->Size, (TPoint{80, 1}));
  ASSERT_EQ(status->Defs.size(), ExpectedDefs.size());
  // The definitions are compared in stored order, which here runs from the lowest range of help
  // contexts to the highest.
  for (size_t d = 0; d < ExpectedDefs.size(); ++d) {
    const TStatusDef& def = status->Defs[d];
    SCOPED_TRACE("definition " + std::to_string(d));
    EXPECT_EQ(def.Min, ExpectedDefs[d].Min);
    EXPECT_EQ(def.Max, ExpectedDefs[d].Max);
    ASSERT_EQ(def.Items.size(), ExpectedDefs[d].Items.size());
    for (size_t i = 0; i < def.Items.size(); ++i) {
      EXPECT_EQ(def.Items[i].Text, ExpectedDefs[d].Items[i].Text) << "item " << i;
      EXPECT_EQ(def.Items[i].KeyCode, ExpectedDefs[d].Items[i].Key) << "item " << i;
      // Checked for the untitled items too, as the command is all that such an item has besides
      // its key.
      EXPECT_EQ(def.Items[i].Command, ExpectedDefs[d].Items[i].Command) << "item " << i;
    }
  }
}

// Covers the lookup before and after the string list is handed over, and contexts with and without
// a string.
TEST_F(ResourceMenusTest, HintIsTheStringOfTheHelpContext) {
  std::unique_ptr<THintStatusLine> status = Store.GetAs<THintStatusLine>(rkStatusLine);
  std::unique_ptr<TStringList> strings = Store.GetAs<TStringList>(rkStrings);
  ASSERT_NE(status, nullptr);
  ASSERT_NE(strings, nullptr);
  EXPECT_EQ(status->Hint(1203), "");  // no list handed over yet
  // Passes a plain pointer: the test keeps ownership of the list, which stays alive through all
  // the lookups below.
  status->SetHintStrings(strings.get());
  // 1203 is the help context of the Report entry in the Graph menu, and 2007 below is that of the
  // About dialog.
  EXPECT_EQ(status->Hint(1203), "Analyse current graph and create a reportfile");
  EXPECT_EQ(status->Hint(2007), "Welcome to VORNA. Press Enter to close this dialog box");
  // 2003 is the context of the report dialog, which has no hint. A context without a string gives
  // an empty hint and not an error, and so does 0.
  EXPECT_EQ(status->Hint(2003), "");
  EXPECT_EQ(status->Hint(0), "");
}

}  // namespace
