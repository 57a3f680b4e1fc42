/*
 * Builds the about box: one centred static text and one default button that issues cmOK.
 */
#include "resources/dialogs.h"

#include "resources/program_codes.h"
#include "tv/button.h"
#include "tv/static_text.h"

namespace {

// Ten lines, each centred (a line starting with character 3 is centred).
constexpr const char* AboutText =
    "\x03\n"
    "\x03V O R N A\n"
    "\x03\n"
    "\x03Graph Editor and Analyser Program\n"
    "\x03\n"
    "\x03Version 1.0a\n"
    "\x03\n"
    "\x03\n"
    "\x03\n"
    "\x03Text-mode framework by the VORNA project";

}  // namespace

std::unique_ptr<TDialog> MakeAboutDialog() {
  auto dialog = std::make_unique<TDialog>(TRect(0, 0, 50, 15), "About Vorna");
  dialog->Options |= ofCentered;
  dialog->HelpCtx = hcAboutDialog;
  // The text covers rows 1 to 10, one for each of the ten lines; a longer text needs a taller
  // rectangle here, and the button starts at row 12.
  dialog->Insert(new TStaticText(TRect(1, 1, 49, 11), AboutText));
  dialog->Insert(new TButton(TRect(20, 12, 30, 14), "O~k~", cmOK, bfDefault));
  dialog->SelectNext(true);
  return dialog;
}
