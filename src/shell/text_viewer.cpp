#include "shell/text_viewer.h"

#include "files/safe_file.h"
#include "resources/program_codes.h"
#include "shell/messages.h"
#include "shell/text_printer.h"
#include "tv/draw_buffer.h"

TTextViewer::TTextViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                         const std::string& fileName)
    : TScroller(bounds, hScrollBar, vScrollBar) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  ReadFile(fileName);
}

TTextViewer::TTextViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                         TTextLineCollection lines)
    : TScroller(bounds, hScrollBar, vScrollBar),
      Lines(std::make_unique<TTextLineCollection>(std::move(lines))) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  SetLimit(static_cast<int>(Lines->LongestLength()), static_cast<int>(Lines->Count()));
}

void TTextViewer::ReadFile(const std::string& fileName) {
  IsValid = true;
  FileName = std::make_unique<std::string>(fileName);
  // An empty collection stands in before the read, because Draw and Print use Lines without a
  // check, even after a failed read.
  Lines = std::make_unique<TTextLineCollection>();
  std::string bytes;
  if (!ReadFileStart(fileName, bytes, TextFileLimit)) {
    MessageById(sidReadError, nullptr, ErrorBoxFlags);
    IsValid = false;
    return;
  }
  Lines = std::make_unique<TTextLineCollection>(std::move(bytes));
  SetLimit(static_cast<int>(Lines->LongestLength()), static_cast<int>(Lines->Count()));
}

void TTextViewer::Draw() {
  const uint8_t color = MapColor(1);
  for (int row = 0; row < Size.Y; ++row) {
    TDrawBuffer line;
    line.MoveChar(0, ' ', color, Size.X);
    std::string_view text = Lines->At(static_cast<size_t>(Delta.Y + row));
    // A line that ends left of the scrolled column stays blank: with Delta.X at 10, a line of 4
    // characters is skipped, as substr would throw for a start beyond its end.
    if (static_cast<size_t>(Delta.X) < text.size())
      line.MoveStr(0, text.substr(static_cast<size_t>(Delta.X), static_cast<size_t>(Size.X)), color);
    WriteLine(0, row, Size.X, 1, line);
  }
}

void TTextViewer::HandleEvent(TEvent& event) {
  TScroller::HandleEvent(event);
  if (event.What == evBroadcast && event.Message.Command == cmPrintViewer) {
    // The first text window the broadcast reaches ends it; only the active
    // one prints.
    if (GetState(sfActive)) Print();
    ClearEvent(event);
  }
}

void TTextViewer::SetState(uint16_t state, bool enable) {
  TScroller::SetState(state, enable);
  // The bars learn their ranges once the viewer is on the screen.
  if ((state & sfExposed) && enable) SetLimit(Limit.X, Limit.Y);
}

bool TTextViewer::Valid(uint16_t) { return IsValid; }

void TTextViewer::Print() {
  if (!PrintLines(*Lines)) MessageById(sidPrintError, nullptr, ErrorBoxFlags);
}
