/*
 * Builds a dialog sized to its message and runs it modally. MakeMessageBox picks the buttons from
 * the flags, measures and wraps the text, then places both; MessageBox runs the result on the
 * desktop, or on the application if there is no desktop, and deletes it.
 */
#include "tv/message_box.h"

#include <algorithm>
#include <vector>

#include "tv/button.h"
#include "tv/desktop.h"
#include "tv/dialog.h"
#include "tv/globals.h"
#include "tv/program.h"
#include "tv/static_text.h"

namespace {
constexpr const char* Titles[] = {"Warning", "Error", "Information", "Confirm"};

struct TButtonSpec {
  uint16_t Flag;
  const char* Title;
  uint16_t Command;
};
// The order here is the order on screen, and the first button chosen becomes the default.
constexpr TButtonSpec Buttons[] = {
    {mfYesButton, "~Y~es", cmYes},
    {mfNoButton, "~N~o", cmNo},
    {mfOKButton, "O~K~", cmOK},
    {mfCancelButton, "Cancel", cmCancel},
};

constexpr int ButtonWidth = 10;
constexpr int ButtonGap = 2;
constexpr int MinTextWidth = 26;
constexpr int MaxTextWidth = 56;

// Centres every line, as message texts read best that way.
std::string Centred(const std::string& text) {
  std::string out = "\x03";
  for (char c : text) {
    out += c;
    if (c == '\n') out += '\x03';
  }
  return out;
}
}  // namespace

TDialog* MakeMessageBox(const std::string& text, uint16_t flags, int deskWidth, int deskHeight) {
  std::vector<TButtonSpec> chosen;
  for (const TButtonSpec& b : Buttons)
    if (flags & b.Flag) chosen.push_back(b);
  // No gap follows the last button: two take 2 * 12 - 2 = 22 columns.
  int buttonsWidth = static_cast<int>(chosen.size()) * (ButtonWidth + ButtonGap) - ButtonGap;

  int longest = 0;
  size_t start = 0;
  // The <= lets an empty text, or an empty last line, be measured once before start passes the
  // end.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    longest = std::max(longest, static_cast<int>(end - start));
    start = end + 1;
  }
  int textWidth = std::clamp(std::max(longest, buttonsWidth), MinTextWidth, MaxTextWidth);
  // Leaves 3 columns each side. A line of 70 is cut to 56, and on a desktop 50 wide to 44, but
  // never below MinTextWidth.
  textWidth = std::min(textWidth, std::max(MinTextWidth, deskWidth - 6));
  int lines = std::max<int>(1, static_cast<int>(WrapText(text, textWidth).size()));
  int width = textWidth + 6;
  int height = lines + 6;
  int x = (deskWidth - width) / 2;
  int y = (deskHeight - height) / 2;

  // The two lowest flag bits select the title, so the index stays within the four entries.
  auto* dialog = new TDialog(TRect(x, y, x + width, y + height), Titles[flags & 0x3]);
  dialog->Insert(new TStaticText(TRect(3, 2, 3 + textWidth, 2 + lines), Centred(text)));
  int bx = (width - buttonsWidth) / 2;
  for (size_t i = 0; i < chosen.size(); ++i) {
    uint8_t bflags = i == 0 ? bfDefault : bfNormal;
    dialog->Insert(new TButton(TRect(bx, height - 3, bx + ButtonWidth, height - 1),
                               chosen[i].Title, chosen[i].Command, bflags));
    bx += ButtonWidth + ButtonGap;
  }
  dialog->SelectNext(true);
  return dialog;
}

// Without an application there is nobody to ask, and the answer is cmCancel.
uint16_t MessageBox(const std::string& text, const void*, uint16_t flags) {
  if (!Application) return cmCancel;
  TGroup* host = DeskTop ? static_cast<TGroup*>(DeskTop) : static_cast<TGroup*>(Application);
  TDialog* dialog = MakeMessageBox(text, flags, host->Size.X, host->Size.Y);
  uint16_t result = host->ExecView(dialog);
  delete dialog;
  return result;
}
