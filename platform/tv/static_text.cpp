/*
 * Shows a text wrapped to the width of the view, one line per row. Draw wraps the text afresh each
 * time, so a new size needs no further work; lines beyond the height are dropped and empty rows
 * are blanked.
 */
#include "tv/static_text.h"

#include "tv/draw_buffer.h"
#include "tv/stream.h"

std::vector<TTextLine> WrapText(const std::string& text, int width) {
  std::vector<TTextLine> lines;
  if (width <= 0) return lines;
  size_t p = 0;
  size_t n = text.size();
  bool centred = false;
  while (p < n) {
    // The mark counts only at the start of a line, and centring lasts through wrapped lines until
    // the next newline.
    if (text[p] == '\x03') {
      centred = true;
      ++p;
    }
    size_t end = p;
    while (end < n && text[end] != '\n' && end - p < static_cast<size_t>(width)) ++end;
    // The cut fell inside a word, so go back to the last blank. "hello world" at width 7 stops at
    // the second "o" and backs up to give "hello", then "world". A word longer than the width is
    // cut.
    if (end < n && end - p == static_cast<size_t>(width) && text[end] != ' ' &&
        text[end] != '\n') {
      size_t blank = end;
      while (blank > p && text[blank] != ' ') --blank;
      if (blank > p) end = blank;
    }
    lines.push_back({text.substr(p, end - p), centred});
    p = end;
    if (p < n && text[p] == '\n') {
      centred = false;
      ++p;
    } else {
      while (p < n && text[p] == ' ') ++p;
    }
  }
  return lines;
}

TStaticText::TStaticText(const TRect& bounds, std::string text)
    : TView(bounds), Text(std::move(text)) {
  GrowMode |= gfGrowHiX;
}

TStaticText::TStaticText(TInStream& in) : TView(in), Text(in.ReadString()) {}

void TStaticText::Write(TOutStream& out) const {
  TView::Write(out);
  out.WriteString(Text);
}

void TStaticText::Draw() {
  uint8_t color = MapColor(1);
  std::vector<TTextLine> lines = WrapText(GetText(), Size.X);
  for (int y = 0; y < Size.Y; ++y) {
    TDrawBuffer b;
    b.MoveChar(0, ' ', color, Size.X);
    if (y < static_cast<int>(lines.size())) {
      const TTextLine& line = lines[static_cast<size_t>(y)];
      int x = line.Centred ? (Size.X - static_cast<int>(line.Text.size())) / 2 : 0;
      b.MoveStr(x, line.Text, color);
    }
    WriteLine(0, y, Size.X, 1, b);
  }
}
