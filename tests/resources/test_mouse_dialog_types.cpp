/*
 * Exercises the mouse options dialog and its click test text as working objects and not just as
 * layouts. The dialog is read from the built store while the global DoubleDelay holds a chosen
 * value, then driven with events, and the global is checked for the effect. Because the dialog
 * writes to that global, the fixture saves it before each test and restores it after. Other tests
 * write the objects to a stream and read them back, once with a damaged control number.
 */
#include <gtest/gtest.h>

#include "built_store.h"
#include "resources/click_test_text.h"
#include "resources/mouse_options_dialog.h"
#include "resources/program_codes.h"
#include "tv/globals.h"

namespace {

// Loads the stored mouse dialog with a given double-click delay in force.
class MouseDialogTypesTest : public ::testing::Test {
protected:
  void SetUp() override {
    SavedDelay = DoubleDelay;
    ASSERT_TRUE(LoadBuiltStore(Store));
  }
  void TearDown() override { DoubleDelay = SavedDelay; }

  // The delay has to be set before the dialog is read, because loading copies it into OldDelay and
  // the bar.
  std::unique_ptr<TMouseOptionsDialog> Load(uint16_t delay) {
    DoubleDelay = delay;
    return Store.GetAs<TMouseOptionsDialog>(rkMouseDialog);
  }

  // Sets the bar and then hands the dialog the change broadcast directly, naming the bar as its
  // source. The dialog has to consume the event.
  static void MoveBar(TMouseOptionsDialog& dialog, int value) {
    dialog.DelayBar->SetValue(value);
    TEvent changed = TEvent::Command(evBroadcast, cmScrollBarChanged, dialog.DelayBar);
    dialog.HandleEvent(changed);
    EXPECT_EQ(changed.What, evNothing);
  }

  TResourceFile Store;
  uint16_t SavedDelay = 0;
};

TEST_F(MouseDialogTypesTest, LoadingShowsTheDelayInForce) {
  std::unique_ptr<TMouseOptionsDialog> dialog = Load(13);
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->DelayBar, nullptr);
  EXPECT_EQ(dialog->OldDelay, 13);
  EXPECT_EQ(dialog->DelayBar->Value, 13);
  EXPECT_EQ(dialog->Current, dialog->DelayBar);
}

TEST_F(MouseDialogTypesTest, MovingTheBarSetsTheDelayAtOnce) {
  std::unique_ptr<TMouseOptionsDialog> dialog = Load(8);
  ASSERT_NE(dialog, nullptr);
  MoveBar(*dialog, 20);
  EXPECT_EQ(DoubleDelay, 20);
  MoveBar(*dialog, 1);
  EXPECT_EQ(DoubleDelay, 1);
}

TEST_F(MouseDialogTypesTest, CancelRestoresTheOldDelay) {
  std::unique_ptr<TMouseOptionsDialog> dialog = Load(8);
  ASSERT_NE(dialog, nullptr);
  MoveBar(*dialog, 17);
  TEvent cancel = TEvent::Command(evCommand, cmCancel);
  dialog->HandleEvent(cancel);
  // 17 was in force after the move; Cancel has to bring back the 8 noted at loading.
  EXPECT_EQ(DoubleDelay, 8);
}

TEST_F(MouseDialogTypesTest, DelayBarNumberThatNamesNoScrollBarFailsTheLoad) {
  std::unique_ptr<TMouseOptionsDialog> dialog = Load(8);
  ASSERT_NE(dialog, nullptr);
  TOutStream out;
  out.WriteObject(dialog.get());
  std::vector<uint8_t> bytes = out.TakeBytes();
  for (uint16_t number : {0, 3, 99}) {  // none, the label, beyond the controls
    // The bar's control number is the last word of the stored dialog. Only its low byte is
    // replaced, which is enough for the values tried, as all are below 256.
    bytes[bytes.size() - 2] = static_cast<uint8_t>(number);
    TInStream in(bytes);
    EXPECT_EQ(in.ReadObject(), nullptr) << number;
    EXPECT_FALSE(in.Good()) << number;
  }
}

TEST_F(MouseDialogTypesTest, DoubleClickSwitchesTheTestText) {
  TClickTestText text(TRect(0, 0, 27, 1), "Fast       Medium      Slow");
  TEvent single;
  single.What = evMouseDown;
  single.Mouse.Buttons = 1;
  text.HandleEvent(single);
  EXPECT_FALSE(text.Clicked);
  EXPECT_EQ(single.What, evNothing);  // consumed all the same
  TEvent twice = {};
  twice.What = evMouseDown;
  twice.Mouse.Buttons = 1;
  twice.Mouse.EventFlags = meDoubleClick;
  text.HandleEvent(twice);
  EXPECT_TRUE(text.Clicked);
  EXPECT_EQ(twice.What, evNothing);
}

TEST_F(MouseDialogTypesTest, TestTextStoresClicked) {
  TClickTestText text(TRect(0, 0, 27, 1), "Fast");
  text.Clicked = true;
  TOutStream out;
  out.WriteObject(&text);
  TInStream in(out.Bytes());
  std::unique_ptr<TClickTestText> back = in.ReadObjectAs<TClickTestText>();
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->Clicked);
  EXPECT_EQ(back->Text, "Fast");
}

}  // namespace
