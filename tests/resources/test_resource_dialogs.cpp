#include <gtest/gtest.h>

#include <vector>

#include "resources/build_resources.h"
#include "resources/program_codes.h"
#include "tv/button.h"
#include "tv/dialog.h"
#include "tv/frame.h"
#include "tv/static_text.h"

namespace {

class ResourceDialogsTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterResourceTypes();
    TResourceFile built;
    ASSERT_TRUE(BuildResources(built));
    ASSERT_TRUE(Store.Load(built.Bytes()));
  }

  // The dialog's controls in tab order, without its frame.
  static std::vector<TView*> Controls(const TDialog& dialog) {
    std::vector<TView*> controls;
    for (TView* view : dialog.TabOrder())
      if (!dynamic_cast<TFrame*>(view)) controls.push_back(view);
    return controls;
  }

  static TRect Bounds(const TView& view) { return TRect(view.Origin, view.Origin + view.Size); }

  TResourceFile Store;
};

TEST_F(ResourceDialogsTest, AboutDialogLayout) {
  std::unique_ptr<TDialog> about = Store.GetAs<TDialog>(rkAboutDialog);
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->Title, "About Vorna");
  EXPECT_EQ(about->Size, (TPoint{50, 15}));
  EXPECT_EQ(about->HelpCtx, 2007);
  EXPECT_EQ(about->Flags, wfMove | wfClose);
  EXPECT_EQ(about->Options & ofCentered, ofCentered);
  EXPECT_NE(about->Frame, nullptr);

  std::vector<TView*> controls = Controls(*about);
  ASSERT_EQ(controls.size(), 2u);
  auto* text = dynamic_cast<TStaticText*>(controls[0]);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(Bounds(*text), TRect(1, 1, 49, 11));
  auto* ok = dynamic_cast<TButton*>(controls[1]);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(Bounds(*ok), TRect(20, 12, 30, 14));
  EXPECT_EQ(ok->Title, "O~k~");
  EXPECT_EQ(ok->Command, cmOK);
  EXPECT_EQ(ok->Flags & bfDefault, bfDefault);
  EXPECT_EQ(about->Current, ok);
}

TEST_F(ResourceDialogsTest, AboutTextIsTenCentredLines) {
  std::unique_ptr<TDialog> about = Store.GetAs<TDialog>(rkAboutDialog);
  ASSERT_NE(about, nullptr);
  auto* text = dynamic_cast<TStaticText*>(Controls(*about).at(0));
  ASSERT_NE(text, nullptr);
  const std::vector<std::string> expected = {
      "", "V O R N A", "", "Graph Editor and Analyser Program", "", "Version 1.0a", "", "", "",
      "Text-mode framework by the VORNA project"};
  std::vector<TTextLine> lines = WrapText(text->Text, text->Size.X);
  ASSERT_EQ(lines.size(), expected.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].Text, expected[i]) << "line " << i;
    EXPECT_TRUE(lines[i].Centred) << "line " << i;
  }
}

TEST_F(ResourceDialogsTest, StoreHoldsTheKeysBuiltSoFar) {
  for (std::string_view key : {rkMenuBar, rkStatusLine, rkStrings, rkAboutDialog}) {
    EXPECT_TRUE(Store.Contains(key)) << key;
    EXPECT_NE(Store.Get(key), nullptr) << key;
  }
}

}  // namespace
