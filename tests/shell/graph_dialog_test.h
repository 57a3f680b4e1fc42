// The fixture of the Graph menu's commands that run a dialog of their own:
// the application over an example graph, the entry opened by its hot
// letter with the graphics screen lent from the test, the dialog's place on
// the screen, and its content as the entry opens it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/graphics_mode.h"
#include "shell_test_app.h"
#include "test_files.h"
#include "test_support/lent_screen.h"

// Where a dialog stands when centred on the 80 by 25 screen's desktop, and
// the entry's hot letter in the Graph menu.
struct TGraphDialog {
  char HotLetter;
  int X, Y, Width, Height;
};

class TGraphDialogTest : public ::testing::Test {
protected:
  explicit TGraphDialogTest(TGraphDialog dialog,
                            std::vector<std::string> arguments = {ExamplePath("weighted.grf").string()})
      : Place(dialog), App(Term, std::move(arguments)) {}

  std::function<void()> CloseAbout() {
    return [this] { App.Key(kbEnter); };
  }
  // Graph and the entry's hot letter; the graphics screen is the opener's,
  // or else Graphics lent.
  void OpenDialog() {
    SetGraphicsScreenOpener(Opener ? Opener : LendScreen(Graphics, Opened));
    App.Key(kbAltG);
    App.Key(static_cast<uint8_t>(Place.HotLetter));
  }
  // The radio button or check box `item` places below the focused one.
  void Choose(int item) {
    for (int i = 0; i < item; ++i) App.Key(kbDown);
  }
  std::string Dialog() const { return ScreenRegion(Term, Place.X, Place.Y, Place.Width, Place.Height); }
  // The dialog as the entry opens it, closed again with Esc.
  std::string DialogAsOpened() {
    std::string dialog;
    App.Script({CloseAbout(),
                [&] { OpenDialog(); },
                [&] {
                  dialog = Dialog();
                  App.Key(kbEsc);
                }});
    return dialog;
  }

  TGraphDialog Place;
  TMemoryTerminal Term;
  TMemoryPresenter Graphics;
  int Opened = 0;
  TGraphicsScreenOpener Opener;
  TShellTestApp App;
};
