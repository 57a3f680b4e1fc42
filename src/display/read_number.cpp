#include "display/read_number.h"

#include "bgi/graphics.h"
#include "display/graph_drawing.h"
#include "display/graphics_mode.h"
#include "screen_key.h"
#include "term/keys.h"

namespace {

// The box stands in the middle of the drawing area, in screen pixels since
// it is drawn in a viewport of its own.
constexpr int BoxHalfWidth = 120;
constexpr int BoxHalfHeight = 25;
constexpr TPixelPoint BoxCentre = ScreenPixelOf(AreaCentre);
constexpr TPixelRect Box{BoxCentre.X - BoxHalfWidth, BoxCentre.Y - BoxHalfHeight,
                         BoxCentre.X + BoxHalfWidth, BoxCentre.Y + BoxHalfHeight};
constexpr int PromptTop = 6;
constexpr int ValueGap = 10;     // between the prompt's line and the value line
constexpr int ValueOffset = 15;  // from the prompt's line to the value's top
constexpr int LargestToExtend = 999;
constexpr uint8_t Backspace = KeyCharCode(kbBack);
constexpr uint8_t Enter = KeyCharCode(kbEnter);
constexpr uint8_t Esc = KeyCharCode(kbEsc);

void DrawBox(const std::string& prompt) {
  SetViewPort(Box.Left, Box.Top, Box.Right, Box.Bottom, true);
  ClearViewPort();
  SetTextJustify(CenterText, TopText);
  SetFillStyle(EmptyFill, White);
  SetColor(White);
  Rectangle(0, 0, Box.Width() - 1, Box.Height() - 1);
  OutTextXY(Box.Width() / 2, PromptTop, prompt);
}

void DrawValue(int16_t value) {
  const int lineHeight = TextHeight("M");
  Bar(1, lineHeight + ValueGap, Box.Width() - 3, Box.Height() - 2);
  OutTextXY(Box.Width() / 2, lineHeight + ValueOffset, std::to_string(value));
}

// The sign is kept apart from the digits' rule: v * 10 + digit holds for a
// negative v too, so -5 and 3 give -47, and a negative number is typed as
// its digits followed by "-". The 16-bit arithmetic wraps, as the record's
// weights do.
int16_t NumberAfterKey(int16_t number, bool extended, uint8_t key) {
  if (extended) return number;
  if (key == Backspace) return static_cast<int16_t>(number / 10);
  if (key == '-') return static_cast<int16_t>(-number);
  if (key >= '0' && key <= '9') {
    const int magnitude = number < 0 ? -number : number;
    if (magnitude > LargestToExtend) return number;
    return static_cast<int16_t>(number * 10 + (key - '0'));
  }
  return number;
}

}  // namespace

void ReadNumber(int16_t& value, const std::string& prompt) {
  TPresenter* screen = GraphicsScreen();
  if (screen == nullptr) return;
  const TTextSettings text = GetTextSettings();
  const TFillSettings fill = GetFillSettings();
  DrawBox(prompt);
  int16_t number = value;
  TScreenKey key;
  while (true) {
    DrawValue(number);
    key = ReadScreenKey(*screen);
    if (!key.Extended && (key.Code == Enter || key.Code == Esc)) break;
    number = NumberAfterKey(number, key.Extended, key.Code);
  }
  if (key.Code == Enter) value = number;
  SetTextJustify(text.Horiz, text.Vert);
  SetFillStyle(fill.Pattern, fill.Colour);
  ViewDrawArea();
}
