// Views written to a stream and read back: menus with submenus, status
// line definitions, dialogs with their controls; damaged data reads as
// nothing instead of crashing.
#include "tv/button.h"
#include "tv/dialog.h"
#include "tv/static_text.h"
#include "tv/stream.h"
#include "tv/view_types.h"
#include "tv_test_app.h"

namespace {

class StoredViewsTest : public ::testing::Test {
protected:
  StoredViewsTest() {
    // Reading finds a type by its number in the registry, so the view, menu and dialog types have
    // to be known before a test reads anything back.
    RegisterViewTypes();
    RegisterMenuTypes();
    RegisterDialogTypes();
  }
  // Gives the object in its framed form, type number and byte count before the body, so the bytes
  // can go straight to ReadObject.
  static std::vector<uint8_t> Store(const TStreamable& object) {
    TOutStream out;
    out.WriteObject(&object);
    return out.TakeBytes();
  }
  // The caller owns the dialog: a test wraps it in a unique_ptr or releases it to the desktop.
  static TDialog* MakeDialog() {
    auto* d = new TDialog(TRect(10, 5, 40, 13), "Stored");
    d->HelpCtx = 2007;
    d->Insert(new TStaticText(TRect(2, 2, 28, 3), "\x03" "Hello"));
    d->Insert(new TButton(TRect(4, 4, 14, 6), "O~K~", cmOK, bfDefault));
    d->Insert(new TButton(TRect(16, 4, 26, 6), "Cancel", cmCancel, bfNormal));
    d->SelectNext(true);
    return d;
  }

  // Term stands before App because App is constructed with it and must be destroyed first.
  TMemoryTerminal Term;
  TTestApp App{Term};
};

TEST_F(StoredViewsTest, MenuBarKeepsEntriesSubmenusAndShortcuts) {
  std::vector<uint8_t> bytes = Store(*MenuBar);
  TInStream in(bytes);
  std::unique_ptr<TMenuBar> copy = in.ReadObjectAs<TMenuBar>();
  ASSERT_TRUE(copy);
  EXPECT_TRUE(in.Good());
  EXPECT_EQ(copy->GetBounds(), MenuBar->GetBounds());
  ASSERT_EQ(copy->Menu->Items.size(), 2u);
  const TMenuItem& file = copy->Menu->Items[0];
  EXPECT_EQ(file.Name, "~F~ile");
  EXPECT_EQ(file.HelpCtx, 1100);
  ASSERT_TRUE(file.SubMenu);
  ASSERT_EQ(file.SubMenu->Items.size(), 4u);
  const TMenuItem& exit = file.SubMenu->Items[3];
  EXPECT_EQ(exit.Name, "E~x~it");
  EXPECT_EQ(exit.Command, cmQuit);
  EXPECT_EQ(exit.KeyCode, kbAltX);
  EXPECT_EQ(exit.HelpCtx, 0xFF08);
  EXPECT_EQ(exit.Param, "Alt+X");
  EXPECT_TRUE(file.SubMenu->Items[2].IsSeparator());
  // Storing the copy again must give the same bytes, which also covers stored fields that are not
  // compared one by one above.
  EXPECT_EQ(Store(*copy), bytes);
}

TEST_F(StoredViewsTest, StatusLineKeepsItsDefinitions) {
  std::vector<uint8_t> bytes = Store(*StatusLine);
  TInStream in(bytes);
  std::unique_ptr<TStatusLine> copy = in.ReadObjectAs<TStatusLine>();
  ASSERT_TRUE(copy);
  ASSERT_EQ(copy->Defs.size(), 2u);
  EXPECT_EQ(copy->Defs[1].Min, 1000);
  EXPECT_EQ(copy->Defs[1].Max, 0xFFFF);
  ASSERT_EQ(copy->Defs[0].Items.size(), 9u);
  EXPECT_EQ(copy->Defs[0].Items[1].Text, "~F3~ Open");
  EXPECT_EQ(copy->Defs[0].Items[1].KeyCode, kbF3);
  EXPECT_EQ(copy->Defs[0].Items[3].Text, "");
  EXPECT_EQ(copy->Defs[0].Items[3].Command, cmMenu);
  EXPECT_EQ(Store(*copy), bytes);
}

TEST_F(StoredViewsTest, DialogReadBackLooksAndWorksLikeTheOriginal) {
  std::unique_ptr<TDialog> original(MakeDialog());
  std::vector<uint8_t> bytes = Store(*original);
  std::string originalScreen, copyScreen;
  uint16_t result = 0;
  // Reads the copy only when the dialog is to run; release() gives up ownership to ExecuteDialog.
  App.RunMessage = [&] {
    TInStream in(bytes);
    return App.ExecuteDialog(in.ReadObjectAs<TDialog>().release(), nullptr);
  };
  App.Script({[&] {
                DeskTop->Insert(original.release());
              },
              [&] {
                originalScreen = Term.Text();
                // The original has to go before the copy opens, or the second screen would show
                // two dialogs and the texts could not be compared.
                DeskTop->Destroy(DeskTop->Current);
                TEvent e = TEvent::Command(evCommand, cmTestMessage);
                App.PutEvent(e);
              },
              [&] {
                copyScreen = Term.Text();
                // Enter presses the default button, so cmOK shows that the copy kept its bfDefault
                // flag and its command.
                App.Key(kbEnter);
              }});
  result = App.LastMessageResult;
  EXPECT_EQ(copyScreen, originalScreen);
  EXPECT_NE(copyScreen.find("Hello"), std::string::npos);
  EXPECT_EQ(result, cmOK);
}

TEST_F(StoredViewsTest, EveryTruncationReadsAsNothing) {
  std::unique_ptr<TDialog> dialog(MakeDialog());
  std::vector<std::vector<uint8_t>> stored = {Store(*dialog), Store(*MenuBar), Store(*StatusLine)};
  for (const std::vector<uint8_t>& bytes : stored) {
    // Stops one byte short of the full size, so only true prefixes are tried, beginning with no
    // bytes at all.
    for (size_t n = 0; n < bytes.size(); ++n) {
      TInStream in(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(n)));
      EXPECT_EQ(in.ReadObject(), nullptr) << n;
      EXPECT_FALSE(in.Good());
    }
  }
}

TEST_F(StoredViewsTest, AbsurdCountsAreRefused) {
  TOutStream out;
  // Writes just the TView part that precedes the entry count in a menu bar's body.
  TView(TRect(0, 0, 80, 1)).TView::Write(out);
  out.WriteU16(0xFFFF);  // menu entries that are not there
  TOutStream object;
  object.WriteU16(TMenuBar::StreamTypeNumber);
  // The byte count is the true size of the body, so the frame itself is in order and the refusal
  // has to come from the entry count of 65535.
  object.WriteU32(static_cast<uint32_t>(out.Bytes().size()));
  object.WriteBytes(out.Bytes());
  TInStream in(object.TakeBytes());
  EXPECT_EQ(in.ReadObject(), nullptr);
}

}  // namespace
