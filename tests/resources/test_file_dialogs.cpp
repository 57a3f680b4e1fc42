// The stored file dialogs, read back from the built store: their titles,
// sizes, help contexts, controls in tab order with their bounds and ties,
// the history list of each name line and the first focus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "built_store.h"
#include "resources/program_codes.h"
#include "tv/button.h"
#include "tv/file_dialog.h"
#include "tv/file_info_pane.h"
#include "tv/file_input_line.h"
#include "tv/file_list.h"
#include "tv/frame.h"
#include "tv/history.h"
#include "tv/label.h"
#include "tv/scroll_bar.h"

namespace {

// Holds only what differs between the two dialogs. Everything they share, such as size, bounds and
// control order, is written once in the layout test.
struct TFileDialogLayout {
  std::string_view Key;
  std::string Title;
  uint16_t HelpCtx;
  std::string OpenText;
  uint8_t HistoryId;
};

// GoogleTest finds this overload through the parameter's namespace and names a failing case by its
// key. Without it the parameter would be printed as raw bytes.
void PrintTo(const TFileDialogLayout& layout, std::ostream* out) { *out << layout.Key; }

// Typed by hand from the documented layouts.
const TFileDialogLayout Layouts[] = {
    {rkOpenDialog, "Open a File", 2000, "~O~pen", 100},
    {rkSaveAsDialog, "Save File As", 2001, "O~K~", 101},
};

// The frame is left out, so the positions in the tests count controls only.
std::vector<TView*> Controls(const TDialog& dialog) {
  std::vector<TView*> controls;
  for (TView* view : dialog.TabOrder())
    if (!dynamic_cast<TFrame*>(view)) controls.push_back(view);
  return controls;
}

// Fetches one control with its type and bounds checked. A wrong type records a failure and gives
// null, so callers have to test the result before using it; wrong bounds are recorded too, but the
// view is still returned. A position past the end throws from at().
template <class T>
T* As(const std::vector<TView*>& controls, size_t at, const TRect& bounds) {
  auto* view = dynamic_cast<T*>(controls.at(at));
  EXPECT_NE(view, nullptr) << "control " << at;
  if (view) {
    EXPECT_EQ(view->GetBounds(), bounds) << "control " << at;
  }
  return view;
}

void ExpectButton(const std::vector<TView*>& controls, size_t at, const TRect& bounds,
                  const std::string& title, uint16_t command, bool isDefault) {
  auto* button = As<TButton>(controls, at, bounds);
  // As has already recorded the failure, so there is nothing to add here.
  if (!button) return;
  EXPECT_EQ(button->Title, title);
  EXPECT_EQ(button->Command, command);
  // Compared as a plain yes or no, so other bits in Flags do not disturb the result.
  EXPECT_EQ((button->Flags & bfDefault) != 0, isDefault);
}

// Each TEST_P on this fixture runs once per entry of Layouts, and each run loads a store of its
// own.
class StoredFileDialog : public ::testing::TestWithParam<TFileDialogLayout> {
protected:
  void SetUp() override { ASSERT_TRUE(LoadBuiltStore(Store)); }
  TResourceFile Store;
};

TEST_P(StoredFileDialog, HasTheFileDialogsLayout) {
  const TFileDialogLayout& layout = GetParam();
  std::unique_ptr<TFileDialog> dialog = Store.GetAs<TFileDialog>(layout.Key);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Title, layout.Title);
  EXPECT_EQ(dialog->Size, (TPoint{49, 19}));
  EXPECT_EQ(dialog->HelpCtx, layout.HelpCtx);
  EXPECT_EQ(dialog->Flags, wfMove | wfClose);
  // Compared with the whole mask, so every bit of ofCentered has to be set; a test for nonzero
  // would accept just one of them.
  EXPECT_EQ(dialog->Options & ofCentered, ofCentered);
  EXPECT_EQ(dialog->WildCard, "*.*");
  const std::vector<TView*> controls = Controls(*dialog);
  // Fatal, because the checks below address positions 0 to 9.
  ASSERT_EQ(controls.size(), 10u);

  auto* name = As<TFileInputLine>(controls, 0, TRect(3, 3, 31, 4));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->MaxLen, 79);
  // The name line starts out with the same pattern as the dialog's WildCard.
  EXPECT_EQ(name->Data, "*.*");
  auto* nameLabel = As<TLabel>(controls, 1, TRect(2, 2, 7, 3));
  ASSERT_NE(nameLabel, nullptr);
  EXPECT_EQ(nameLabel->Text, "~N~ame");
  EXPECT_EQ(nameLabel->Link, name);
  auto* history = As<THistory>(controls, 2, TRect(31, 3, 34, 4));
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(history->Link, name);
  EXPECT_EQ(history->HistoryId, layout.HistoryId);
  auto* bar = As<TScrollBar>(controls, 3, TRect(3, 14, 34, 15));
  ASSERT_NE(bar, nullptr);
  // The bar lies along the bottom of the two-column list and is horizontal, yet the list holds it
  // as its VScrollBar, as checked below.
  EXPECT_FALSE(bar->Vertical());
  auto* list = As<TFileList>(controls, 4, TRect(3, 6, 34, 14));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->NumCols, 2);
  EXPECT_EQ(list->VScrollBar, bar);
  auto* filesLabel = As<TLabel>(controls, 5, TRect(2, 5, 8, 6));
  ASSERT_NE(filesLabel, nullptr);
  EXPECT_EQ(filesLabel->Text, "~F~iles");
  EXPECT_EQ(filesLabel->Link, list);
  ExpectButton(controls, 6, TRect(35, 3, 46, 5), layout.OpenText, cmFileOpen, true);
  ExpectButton(controls, 7, TRect(35, 6, 46, 8), "Cancel", cmCancel, false);
  ExpectButton(controls, 8, TRect(35, 9, 46, 11), "Help", cmHelp, false);
  auto* pane = As<TFileInfoPane>(controls, 9, TRect(1, 16, 48, 18));
  ASSERT_NE(pane, nullptr);
  // The pane only shows information. Because it cannot be selected, Tab passes it by, which the
  // walk test relies on.
  EXPECT_EQ(pane->Options & ofSelectable, 0);
  // The dialog's own pointers have to name the controls found in the tab order, and the name line
  // has to have the first focus.
  EXPECT_EQ(dialog->FileName, name);
  EXPECT_EQ(dialog->FileList, list);
  EXPECT_EQ(dialog->InfoPane, pane);
  EXPECT_EQ(dialog->Current, name);
}

// Tab walks the name line, the list and the three buttons, and wraps.
TEST_P(StoredFileDialog, TabWalksTheSelectableControlsInOrder) {
  std::unique_ptr<TFileDialog> dialog = Store.GetAs<TFileDialog>(GetParam().Key);
  ASSERT_NE(dialog, nullptr);
  const std::vector<TView*> controls = Controls(*dialog);
  std::vector<TView*> walked;
  // Six rounds for five stops: Current is noted before each move, so the sixth note shows the wrap
  // back to the name line. The labels at 1 and 5, the history button at 2, the scroll bar at 3 and
  // the pane at 9 have to be passed over.
  for (int i = 0; i < 6; ++i) {
    walked.push_back(dialog->Current);
    dialog->SelectNext(true);
  }
  EXPECT_EQ(walked, (std::vector<TView*>{controls[0], controls[4], controls[6], controls[7], controls[8],
                                          controls[0]}));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, StoredFileDialog, ::testing::ValuesIn(Layouts));

// Checks both the key and the type: Contains finds the entry, while GetAs has to read it back as a
// TFileDialog.
TEST(StoredFileDialogs, StoreHoldsBothFileDialogsUnderTheirKeys) {
  TResourceFile store;
  ASSERT_TRUE(LoadBuiltStore(store));
  for (std::string_view key : {rkOpenDialog, rkSaveAsDialog}) {
    EXPECT_TRUE(store.Contains(key)) << key;
    EXPECT_NE(store.GetAs<TFileDialog>(key), nullptr) << key;
  }
}

}  // namespace
