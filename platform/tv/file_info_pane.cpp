/*
 * Paints a pane with the searched path in its top row and the name, size and modification time of
 * one entry in the second. Show sets the path and entry together, while a cmFileFocused broadcast
 * changes the entry alone; both store what they got and then redraw, so Draw works from stored
 * state.
 */
#include "tv/file_info_pane.h"

#include <ctime>

#include "codepage/cp437.h"
#include "tv/draw_buffer.h"
#include "tv/file_names.h"

namespace {

// Where the second row's fields start, and their widths.
constexpr int NameX = 1, NameWidth = 16;
// Sizes are right-aligned to end before this column: "Directory" has 9 letters and starts at 27 -
// 9 = 18, clear of the name's last cell at 16.
constexpr int SizeEnd = 27;
constexpr int DateX = 29, TimeX = 41;

std::string SizeText(const TFileEntry& entry) {
  return entry.Directory ? "Directory" : std::to_string(entry.Size);
}

// The local date as 2026-12-24 and time as 21:46.
std::string TimeText(int64_t seconds, const char* format) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (!localtime_r(&time, &local)) return std::string();
  char text[32];
  const size_t length = std::strftime(text, sizeof text, format, &local);
  return std::string(text, length);
}

}  // namespace

TFileInfoPane::TFileInfoPane(const TRect& bounds) : TView(bounds) { EventMask |= evBroadcast; }

TFileInfoPane::TFileInfoPane(TInStream& in) : TView(in) { EventMask |= evBroadcast; }

void TFileInfoPane::Show(const std::string& directory, const std::string& wildCard, const TFileEntry* entry) {
  Path = directory == "/" ? "/" + wildCard : directory + "/" + wildCard;
  if (entry) Entry = *entry;
  else Entry.reset();
  DrawView();
}

void TFileInfoPane::Draw() {
  const uint8_t color = MapColor(1);
  TDrawBuffer line;
  line.MoveChar(0, ' ', color, Size.X);
  line.MoveStr(1, ShortenMiddle(Utf8ToCp437(Path), static_cast<size_t>(std::max(0, Size.X - 2)), "..."),
               color);
  WriteLine(0, 0, Size.X, 1, line);
  for (int row = 1; row < Size.Y; ++row) {
    line.MoveChar(0, ' ', color, Size.X);
    if (row == 1 && Entry) {
      line.MoveStr(NameX, ShortenMiddle(DisplayName(*Entry), NameWidth, "~"), color);
      const std::string size = SizeText(*Entry);
      line.MoveStr(SizeEnd - static_cast<int>(size.size()), size, color);
      // The parent entry is made with a time of 0, which would show as a date around 1970.
      if (Entry->Name != "..") {
        line.MoveStr(DateX, TimeText(Entry->Time, "%Y-%m-%d"), color);
        line.MoveStr(TimeX, TimeText(Entry->Time, "%H:%M"), color);
      }
    }
    WriteLine(0, row, Size.X, 1, line);
  }
}

void TFileInfoPane::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What != evBroadcast || event.Message.Command != cmFileFocused) return;
  // A copy keeps the row valid after the list replaces its entries.
  const auto* entry = static_cast<const TFileEntry*>(event.Message.InfoPtr);
  if (entry) Entry = *entry;
  else Entry.reset();
  DrawView();
}
