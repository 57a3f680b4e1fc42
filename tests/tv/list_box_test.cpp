// List boxes in a dialog: the focused item moved by keys, letters, the
// mouse, the wheel and the scroll bar; a double click or Space choosing it;
// several columns; the data record; the stored form.
#include "tv/button.h"
#include "tv/dialog.h"
#include "tv/list_box.h"
#include "tv/scroll_bar.h"
#include "tv/stream.h"
#include "tv/view_types.h"
#include "tv_test_app.h"

namespace {

// Twenty items whose positions the tests below use as numbers: Banana is 2, cherry 4, Papaya 17,
// Pear 19. Adding or moving one changes the expected focus and top items throughout.
const std::vector<std::string> Fruits = {
    "Apple", "Avocado", "Banana", "Blueberry", "cherry", "Date",   "Elderberry",
    "Fig",   "Grape",   "Guava",  "Kiwi",      "Lemon",  "Lime",   "Mango",
    "Melon", "Nectarine", "Orange", "Papaya",  "Peach",  "Pear"};

// A dialog holding a list and its bar, counting the items chosen.
class TPickDialog : public TDialog {
public:
  // The bar is made first because the list's constructor takes a pointer to it. The button gives
  // Tab somewhere to go, and the final Select puts the focus back on the list, where the keys of
  // the tests must arrive.
  TPickDialog(uint16_t columns, TRect listBounds, TRect barBounds)
      : TDialog(TRect(0, 1, 40, 13), "Pick") {
    Bar = new TScrollBar(barBounds);
    Insert(Bar);
    List = new TListBox(listBounds, columns, Bar);
    Insert(List);
    Insert(new TButton(TRect(28, 9, 38, 11), "O~K~", cmOK, bfDefault));
    List->NewList(Fruits);
    List->Select();
  }
  // Notes the focused item at the moment of the broadcast, and only when it comes from this list.
  // The event then goes on to TDialog in either case, so the dialog behaves as usual.
  void HandleEvent(TEvent& event) override {
    if (event.What == evBroadcast && event.Message.Command == cmListItemSelected &&
        event.Message.InfoPtr == List)
      Chosen.push_back(List->Focused);
    TDialog::HandleEvent(event);
  }
  TScrollBar* Bar = nullptr;
  TListBox* List = nullptr;
  std::vector<int> Chosen;
};

// The list's cells on the screen: the dialog at (0, 1) on the desktop, so
// at screen row 2; the list at (2, 2) in it.
constexpr int ListX = 2, ListY = 4, ListRows = 6;
// The bar stands at column 20 of the dialog, directly right of the list's 18 columns, and the
// dialog starts at screen column 0.
constexpr int BarX = 20;

// The dialog palette's list colours, in the colour palette.
constexpr uint8_t ListNormal = 0x30;
constexpr uint8_t ListFocused = 0x2F;
// The colour of the focused item while another view has the focus.
constexpr uint8_t ListSelected = 0x3E;

class ListBoxTest : public ::testing::Test {
protected:
  // One column gets a list of 18 by 6 cells with an upright bar at its right. More columns get 24
  // by 6 cells with a flat bar in the row below. The fixture's screen constants fit both, since
  // the list starts at (2, 2) either way.
  void Open(uint16_t columns = 1) {
    if (columns == 1) Dialog = new TPickDialog(1, TRect(2, 2, 20, 8), TRect(20, 2, 21, 8));
    else Dialog = new TPickDialog(columns, TRect(2, 2, 26, 8), TRect(2, 8, 26, 9));
    DeskTop->Insert(Dialog);
  }
  // Runs steps, each followed by noting the focused and the top item.
  std::vector<std::pair<int, int>> Follow(const std::vector<std::function<void()>>& actions) {
    // Noting is a step of its own because an action merely queues input: read in the same step,
    // the focus would still be the old one. The result has one pair for each action, in order, and
    // is complete once Script returns.
    std::vector<std::pair<int, int>> seen;
    std::vector<std::function<void()>> steps;
    for (const auto& action : actions) {
      steps.push_back(action);
      steps.push_back([&] { seen.emplace_back(Dialog->List->Focused, Dialog->List->TopItem); });
    }
    App.Script(steps);
    return seen;
  }

  // Puts the wheel event straight into the terminal's queue. A positive delta moves towards the
  // end of the list, a negative one towards its start.
  void Wheel(int x, int y, int delta) {
    TInputEvent wheel;
    wheel.Kind = TInputKind::MouseWheel;
    wheel.Cell = {x, y};
    wheel.WheelDelta = delta;
    Term.PushEvent(wheel);
  }

  // Term has to stay before App: App is built with a reference to it, and members are constructed
  // in order of declaration and destroyed in reverse.
  TMemoryTerminal Term;
  TTestApp App{Term};
  TPickDialog* Dialog = nullptr;
};

}  // namespace

TEST_F(ListBoxTest, OpensWithTheFirstItemFocusedAndTheBarAtTheTop) {
  Open();
  std::string shown;
  App.Script({[&] { shown = App.Region(0, 2, 40, 12); }});
  EXPECT_EQ(shown, R"(╔═[■]════════════ Pick ════════════════╗
║                                      ║
║  Apple            ▲                  ║
║  Avocado          ■                  ║
║  Banana           ▒                  ║
║  Blueberry        ▒                  ║
║  cherry           ▒                  ║
║  Date             ▼                  ║
║                                      ║
║                              OK    ▄ ║
║                            ▀▀▀▀▀▀▀▀▀ ║
╚══════════════════════════════════════╝
)");
  EXPECT_EQ(Term.AttrAt(ListX + 3, ListY), ListFocused);
  EXPECT_EQ(Term.AttrAt(ListX + 3, ListY + 1), ListNormal);
}

// The colour is read before Tab is pressed and again a step later, at the same cell, so the change
// comes from the focus moving away and not from another item.
TEST_F(ListBoxTest, FocusedItemShowsAsSelectedWhenTheListLosesTheFocus) {
  Open();
  uint8_t focusedThere = 0, focusedAway = 0;
  App.Script({[&] {
                focusedThere = Term.AttrAt(ListX + 3, ListY);
                App.Key(kbTab);
              },
              [&] { focusedAway = Term.AttrAt(ListX + 3, ListY); }});
  EXPECT_EQ(focusedThere, ListFocused);
  EXPECT_EQ(focusedAway, ListSelected);
}

// Keys in turn, each with the focused item and the top item after it, in a
// list of 20 items showing 6.
TEST_F(ListBoxTest, KeysMoveTheFocusAndScrollItIntoView) {
  // A page is five items, one less than the rows shown, and it moves the focus and the top
  // together: from 1 with top 0, PgDn gives 6 with top 5, so the focus keeps its row. End shows 14
  // to 19 with the focus on the last row. Down at the end and Up at the start change nothing, nor
  // does Right in a single column.
  struct TCase {
    uint16_t Key;
    int Focused, Top;
  };
  const TCase cases[] = {
      {kbUp, 0, 0},     {kbDown, 1, 0},   {kbPgDn, 6, 5},     {kbPgDn, 11, 10},
      {kbEnd, 19, 14},  {kbDown, 19, 14}, {kbPgUp, 14, 9},    {kbHome, 0, 0},
      {kbCtrlPgDn, 19, 14}, {kbCtrlPgUp, 0, 0}, {kbRight, 0, 0},
  };
  Open();
  std::vector<std::function<void()>> actions;
  for (const TCase& c : cases) actions.push_back([&, c] { App.Key(c.Key); });
  const auto seen = Follow(actions);
  // Stops here if a step is missing, since the loop below indexes cases by the position in seen.
  ASSERT_EQ(seen.size(), std::size(cases));
  for (size_t i = 0; i < seen.size(); ++i)
    EXPECT_EQ(seen[i], std::make_pair(cases[i].Focused, cases[i].Top)) << "step " << i;
}

// The search starts after the focused item and goes round: with Banana focused, b finds Blueberry,
// and the next B comes back to Banana. Each case therefore depends on the focus left by the one
// before it.
TEST_F(ListBoxTest, LetterFocusesTheNextItemStartingWithItInEitherCase) {
  struct TCase {
    char Letter;
    int Focused;
  };
  const TCase cases[] = {
      {'b', 2}, {'b', 3}, {'B', 2},   // Banana, Blueberry, round to Banana
      {'C', 4},                       // "cherry" in lower case
      {'p', 17}, {'p', 18}, {'p', 19}, {'p', 17},
      {'a', 0},                       // round past the end to Apple
  };
  Open();
  std::vector<std::function<void()>> actions;
  for (const TCase& c : cases)
    actions.push_back([&, c] { App.Key(static_cast<uint16_t>(c.Letter)); });
  const auto seen = Follow(actions);
  ASSERT_EQ(seen.size(), std::size(cases));
  // Only the focused item is compared; the top item is left to the other tests.
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i].first, cases[i].Focused) << cases[i].Letter;
}

TEST_F(ListBoxTest, LetterThatNoItemStartsWithIsLeftToOthers) {
  Open();
  // The event is handed to the list directly, so that it can be inspected afterwards. A handled
  // key would have been cleared to evNothing; this one must stay evKeyDown for other views to see.
  TEvent key = TEvent::Key('z');
  Dialog->List->HandleEvent(key);
  EXPECT_EQ(key.What, evKeyDown);
  EXPECT_EQ(Dialog->List->Focused, 0);
}

TEST_F(ListBoxTest, ClickFocusesAndOnlyADoubleClickOrSpaceChooses) {
  Open();
  std::vector<int> afterClick, afterDouble;
  App.Script({[&] { App.Click(ListX + 4, ListY + 3); },
              [&] {
                // A copy is taken because Chosen goes on growing in the steps that follow.
                afterClick = Dialog->Chosen;
                EXPECT_EQ(Dialog->List->Focused, 3);
                // Moves the clock well past the first click, so that it cannot count as part of
                // the double click that follows.
                App.NowMs += 2000;
                App.Click(ListX + 4, ListY + 4);
                App.Click(ListX + 4, ListY + 4);
              },
              [&] {
                afterDouble = Dialog->Chosen;
                // The choice follows the focus: Down moves it from 4 to 5, and Space then adds 5
                // to the items chosen.
                App.Key(kbDown);
                App.Key(kbSpace);
              }});
  EXPECT_EQ(afterClick, std::vector<int>{});
  EXPECT_EQ(afterDouble, std::vector<int>{4});
  EXPECT_EQ(Dialog->Chosen, (std::vector<int>{4, 5}));
}

// Row 4 lies below a list of two items. The clicks bring the focus to the last item, 1, but no
// choice is broadcast, since neither click hit an item.
TEST_F(ListBoxTest, DoubleClickBelowTheLastItemChoosesNothing) {
  Open();
  Dialog->List->NewList({"One", "Two"});
  App.Script({[&] {
    App.Click(ListX + 4, ListY + 4);
    App.Click(ListX + 4, ListY + 4);
  }});
  EXPECT_EQ(Dialog->Chosen, std::vector<int>{});
  EXPECT_EQ(Dialog->List->Focused, 1);
}

// A wheel notch moves three items, 0 to 3, and the arrow one, to 4. The page is five, to 9, and
// scrolls just far enough to show it in the last row: 9 - 5 = 4. The up arrow gives 8, which is in
// view already, so the top stays at 4.
TEST_F(ListBoxTest, WheelAndScrollBarMoveTheFocus) {
  Open();
  const auto seen = Follow({
      [&] { Wheel(ListX + 3, ListY + 1, +1); },
      [&] { App.Click(BarX, ListY + ListRows - 1); },  // the down arrow
      [&] { App.Click(BarX, ListY + 3); },             // the page below the thumb
      [&] { App.Click(BarX, ListY); },                 // the up arrow
  });
  const std::vector<std::pair<int, int>> expected = {{3, 0}, {4, 0}, {9, 4}, {8, 4}};
  EXPECT_EQ(seen, expected);
}

// Going down, item 6 forces the top to 1. Going back, 3 is still visible and the top stays; 0 is
// not, so it drops to 0. The last notch has nowhere to go and leaves both at 0.
TEST_F(ListBoxTest, WheelUpStopsAtTheFirstItem) {
  Open();
  const auto seen = Follow({
      [&] { Wheel(ListX + 3, ListY, +1); },
      [&] { Wheel(ListX + 3, ListY, +1); },
      [&] { Wheel(ListX + 3, ListY, -1); },
      [&] { Wheel(ListX + 3, ListY, -1); },
      [&] { Wheel(ListX + 3, ListY, -1); },
  });
  const std::vector<std::pair<int, int>> expected = {{3, 0}, {6, 1}, {3, 1}, {0, 0}, {0, 0}};
  EXPECT_EQ(seen, expected);
}

// Row 8 is below the six rows of the list, and the button stays down there. The move alone leaves
// the focus at 2; it then advances by one each time the clock does. From item 6 on the top
// follows, keeping the focus in the last row. The release neither moves the focus nor chooses an
// item.
TEST_F(ListBoxTest, HeldButtonBelowTheListScrollsOneItemATick) {
  Open();
  std::vector<std::function<void()>> actions = {[&] {
    App.Mouse(TInputKind::MouseDown, ListX + 3, ListY + 2, mbLeftButton);
    App.Mouse(TInputKind::MouseMove, ListX + 3, ListY + ListRows + 2, mbLeftButton);
  }};
  for (int tick = 0; tick < 6; ++tick) actions.push_back([&] { App.NowMs += 1000; });
  actions.push_back([&] { App.Mouse(TInputKind::MouseUp, ListX + 3, ListY + ListRows + 2, 0); });
  const auto seen = Follow(actions);
  const std::vector<std::pair<int, int>> expected = {{2, 0}, {3, 0}, {4, 0}, {5, 0},
                                                     {6, 1}, {7, 2}, {8, 3}, {8, 3}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(Dialog->Chosen, std::vector<int>{});
}

// A column holds six items, so Right and Left move by 6, and the top moves by whole columns: 0, 6,
// 12. Left from 12 to 6 keeps top 6, as that column is still shown. PgDn moves by both columns, 6
// to 18, and End stops at 19, in view already. The first action just takes the picture, so its
// pair is the opening state.
TEST_F(ListBoxTest, TwoColumnsShowDividersAndSideKeysMoveByAColumn) {
  Open(2);
  std::string shown;
  const auto seen = Follow({
      [&] { shown = App.Region(ListX, ListY, 24, ListRows + 1); },
      [&] { App.Key(kbRight); },
      [&] { App.Key(kbRight); },
      [&] { App.Key(kbLeft); },
      [&] { App.Key(kbPgDn); },
      [&] { App.Key(kbEnd); },
  });
  EXPECT_EQ(shown, R"( Apple      │ Elderberry
 Avocado    │ Fig       
 Banana     │ Grape     
 Blueberry  │ Guava     
 cherry     │ Kiwi      
 Date       │ Lemon     
◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►
)");
  const std::vector<std::pair<int, int>> expected = {{0, 0}, {6, 0}, {12, 6}, {6, 6},
                                                     {18, 12}, {19, 12}};
  EXPECT_EQ(seen, expected);
}

// The list is emptied before the script runs. With no item to focus, Down and Space must pass
// without a broadcast.
TEST_F(ListBoxTest, EmptyListSaysSoAndKeysChooseNothing) {
  Open();
  Dialog->List->NewList({});
  std::string row;
  App.Script({[&] {
                row = App.Region(ListX, ListY, 18, 1);
                App.Key(kbDown);
                App.Key(kbSpace);
              }});
  EXPECT_EQ(row, " <empty>          \n");
  EXPECT_EQ(Dialog->Chosen, std::vector<int>{});
}

// The record holds a pointer to the items and the number of the focused one. SetData must bring
// the range into line with the four strings as well as moving the focus.
TEST_F(ListBoxTest, DataRecordSetsTheItemsAndTheFocusAndGivesTheFocusBack) {
  Open();
  const std::vector<std::string> items = {"North", "East", "South", "West"};
  TListBoxRec in{&items, 2};
  Dialog->List->SetData(&in);
  EXPECT_EQ(Dialog->List->List(), items);
  EXPECT_EQ(Dialog->List->Range, 4);
  EXPECT_EQ(Dialog->List->Focused, 2);
  Dialog->List->FocusItemNum(3);
  // Selection starts as 0, so the 3 read below can only have come from the list. Items must still
  // point at the same vector afterwards.
  TListBoxRec out{&items, 0};
  Dialog->List->GetData(&out);
  EXPECT_EQ(out.Selection, 3);
  EXPECT_EQ(out.Items, &items);
}

// The types are registered before anything is stored, because the reader makes objects by their
// registered types. Item 7 is focused so that the top is not 0: with six rows it has to be 7 - 5 =
// 2.
TEST_F(ListBoxTest, StoredListBoxComesBackWithItsItemsFocusAndBar) {
  RegisterViewTypes();
  RegisterDialogTypes();
  Open();
  Dialog->List->FocusItemNum(7);
  TOutStream out;
  out.WriteObject(Dialog);
  TInStream in(out.TakeBytes());
  std::unique_ptr<TDialog> copy = in.ReadObjectAs<TDialog>();
  ASSERT_TRUE(copy);
  ASSERT_TRUE(in.Good());
  TListBox* list = nullptr;
  TScrollBar* bar = nullptr;
  // The copy is held as a plain TDialog, without the List and Bar members of TPickDialog, so its
  // views are searched by type. There is one of each in it.
  for (TView* v : copy->TabOrder()) {
    if (auto* l = dynamic_cast<TListBox*>(v)) list = l;
    if (auto* b = dynamic_cast<TScrollBar*>(v)) bar = b;
  }
  ASSERT_TRUE(list && bar);
  EXPECT_EQ(list->List(), Fruits);
  EXPECT_EQ(list->Focused, 7);
  EXPECT_EQ(list->TopItem, 2);
  // The list must point at the bar inside the copy, not at the original dialog's bar, so the link
  // between the two views has to survive storing.
  EXPECT_EQ(list->VScrollBar, bar);
  EXPECT_EQ(bar->Value, 7);
}

TEST_F(ListBoxTest, StoredListBoxWhoseCountDisagreesWithItsRangeIsRefused) {
  RegisterViewTypes();
  RegisterDialogTypes();
  Open();
  // Twenty strings stored under a range of three.
  Dialog->List->SetRange(3);
  TOutStream wrong;
  // SetRange changed the count but left the strings alone, and the two are written as they stand.
  // The reader has to notice the mismatch, return null and leave the stream marked as failed.
  wrong.WriteObject(Dialog->List);
  TInStream in(wrong.TakeBytes());
  EXPECT_EQ(in.ReadObject(), nullptr);
  EXPECT_FALSE(in.Good());
}

TEST_F(ListBoxTest, SideBarOfAOneColumnListShiftsTheTexts) {
  Open();
  auto* side = new TScrollBar(TRect(2, 8, 20, 9));
  // Value 0, range 0 to 10, a page of 5 and an arrow step of 1, so two clicks on the arrow give 2.
  side->SetParams(0, 0, 10, 5, 1);
  Dialog->Insert(side);
  Dialog->List->HScrollBar = side;
  Dialog->List->Select();
  std::vector<std::string> rows;
  App.Script({[&] { App.Click(ListX + 17, ListY + ListRows); },  // the right arrow, twice
              [&] { App.Click(ListX + 17, ListY + ListRows); },
              [&] { rows.push_back(App.Region(ListX, ListY, 18, 3)); }});
  EXPECT_EQ(side->Value, 2);
  ASSERT_EQ(rows.size(), 1u);
  // Each text loses its first two characters, "Apple" becoming "ple", while the blank at the left
  // edge of the row stays in place.
  EXPECT_EQ(rows[0], R"( ple              
 ocado            
 nana             
)");
}
