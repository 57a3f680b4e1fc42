/*
 * Shows the current graph's name at the right of the top row. A cmGraphNameChanged broadcast
 * brings the name, which the view copies and then redraws from; drawing converts it from UTF-8 to
 * one code page 437 byte per column. The same bounds function serves creation and later resizing,
 * so both follow the menu bar's width.
 */
#include "shell/graph_name_view.h"

#include <algorithm>

#include "codepage/cp437.h"
#include "resources/program_codes.h"
#include "shell/shell_globals.h"
#include "tv/draw_buffer.h"
#include "tv/globals.h"
#include "tv/group.h"
#include "tv/menu_bar.h"

namespace {

// The length of the UTF-8 sequence that starts at text[i], or 0 when none
// does.
size_t Utf8Length(const std::string& text, size_t i, char32_t& code) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i);
  // Leads below 0xC2 are continuation bytes or could only start overlong forms, so they count as
  // no sequence.
  size_t length = lead >= 0xF0 && lead < 0xF8 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || i + length > text.size()) return 0;
  // Keeps the lead's payload bits: for C3 A9 the mask is 0x1F, giving 3, and the loop makes 3 << 6
  // | 0x29 = 0xE9.
  code = lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(i + k) & 0x3F);
  }
  return length;
}

// The column after the menu bar's last title; 0 without a bar.
int MenuTitlesEnd() {
  return MenuBar ? MenuBar->Origin.X + MenuBar->TitlesEnd() : 0;
}

}  // namespace

std::string FileNameToScreenText(const std::string& name) {
  std::string out;
  for (size_t i = 0; i < name.size();) {
    char32_t code = 0;
    size_t length = static_cast<unsigned char>(name[i]) < 0x80 ? 0 : Utf8Length(name, i, code);
    if (length == 0) {
      out += name[i++];
      continue;
    }
    out += static_cast<char>(UnicodeToCp437(code).value_or('?'));
    i += length;
  }
  return out;
}

TRect GraphNameBounds(const TRect& extent) {
  TRect r = extent;
  // With 80 columns and titles ending at 50, max(38, 50) leaves columns 50 to 79. Titles ending at
  // 90 are capped at 80 by the next line, giving width 0 instead of a negative one.
  r.A.X = std::max(r.B.X - TGraphNameView::Width, MenuTitlesEnd());
  r.A.X = std::min(r.A.X, r.B.X);
  r.B.Y = r.A.Y + 1;
  return r;
}

TGraphNameView::TGraphNameView(const TRect& bounds) : TView(bounds) {
  EventMask |= evBroadcast;
  GrowMode = gfGrowLoX | gfGrowHiX;
}

void TGraphNameView::CalcBounds(TRect& bounds, TPoint delta) {
  if (!Owner) return TView::CalcBounds(bounds, delta);
  bounds = GraphNameBounds(Owner->GetExtent());
}

void TGraphNameView::Draw() {
  uint8_t color = MapColor(1);
  std::string text = AppStrings ? AppStrings->Get(sidGraphPrefix) : std::string();
  if (Text) text += FileNameToScreenText(*Text);
  else if (AppStrings) text += AppStrings->Get(sidUntitled);
  TDrawBuffer b;
  b.MoveChar(0, ' ', color, Size.X);
  // Cutting by bytes is cutting by columns here, since the text is already converted.
  if (Size.X > 0) b.MoveStr(0, std::string_view(text).substr(0, static_cast<size_t>(Size.X)), color);
  WriteLine(0, 0, Size.X, 1, b);
}

void TGraphNameView::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What != evBroadcast || event.Message.Command != cmGraphNameChanged) return;
  const auto* name = static_cast<const std::string*>(event.Message.InfoPtr);
  Text = name ? std::make_unique<std::string>(*name) : nullptr;
  DrawView();
  ClearEvent(event);
}
