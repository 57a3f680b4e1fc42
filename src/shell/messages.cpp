#include "shell/messages.h"

#include "codepage/cp437.h"
#include "resources/program_codes.h"
#include "shell/shell_globals.h"
#include "tv/message_box.h"

uint16_t MessageById(uint16_t id, const void* params, uint16_t flags) {
  std::string text = AppStrings ? AppStrings->Get(id) : std::string();
  return MessageBox(text, params, flags);
}

namespace {

// A text of the file system (UTF-8) in the screen's code page, line by
// line: its line ends stay line ends of the box.
std::string InCodePage(const std::string& text) {
  std::string shown;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    shown += Utf8ToCp437(std::string_view(text).substr(start, end - start));
    shown += '\n';
  }
  return shown + Utf8ToCp437(std::string_view(text).substr(start));
}

// The string-list entry Id with its "%s" replaced by a text.
std::string EntryWithText(uint16_t id, const std::string& text) {
  std::string message = AppStrings ? AppStrings->Get(id) : std::string();
  if (const size_t mark = message.find("%s"); mark != std::string::npos)
    message.replace(mark, 2, InCodePage(text));
  return message;
}

}  // namespace

uint16_t MessageWithText(uint16_t id, const std::string& text, uint16_t flags) {
  return MessageBox(EntryWithText(id, text), nullptr, flags);
}

void ShowWriteError(const TWriteFailure& failure) {
  std::string text = AppStrings ? AppStrings->Get(sidWriteError) : std::string();
  if (!failure.KeptCopy.empty()) {
    text += '\n';
    text += EntryWithText(sidKeptCopy, failure.KeptCopy);
  }
  MessageBox(text, nullptr, ErrorBoxFlags);
}
