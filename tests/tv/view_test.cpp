// Views and groups: colours mapped through the owner chain, help contexts,
// the enabled commands, refused views, focus order and clipped drawing.
#include "tv/button.h"
#include "tv/dialog.h"
#include "tv/draw_buffer.h"
#include "tv/palettes.h"
#include "tv/screen_buffer.h"
#include "tv/static_text.h"
#include "tv_test_app.h"

namespace {

class ViewTest : public ::testing::Test {
protected:
  // Declared before App, which holds a reference to it: members are built in this order and
  // destroyed in reverse.
  TMemoryTerminal Term;
  TTestApp App{Term};
};

TEST_F(ViewTest, ColoursMapThroughOwnersToTheApplicationPalette) {
  auto* dialog = new TDialog(TRect(0, 0, 30, 10), "D");
  auto* button = new TButton(TRect(2, 2, 12, 4), "O~K~", cmOK, bfDefault);
  auto* text = new TStaticText(TRect(2, 5, 20, 6), "t");
  dialog->Insert(button);
  dialog->Insert(text);
  DeskTop->Insert(dialog);
  // Button normal: button 1 -> dialog 10 -> application 41.
  EXPECT_EQ(button->MapColor(1), 0x20);
  // Each byte is mapped by itself: the low index 1 gives 0x20 and the high index 5 gives 0x2E.
  EXPECT_EQ(button->GetColor(0x0501), 0x2E20);  // with its shortcut colour
  EXPECT_EQ(text->MapColor(1), 0x70);
  EXPECT_EQ(DeskTop->Background->MapColor(1), 0x71);
  EXPECT_EQ(button->MapColor(9), 0xCF);  // beyond its palette: the error colour
  // The palette choice is global and outlives the fixture, so the test ends by setting colour
  // again. The text is 0x70 in both palettes; the background shows the switch, going from 0x71 to
  // 0x70.
  AppPalette = apMonochrome;
  EXPECT_EQ(text->MapColor(1), 0x70);
  EXPECT_EQ(DeskTop->Background->MapColor(1), 0x70);
  AppPalette = apColor;
}

TEST(StandardPalettes, HaveTheApplicationLayout) {
  for (uint16_t kind : {apColor, apBlackWhite, apMonochrome})
    EXPECT_EQ(StandardAppPalette(kind).size(), AppPaletteSize);
  // The string counts from 0 but palette entries count from 1, so color[40] is entry 41, where the
  // button's normal colour ends up in the test above.
  const std::string& color = StandardAppPalette(apColor);
  EXPECT_EQ(uint8_t(color[1]), 0x70);   // menu normal: black on light grey
  EXPECT_EQ(uint8_t(color[3]), 0x74);   // menu shortcut: red
  EXPECT_EQ(uint8_t(color[8]), 0x1F);   // blue window, active frame: white
  EXPECT_EQ(uint8_t(color[40]), 0x20);  // button normal: green
}

// Without colour a menu's highlight, its shortcut letters and its disabled
// entries must still differ from its normal entries.
TEST(StandardPalettes, MonochromeMenusKeepTheirDistinctions) {
  const std::string& mono = StandardAppPalette(apMonochrome);
  const uint8_t normal = 0x70, disabled = 0x78, shortcut = 0x7F, selected = 0x07,
                selectedDisabled = 0x08, selectedShortcut = 0x0F;
  EXPECT_EQ(mono.substr(1, 6), std::string({char(normal), char(disabled), char(shortcut),
                                            char(selected), char(selectedDisabled),
                                            char(selectedShortcut)}));
  EXPECT_EQ(uint8_t(mono[40]), 0x07);  // a button stands out from its grey dialog
  EXPECT_EQ(uint8_t(mono[31]), 0x70);  // the grey dialog's text
}

TEST(StandardPalettes, MonochromeTerminalGetsTheMonochromePalette) {
  EXPECT_EQ(AppPaletteFor(TColourMode::Monochrome), apMonochrome);
  EXPECT_EQ(AppPaletteFor(TColourMode::Colour16), apColor);
  EXPECT_EQ(AppPaletteFor(TColourMode::Colour8Bold), apColor);
}

TEST_F(ViewTest, ResumeShowsTheWholeScreenAgainAtItsNewSize) {
  App.Present();
  App.Suspend();
  EXPECT_TRUE(Term.Suspended());
  Term.Resize({90, 30});
  // Counted after the resize, so the one extra frame is due to Resume. Of the 30 new rows the menu
  // bar and status line take two, which leaves the desktop 28.
  int frames = Term.FramesPresented();
  App.Resume();
  EXPECT_FALSE(Term.Suspended());
  EXPECT_EQ(Term.FramesPresented(), frames + 1);
  EXPECT_EQ(DeskTop->Size, (TPoint{90, 28}));
  EXPECT_EQ(Term.Line(29).substr(0, 9), " F1 Help ");
}

TEST_F(ViewTest, HelpContextIsTheFocusedViewsOrTheNearestOwnersThatIsSet) {
  auto* dialog = new TDialog(TRect(0, 0, 30, 10), "D");
  dialog->HelpCtx = 2000;
  auto* plain = new TButton(TRect(2, 2, 12, 4), "A", cmOK, bfNormal);
  auto* own = new TButton(TRect(2, 5, 12, 7), "B", cmOK, bfNormal);
  own->HelpCtx = 2100;
  dialog->Insert(plain);
  dialog->Insert(own);
  DeskTop->Insert(dialog);
  // This button has no context of its own, so the search climbs to the dialog's 2000; the other
  // button's 2100 is found at once.
  dialog->SetCurrent(plain, TGroup::NormalSelect);
  EXPECT_EQ(App.GetHelpCtx(), 2000);
  dialog->SetCurrent(own, TGroup::NormalSelect);
  EXPECT_EQ(App.GetHelpCtx(), 2100);
  // A context set on the program itself wins (a busy state).
  App.HelpCtx = 101;
  EXPECT_EQ(App.GetHelpCtx(), 101);
  App.HelpCtx = 0;
}

TEST_F(ViewTest, StatusLineFollowsTheHelpContextOnDemand) {
  App.HelpCtx = 1100;
  // Setting HelpCtx alone redraws nothing. Context 1100 falls in the range from 1000 up, whose one
  // item is F1, and has a hint; context 0 falls in 0 to 999 and has none, and items with empty
  // text work as keys but are not shown.
  StatusLine->Update();
  EXPECT_EQ(App.Region(0, 24, 35, 1), " F1 Help │ File management commands\n");
  App.HelpCtx = 0;
  StatusLine->Update();
  EXPECT_EQ(App.Region(0, 24, 18, 1), " F1 Help  F3 Open \n");
}

TEST_F(ViewTest, DisabledCommandsAreIgnoredAndReportedOnce) {
  TView::CommandSetChanged = false;
  TView::DisableCommand(cmOpen);
  EXPECT_FALSE(TView::CommandEnabled(cmOpen));
  EXPECT_TRUE(TView::CommandSetChanged);
  // Cleared by hand so that the second, redundant disabling can be seen to leave the flag alone.
  TView::CommandSetChanged = false;
  TView::DisableCommand(cmOpen);
  EXPECT_FALSE(TView::CommandSetChanged);
  App.Script({[&] { App.Key(kbF3); },
              [&] {
                // The first F3 was dropped while the command was disabled, so Commands holds one
                // cmOpen, from the second F3. The command set is static, so this also restores it
                // for later tests.
                TView::EnableCommand(cmOpen);
                App.Key(kbF3);
              }});
  EXPECT_EQ(App.Commands, (std::vector<uint16_t>{cmOpen}));
}

TEST_F(ViewTest, RefusedViewsNeverReachTheDesktop) {
  struct TRefusing : TView {
    using TView::TView;
    bool Valid(uint16_t) override { return false; }
  };
  // A null view counts as a failed allocation and calls OutOfMemory; a view that exists but is not
  // Valid gives null without that call. ExecuteDialog reports a null dialog the same way and
  // answers cmCancel.
  EXPECT_EQ(App.ValidView(nullptr), nullptr);
  EXPECT_EQ(App.OutOfMemoryCalls, 1);
  EXPECT_EQ(App.ValidView(new TRefusing(TRect(0, 0, 1, 1))), nullptr);
  EXPECT_EQ(App.OutOfMemoryCalls, 1);
  EXPECT_EQ(App.ExecuteDialog(nullptr, nullptr), cmCancel);
  EXPECT_EQ(App.OutOfMemoryCalls, 2);
}

TEST(GroupTest, TabOrderIsInsertionOrderAndSkipsDisabledViews) {
  TGroup group(TRect(0, 0, 20, 5));
  auto make = [&] {
    auto* v = new TView(TRect(0, 0, 1, 1));
    v->Options |= ofSelectable;
    group.Insert(v);
    return v;
  };
  TView* a = make();
  TView* b = make();
  TView* c = make();
  b->SetState(sfDisabled, true);
  group.SetCurrent(a, TGroup::NormalSelect);
  // From a, the disabled b is passed over and c is reached; the next step wraps round to a, and a
  // step backwards wraps to c again.
  group.SelectNext(true);
  EXPECT_EQ(group.Current, c);
  group.SelectNext(true);
  EXPECT_EQ(group.Current, a);
  group.SelectNext(false);
  EXPECT_EQ(group.Current, c);
  EXPECT_TRUE(c->GetState(sfSelected));
  EXPECT_FALSE(a->GetState(sfSelected));
}

TEST(GroupTest, DeletedChildLeavesItsGroup) {
  TGroup group(TRect(0, 0, 20, 5));
  auto* v = new TView(TRect(0, 0, 1, 1));
  v->Options |= ofSelectable;
  group.Insert(v);
  // Inserting a selectable view into an empty group makes it current without a SetCurrent call.
  EXPECT_EQ(group.Current, v);
  // The view must take itself out of its owner here, or the group would keep a dangling Current
  // and child pointer.
  delete v;
  EXPECT_TRUE(group.Views().empty());
  EXPECT_EQ(group.Current, nullptr);
}

TEST(GroupTest, DrawsIntoItsOwnBufferClippedToEachOwner) {
  // Declared before root, so it outlives the group that points to it.
  TScreenBuffer screen(12, 3);
  TGroup root(TRect(0, 0, 12, 3));
  root.Buffer = &screen;
  auto* inner = new TGroup(TRect(2, 1, 8, 3));
  root.Insert(inner);
  // Wider than its owner and partly left of it: only the inside shows.
  inner->Insert(new TStaticText(TRect(-1, 0, 10, 1), "abcdefghij"));
  // The inner group covers screen columns 2 to 7. The text starts one column left of it, so 'a'
  // would land in column 1 and is cut, 'b' to 'g' fit, and the rest is cut on the right.
  root.Redraw();
  EXPECT_EQ(screen.Text(), "            \n"
                           "  bcdefg    \n"
                           "            \n");
}

}  // namespace
